#include "accessibility.h"

#include "box_accessible.h"
#include "input_controls.h"
#include "link_area.h"
#include "list_accessible.h"
#include "platform.h"
#include "result_box.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace agirlik {
namespace {

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkArea* area) : QAccessibleWidget(area, QAccessible::Link) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<LinkArea*>(widget())->click();
    }
};

// What the program says without moving the focus, where Qt has no announcement event (6.4):
// a notification, which screen readers read out when it shows. It stands outside the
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

// Chooses the interface by the control's type, as Qt's own factory does. It is installed when
// the application is made, before any control can exist, so whenever one of the window's
// controls is first asked for its interface it gets this program's one; Qt asks about a
// control's most derived type first, and only this factory knows these types. Other objects
// keep Qt's own interfaces.
QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (auto* area = qobject_cast<LinkArea*>(object))
        return new LinkAccessible(area);
    if (qobject_cast<InputBox*>(object) || qobject_cast<ResultBox*>(object))
        return new BoxAccessible(static_cast<QLineEdit*>(object));
    if (auto* list = qobject_cast<DropDownList*>(object))
        return new ListAccessible(list);
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

void installFactory() { QAccessible::installFactory(factory); }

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

Q_COREAPP_STARTUP_FUNCTION(installFactory)

void speakAsList(DropDownList* list)
{
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
        if (!QAccessible::isActive())
            return;
        ListAccessible::selectChosenEntry(list);
        // A screen reader speaks an entry found by a letter or chosen in the open list by
        // itself; after the arrow keys, the wheel or the program's own change it says nothing.
        if (list->hasFocus() && !list->choosingInItsEntries())
            announce(list->currentText());
    });
}

void speakAsBox(QLineEdit* box)
{
    static FocusThenCaret* const filter = new FocusThenCaret(qApp);
    box->installEventFilter(filter);
}

void announce(const QString& text)
{
    if (text.isEmpty() || !QAccessible::isActive())
        return;
    // Announced by the control that has the focus, which screen readers know.
    QWidget* control = QApplication::focusWidget();
    if (platform::announce(control ? control : QApplication::activeWindow(), text))
        return;
    static Announcer* const announcer = new Announcer(qApp);
    announcer->message = text;
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace agirlik
