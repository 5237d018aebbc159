#pragma once
// Answers every modal message box as soon as it shows, by one of its buttons, as a user
// clicks it, and keeps what it showed: its text, its buttons, the answer that was the default.
// A warning (a box of one button) is answered by that button. A question is answered by the
// button a test named beforehand with answer("Vazgeç"); a question no test asked to answer is
// an unexpected box: it is answered by its safe button (Escape's), kept in unexpected, and
// fails the running test, so that a test never hangs on a box nor crashes on one. Any other
// modal dialog is the test's own to drive (the weight box); with cancelOtherDialogs set (the
// storm, whose keys may reach the offer's file dialog or print preview) it is cancelled, as
// Escape cancels it, and kept with its class for its text.
//   ModalBoxes boxes;  boxes.answer("Hepsini sil");  ...  boxes.texts(), boxes.boxes[0].chosen

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <utility>

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
    QString focusWhileOpen; // object name of the window's focus widget while the box is open
    QString defaultButton;  // the text of the button Return would press; empty for none
    QString chosen;         // the text of the button that answered it
};

class ModalBoxes : public QObject {
public:
    // Whether an unexpected box fails the running test at once (a test) or is only kept in
    // unexpected for its caller to report (the storm, which shrinks its failures first).
    enum class OnUnexpected { FailTest, Keep };

    // The timer only fires while an event loop runs, as the modal box's own does.
    explicit ModalBoxes(int intervalMs = 5, OnUnexpected onUnexpected = OnUnexpected::FailTest)
        : m_onUnexpected(onUnexpected)
    {
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { answerBox(); });
        m_timer.start();
    }

    // The next question is answered by the button of this text.
    void answer(const QString& button) { m_answers.append(button); }
    // Forgets the answers no question has taken; gives how many there were.
    qsizetype dropAnswers() { return std::exchange(m_answers, {}).size(); }

    bool cancelOtherDialogs = false;

    QList<ShownBox> boxes;
    QStringList unexpected; // what each unexpected box said, and why it was one

    QStringList texts() const
    {
        QStringList list;
        for (const ShownBox& b : boxes)
            list << b.text;
        return list;
    }

private:
    void answerBox()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            if (!cancelOtherDialogs)
                return;
            boxes.append({modal->windowTitle(),
                          QString::fromLatin1(modal->metaObject()->className()),
                          QMessageBox::NoIcon, 0, QString(), QString(), QString()});
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        QWidget* parent = box->parentWidget();
        QWidget* focus = parent ? parent->focusWidget() : nullptr;
        const QList<QAbstractButton*> buttons = box->buttons();
        ShownBox shown{box->windowTitle(),
                       box->text(),
                       box->icon(),
                       static_cast<int>(buttons.size()),
                       focus ? focus->objectName() : QString(),
                       box->defaultButton() ? box->defaultButton()->text() : QString(),
                       {}};
        QAbstractButton* press = nullptr;
        if (buttons.size() == 1) {
            press = buttons.first();
        } else if (!m_answers.isEmpty()) {
            const QString wanted = m_answers.takeFirst();
            for (QAbstractButton* b : buttons)
                if (b->text() == wanted)
                    press = b;
            if (!press)
                giveUp(QStringLiteral("\"%1\" has no button \"%2\"").arg(box->text(), wanted));
        } else {
            giveUp(QStringLiteral("\"%1\" was not expected").arg(box->text()));
        }
        if (!press)
            press = box->escapeButton() ? box->escapeButton() : buttons.value(0);
        if (!press) {
            // A box without a button: closed as the window manager closes it.
            box->reject();
        } else {
            shown.chosen = press->text();
            press->click();
        }
        boxes.append(shown);
    }

    void giveUp(const QString& why)
    {
        unexpected << why;
        if (m_onUnexpected == OnUnexpected::FailTest)
            QTest::qFail(qPrintable(QStringLiteral("an unexpected box: ") + why), __FILE__,
                         __LINE__);
    }

    OnUnexpected m_onUnexpected;
    QStringList m_answers;
    QTimer m_timer;
};
