#include "accessibility.h"

#include "box_accessible.h"
#include "list_accessible.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace agirlik {
namespace {

// Marks the controls this file speaks for, so that other widgets keep Qt's own interfaces.
constexpr char kSpoken[] = "agirlikSpoken";

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(QAbstractButton* area) : QAccessibleWidget(area, QAccessible::Link) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<QAbstractButton*>(widget())->click();
    }
};

// What the program says without moving the focus. Qt 6.4 has no announcement event, so it is
// said as a notification, which screen readers read out when it shows. It stands outside the
// window's tree of controls, so it adds no control to walk through.
class Announcer : public QObject {
public:
    using QObject::QObject;
    QString message;
};

class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(QApplication::activeWindow());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Announcer*>(object())->message : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    const QString kind = object ? object->property(kSpoken).toString() : QString();
    if (kind == QLatin1String("list"))
        if (auto* list = qobject_cast<QComboBox*>(object))
            return new ListAccessible(list);
    if (kind == QLatin1String("link"))
        if (auto* area = qobject_cast<QAbstractButton*>(object))
            return new LinkAccessible(area);
    if (kind == QLatin1String("box"))
        if (auto* box = qobject_cast<QLineEdit*>(object))
            return new BoxAccessible(box);
    if (kind == QLatin1String("announcer"))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

void mark(QObject* object, const char* kind)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    object->setProperty(kSpoken, QString::fromLatin1(kind));
}

// A text box moves its caret (and selects its text on Tab) while it takes the focus, before
// Qt reports the focus itself. A screen reader that hears of the caret first takes the box
// for the focus without a word and then passes over the focus report as old news, so an
// empty box reached by Tab was never spoken. Once Qt's own reports are out, the box reports
// the focus again and then its caret: the reader, which acts on the latest report of a kind,
// speaks the box with its name and then its text.
class FocusThenCaret : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, [box] { reportFocus(box); });
        return false;
    }

private:
    static void reportFocus(QLineEdit* box)
    {
        if (!box->hasFocus() || !QAccessible::isActive())
            return;
        QAccessibleEvent focus(box, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        if (box->hasSelectedText()) {
            const int start = box->selectionStart();
            QAccessibleTextSelectionEvent selection(
                box, start, start + static_cast<int>(box->selectedText().size()));
            selection.setCursorPosition(box->cursorPosition());
            QAccessible::updateAccessibility(&selection);
        } else {
            QAccessibleTextCursorEvent caret(box, box->cursorPosition());
            QAccessible::updateAccessibility(&caret);
        }
    }
};

} // namespace

void speakAsList(QComboBox* list)
{
    mark(list, "list");
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
        if (!QAccessible::isActive())
            return;
        ListAccessible::selectChosenEntry(list);
        if (list->hasFocus())
            announce(list->currentText());
    });
}

void speakAsLink(QAbstractButton* area) { mark(area, "link"); }

void speakAsBox(QLineEdit* box)
{
    mark(box, "box");
    static FocusThenCaret* const filter = new FocusThenCaret(qApp);
    box->installEventFilter(filter);
}

void announce(const QString& text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    static Announcer* const announcer = [] {
        auto* created = new Announcer(qApp);
        mark(created, "announcer");
        return created;
    }();
    announcer->message = text;
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace agirlik
