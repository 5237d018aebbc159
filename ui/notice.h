#pragma once
// A short sign on the window that goes away by itself: it takes no focus and no click, so the
// user goes on typing where they were.

#include <QLabel>
#include <QTimer>

namespace agirlik {

class Notice : public QLabel {
    Q_OBJECT
public:
    explicit Notice(QWidget* window);

    // Shows the text for a few seconds; a new text starts the time again. Gone from view, it
    // is gone for screen readers too: a reader that finds the sign hears no stale text.
    void showText(const QString& text);

private:
    void clearText();

    QTimer m_timer;
};

} // namespace agirlik
