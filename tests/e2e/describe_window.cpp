// Writes what the window is, for the end-to-end tests, as JSON: its client size, every control
// of the window as the program makes it (name, place, spoken name, kind, a list's entries), the
// tab order it is made to have, the places of the painted picture the tests look at, and its
// actions (their keys, where they act) and spoken description; and
// the quote window as F6 makes it (its title, its controls, its table's columns, its actions
// and their keys, its spoken description, the offer's fields with their labels and keys and
// their tab order). The tests
// click, read and listen by this file, so a control moved, renamed or spoken otherwise moves
// them too. It also says which program this is, as the program names itself (its name,
// version, application id) and as the build adds (its maker, its copyright), and which files
// of the build the tests run (the built program; on Windows the installer and the UI
// Automation client and recorder):
//   describe_window FILE [program.KEY=VALUE | files.KEY=PATH ...]

#include "application.h"
#include "form1.h"
#include "inputs.h"
#include "keys.h"
#include "layout.h"
#include "offer_fields.h"
#include "quote_window.h"
#include "weight_box.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <utility>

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
    if (qobject_cast<QTableView*>(control))
        return QStringLiteral("table");
    if (qobject_cast<QLabel*>(control))
        return QStringLiteral("text");
    const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    if (a && a->role() == QAccessible::Link)
        return QStringLiteral("link");
    if (a && a->role() == QAccessible::Button)
        return QStringLiteral("button");
    return {};
}

// The name a screen reader gives the control: the one the program gives it, or else the one
// Qt takes from its text.
QString spokenName(QWidget* control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    return a ? a->text(QAccessible::Name) : QString();
}

// An action of a window's table: its key as Qt writes it whatever the language (what the
// README names), and as the window shows and speaks it.
QJsonObject actionOf(const char* name, QKeyCombination key)
{
    return {{"name", name},
            {"key", QKeySequence(key).toString(QKeySequence::PortableText)},
            {"shown_key", agirlik::keyText(key)}};
}

