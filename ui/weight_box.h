#pragma once
// The box that answers "how long for this weight?" and "how many pieces in it?" for one panel
// (F5 in any of its inputs): the bar as the panel has it, the weight wanted, what to find, and
// the answer as the user types. Enter takes the answer (the window writes it into the panel
// and calculates it); Escape changes nothing. The rules are the core's (weight_to_length.h).

#include "weight_to_length.h"

#include <QDialog>
#include <QTimer>

#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace agirlik {

class WeightBox : public QDialog {
    Q_OBJECT
public:
    WeightBox(Shape shape, const PanelTexts& texts, QWidget* window);

    // The answer Enter took; nothing after Escape, or while the box is open.
    const std::optional<WeightAnswer>& taken() const { return m_taken; }

    // What the box shows as its answer now: the answer's words, or the problem's.
    QString answerText() const;

Q_SIGNALS:
    // The answer, or the problem, was told to screen readers.
    void announced(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    // The answer told to screen readers once the user pauses or leaves the weight box, once
    // for each change, never on every key.
    void announcePending();

    Shape m_shape;
    PanelTexts m_texts;
    QLineEdit* m_weight = nullptr;
    QRadioButton* m_length = nullptr;
    QRadioButton* m_count = nullptr;
    QLabel* m_answer = nullptr;
    WeightOutcome m_outcome;
    std::optional<WeightAnswer> m_taken;
    QTimer m_pause;
    bool m_pending = false;
};

} // namespace agirlik
