#pragma once

#include <QBasicTimer>
#include <QLineEdit>

namespace agirlik {

// A read-only result box that still shows its caret when it has the focus, so that the user
// sees where a selection with Shift and the arrows starts; Qt draws no caret in a read-only
// box. Its text can be selected and copied, never changed.
class ResultBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Whether the caret is drawn now (it blinks while the box has the focus).
    bool caretShown() const { return m_caretOn && hasFocus(); }
    void restartBlink();

    QBasicTimer m_blink;
    bool m_caretOn = false;
};

} // namespace agirlik
