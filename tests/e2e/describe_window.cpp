// Writes what the window is, for the end-to-end tests, as JSON: its client size, every control
// of the window as the program makes it (name, place, spoken name, kind, a list's entries), the
// tab order it is made to have, and the places of the painted picture the tests look at. The tests click, read
// and listen by this file, so a control moved, renamed or spoken otherwise moves them too.
//   describe_window FILE

#include "application.h"
#include "form1.h"
#include "inputs.h"
#include "layout.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

#include <cstdio>

namespace {

using agirlik::layout::Rect;

QJsonArray place(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QJsonArray place(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// What a control is to its user: the role a screen reader is given, and whether it is an input.
QString kindOf(QWidget* control)
{
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->isReadOnly() ? QStringLiteral("result") : QStringLiteral("box");
    if (qobject_cast<QComboBox*>(control))
        return QStringLiteral("list");
    const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    if (a && a->role() == QAccessible::Link)
        return QStringLiteral("link");
    if (a && a->role() == QAccessible::Button)
        return QStringLiteral("button");
    return {};
}

QJsonObject controlOf(QWidget* control)
{
    QJsonObject o{{"name", control->objectName()},
                  {"kind", kindOf(control)},
                  {"place", place(control->geometry())},
                  {"spoken", control->accessibleName()}};
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        QJsonArray entries;
        for (int i = 0; i < list->count(); ++i)
            entries.append(list->itemText(i));
        o["entries"] = entries;
        o["chosen"] = list->currentIndex();
    }
    return o;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: describe_window FILE\n");
        return 2;
    }
    agirlik::prepareApplication(app);
    agirlik::Form1 window;

    QJsonArray controls;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty() && !kindOf(child).isEmpty())
            controls.append(controlOf(child));

    // The order Tab must go through the inputs, as the panels' table of inputs gives it (not
    // as the window's focus chain has it, which is what the tests check against this).
    QJsonArray tabOrder;
    for (const QString& name : kInputsInTabOrder)
        tabOrder.append(name);

    namespace l = agirlik::layout;
    QJsonArray rowTops;
    for (int top : l::kRowTop)
        rowTops.append(top);
    const QJsonObject picture{{"Banner", place(l::kBanner)}, {"NamePlate", place(l::kNamePlate)},
                              {"RowTop", rowTops},           {"RowHeight", l::kRowHeight},
                              {"DividerX", l::kDividerX},    {"ShapeCentreX", l::kShapeCentreX}};

    const QJsonObject description{{"title", window.windowTitle()},
                                  {"client", QJsonArray{window.width(), window.height()}},
                                  {"controls", controls},
                                  {"tab_order", tabOrder},
                                  {"picture", picture}};
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(description).toJson()) < 0 || !file.flush()) {
        std::fprintf(stderr, "describe_window: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
