#include "question.h"

#include <QMessageBox>
#include <QPushButton>

namespace agirlik {

bool confirmed(QWidget* window, const QString& question, const QString& goAhead)
{
    QMessageBox ask(QMessageBox::Question, window->windowTitle(), question, QMessageBox::NoButton,
                    window);
    const QPushButton* yes = ask.addButton(goAhead, QMessageBox::DestructiveRole);
    QPushButton* no = ask.addButton(QStringLiteral("Vazgeç"), QMessageBox::RejectRole);
    ask.setDefaultButton(no);
    ask.setEscapeButton(no);
    ask.exec();
    // The keyboard back to the window that asked, which the box had (with no window manager
    // to give it back, the keys typed next would be lost).
    window->activateWindow();
    return ask.clickedButton() == yes;
}

} // namespace agirlik