QJsonObject controlOf(QWidget* control)
{
    QJsonObject o{{"name", control->objectName()},
                  {"kind", kindOf(control)},
                  {"place", place(control->geometry())},
                  {"spoken", spokenName(control)}};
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
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: describe_window FILE [program.KEY=VALUE | files.KEY=PATH ...]\n");
        return 2;
    }
    // What the build adds: "program.maker=Velmora", "files.program=/path/of/it" (Qt has taken
    // its own arguments out of argv).
    QJsonObject program, files;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype dot = argument.indexOf(u'.'), is = argument.indexOf(u'=');
        const QString group = argument.left(dot);
        if (dot < 0 || is < dot ||
            (group != QLatin1String("program") && group != QLatin1String("files"))) {
            std::fprintf(stderr, "describe_window: not program.KEY=VALUE or files.KEY=PATH: %s\n",
                         qPrintable(argument));
            return 2;
        }
        (group == QLatin1String("program") ? program : files)[argument.mid(dot + 1, is - dot - 1)] =
            argument.mid(is + 1);
    }
    agirlik::prepareApplication(app);
    agirlik::Form1 window;
    program["name"] = QApplication::applicationName();
    program["version"] = QApplication::applicationVersion();
    program["app_id"] = QGuiApplication::desktopFileName();

    // The controls of a window, of the kinds given.
    const auto controlsOf = [](const QWidget& of, const QStringList& kinds) {
        QJsonArray controls;
        for (QWidget* child : of.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->objectName().isEmpty() && kinds.contains(kindOf(child)))
                controls.append(controlOf(child));
        return controls;
    };
    // The main window's sign is no control a user reaches: the tests read it by its name.
    const QJsonArray controls = controlsOf(window, {"box", "result", "list", "button", "link"});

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

    // The quote window, as F6 makes it. Its controls are laid out by their texts' fonts:
    // their places are the platform's, and the tests reach them by keys.
    window.switchWindows();
    const agirlik::QuoteWindow& quote = *window.quoteWindow();
    QJsonArray columns;
    const QAbstractItemModel& table = *quote.findChild<QTableView*>()->model();
    for (int c = 0; c < table.columnCount(); ++c)
        columns.append(table.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    QJsonArray quoteControls;
    QJsonArray shownControls = controlsOf(quote, {"table", "text", "button"});
    // and the offer's fields, in a widget of their own, each with its label as the window shows
    // it and the label's key ("Alt+S"); and the order Tab goes through them, as a reader of the
    // window reads them (by the lines of their grid, each from the left).
    const agirlik::OfferFields& fields = quote.offerFields();
    QList<QWidget*> offerFields;
    for (QWidget* child : fields.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty() && QStringList{"box", "list"}.contains(kindOf(child)))
            offerFields << child;
    for (QWidget* field : offerFields) {
        QJsonObject o = controlOf(field);
        for (const QLabel* label : fields.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == field) {
                o["label"] = QString(label->text()).remove(u'&');
                o["key"] =
                    QKeySequence::mnemonic(label->text()).toString(QKeySequence::PortableText);
            }
        shownControls.append(o);
    }
    const auto cell = [grid = qobject_cast<QGridLayout*>(fields.layout())](QWidget* field) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        if (grid)
            grid->getItemPosition(grid->indexOf(field), &row, &column, &rowSpan, &columnSpan);
        return std::pair(row, column);
    };
    std::ranges::stable_sort(offerFields, {}, cell);
    QJsonArray offerTabOrder;
    for (const QWidget* field : offerFields)
        offerTabOrder.append(field->objectName());
    for (const QJsonValue control : shownControls) {
        QJsonObject o = control.toObject();
        o.remove("place");
        quoteControls.append(o);
    }
    // Its actions as its table gives them, each with whether it has a button.
    QJsonArray actions;
    for (const agirlik::QuoteWindow::Action& a : agirlik::QuoteWindow::actions()) {
        QJsonObject o = actionOf(a.name, a.key);
        o["button"] = a.button;
        actions.append(o);
    }
    const QJsonObject quoteWindow{{"title", quote.windowTitle()},
                                  {"controls", quoteControls},
                                  {"columns", columns},
                                  {"actions", actions},
                                  {"offer_tab_order", offerTabOrder},
                                  {"description", quote.accessibleDescription()}};

    // The box F5 opens: its title on each panel, and what screen readers call its controls.
    QJsonArray weightTitles;
    for (agirlik::Shape shape : agirlik::kShapes)
        weightTitles.append(agirlik::WeightBox(shape, {}, &window).windowTitle());
    const agirlik::WeightBox weight(agirlik::Shape::Round, {}, &window);
    QJsonObject weightSpoken;
    for (QWidget* child : weight.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->objectName().isEmpty())
            weightSpoken[child->objectName()] = spokenName(child);
    const QJsonObject weightBox{{"titles", weightTitles}, {"spoken", weightSpoken}};

    // The main window's actions as its table gives them, each with where it acts: in a panel's
    // inputs, anywhere in this window, or in both windows.
    QJsonArray mainActions;
    for (const agirlik::Form1::Action& a : agirlik::Form1::actions()) {
        QJsonObject o = actionOf(a.name, a.key);
        o["acts_in"] = a.onPanel                              ? "panel"
                       : a.context == Qt::ApplicationShortcut ? "both windows"
                                                              : "window";
        mainActions.append(o);
    }
    const QJsonObject mainWindow{{"actions", mainActions},
                                 {"description", window.accessibleDescription()}};

    const QJsonObject description{{"program", program},
                                  {"files", files},
                                  {"title", window.windowTitle()},
                                  {"client", QJsonArray{window.width(), window.height()}},
                                  {"controls", controls},
                                  {"tab_order", tabOrder},
                                  {"picture", picture},
                                  {"main_window", mainWindow},
                                  {"quote_window", quoteWindow},
                                  {"weight_box", weightBox}};
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(description).toJson()) < 0 || !file.flush()) {
        std::fprintf(stderr, "describe_window: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
