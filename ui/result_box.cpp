#include "result_box.h"

#include "accessibility/accessibility.h"

#include <QApplication>
#include <QPainter>
#include <QTimerEvent>

namespace agirlik {

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent)
{
    speakAsBox(this);
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus); // takes the caret on a click, not on Tab
    // A caret that moves is shown at once, as in an editable box.
    connect(this, &QLineEdit::cursorPositionChanged, this, &ResultBox::restartBlink);
}

void ResultBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!caretShown())
        return;
    const QRect r = cursorRect();
    QPainter painter(this);
    painter.fillRect(QRect(r.center().x(), r.top(), 1, r.height()), palette().text());
}

void ResultBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    restartBlink();
}

void ResultBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_blink.stop();
    m_caretOn = false;
    update();
}

void ResultBox::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_blink.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_caretOn = !m_caretOn;
    update();
}

void ResultBox::restartBlink()
{
    if (!hasFocus())
        return;
    m_caretOn = true;
    // The platform's blink; a flash time of 0 or less keeps the caret on.
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
    update();
}

} // namespace agirlik
