#include "question.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace agirlik {

bool confirmed(QWidget* window, const QString& question, const QString& goAhead)
{
    return answered(window, question, {goAhead}).has_value();
}

std::optional<std::size_t> answered(QWidget* window, const QString& question,
                                    const QStringList& goAheads)
{
    QMessageBox ask(QMessageBox::Question, window->windowTitle(), question, QMessageBox::NoButton,
                    window);
    std::vector<const QPushButton*> yes;
    for (const QString& goAhead : goAheads)
        yes.push_back(ask.addButton(goAhead, QMessageBox::DestructiveRole));
    QPushButton* no = ask.addButton(QStringLiteral("Vazgeç"), QMessageBox::RejectRole);
    ask.setDefaultButton(no);
    ask.setEscapeButton(no);
    ask.exec();
    // The keyboard back to the window that asked, which the box had (with no window manager
    // to give it back, the keys typed next would be lost).
    window->activateWindow();
    const auto chosen = std::find(yes.begin(), yes.end(), ask.clickedButton());
    if (chosen == yes.end())
        return std::nullopt;
    return static_cast<std::size_t>(chosen - yes.begin());
}

} // namespace agirlik
