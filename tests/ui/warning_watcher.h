#pragma once
// Closes every modal message box as soon as it shows, with its OK button, and keeps what it
// said; a test then checks the boxes it expected, and a box it did not expect fails it
// instead of hanging it.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
    QString focusWhileOpen; // object name of the window's focus widget while the box is open
};

class WarningWatcher : public QObject {
public:
    // The timer only fires while an event loop runs, as the modal box's own does.
    explicit WarningWatcher(int intervalMs = 5)
    {
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { closeBox(); });
        m_timer.start();
    }
    QList<ShownBox> boxes;

    QStringList texts() const
    {
        QStringList list;
        for (const ShownBox& b : boxes)
            list << b.text;
        return list;
    }

private:
    void closeBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        QWidget* parent = box->parentWidget();
        QWidget* focus = parent ? parent->focusWidget() : nullptr;
        boxes.append({box->windowTitle(), box->text(), box->icon(),
                      static_cast<int>(box->buttons().size()),
                      focus ? focus->objectName() : QString()});
        box->button(QMessageBox::Ok)->click();
    }
    QTimer m_timer;
};
