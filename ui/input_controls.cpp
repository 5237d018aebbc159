#include "input_controls.h"

#include "accessibility/accessibility.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>

namespace agirlik {

InputBox::InputBox(QWidget* parent) : QLineEdit(parent) { speakAsBox(this); }

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) { speakAsList(this); }

void DropDownList::hidePopup()
{
    // The open list closes first and sets the entry chosen in it once this returns.
    m_inEntries = true;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { m_inEntries = false; });
}

void DropDownList::keyPressEvent(QKeyEvent* event)
{
    // A key that types a character looks its entry up among the entries while it is handled.
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const QScopedValueRollback looking(m_inEntries, true);
    QComboBox::keyPressEvent(event);
}

} // namespace agirlik
