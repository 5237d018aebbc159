#pragma once
// One panel of the window: its controls, its calculation and its unit rule. The four panels
// are this class made from the four rows of layout::kPanels.

#include "hesapla.h"
#include "key_filter.h"
#include "layout.h"
#include "panel_inputs.h"
#include "quote.h"
#include "weight_to_length.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>

#include <array>
#include <optional>

class QComboBox;
class QLineEdit;
class QStyle;
class QWidget;

namespace agirlik {

class PictureButton;

// How the panels' controls look, the same for all four; the window owns the style.
struct PanelLook {
    QFont boxFont;
    QFont listFont;
    QStyle* listStyle = nullptr;
};

class Panel : public QObject {
    Q_OBJECT
public:
    // Creates the panel's controls on the window, in their start state: the lists filled, the
    // grade and unit lists on their first entries and the blade list on its second, the count
    // 1, the boxes empty.
    Panel(const layout::PanelLayout& places, const PanelLook& look, QWidget* window);

    Shape shape() const { return m_layout.shape; }
    int number() const { return panelNumber(m_layout.shape); }

    // The inputs in tab order.
    QList<QWidget*> inputs() const;

    // Reads the panel's texts, runs hesapla and shows the outcome: the results in the result
    // boxes (and announced, unless the caller says more of them), or the warning box and then
    // the focus on the input it names. True when the results came without a warning.
    enum class Results { Announced, Shown };
    bool calculate(Results told = Results::Announced);

    // The panel's texts and list positions as they stand.
    PanelTexts texts() const;

    // A length or a count found from a weight, written into its box.
    void writeAnswer(Sought sought, const QString& text);

    // What the panel last calculated, with the results on view, until it calculates again.
    const std::optional<Calculation>& lastCalculation() const { return m_last; }

    // BOY (whole bars) fixes the count at 1 and takes the count box and blade list out of play.
    void applyUnitRule();

Q_SIGNALS:
    // A key went down in one of the panel's inputs: its key code (112 for F1) and the panel.
    void keyDown(int keyCode, int panelNumber);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Controls {
        std::array<QWidget*, kPanelInputs.size()> inputs{}; // by Input; d5 only on the flat panel
        PictureButton* image = nullptr;
        std::array<QLineEdit*, 4> sonuc{}; // weight, waste, total, cost
    };

    // Sets a box up as a borderless right-aligned text box at its place; an input box adds its
    // character filter to it.
    QLineEdit* setUpBox(QLineEdit* box, const layout::Rect& place, const QString& name,
                        const QString& spokenName);
    QLineEdit* addBox(const layout::Rect& place, const QString& name, CharFilter filter,
                      const QString& spokenName);
    QComboBox* addList(const layout::Rect& place, const QString& name, const QString& spokenName);
    QWidget* input(Field field) const;
    QLineEdit* box(Input input) const;  // a text box of the panel, or null
    QComboBox* list(Input input) const; // a list of the panel
    static constexpr std::size_t index(Input input) { return static_cast<std::size_t>(input); }

    const layout::PanelLayout& m_layout;
    PanelLook m_look;
    QWidget* m_window;
    Controls m_controls;
    QHash<const QObject*, CharFilter> m_filters;
    std::optional<Calculation> m_last;
};

} // namespace agirlik
