#pragma once
// The window's inputs as the tests reach them, taken from the panels' table of inputs: a
// panel's inputs with their control names, and the window's 29 inputs in the order Tab moves
// through them, with the lists and text boxes among them.

#include "layout.h"
#include "panel_inputs.h"

#include <QList>
#include <QString>
#include <QStringList>

// An input of a panel: its row of the table and the name of its control ("d4", "stok2").
struct NamedInput {
    const agirlik::PanelInput* row;
    QString name;
};

// The panel's inputs in tab order (d5 only on the flat panel).
inline QList<NamedInput> inputsOfPanel(const agirlik::layout::PanelLayout& panel)
{
    QList<NamedInput> inputs;
    for (const agirlik::PanelInput& row : agirlik::kPanelInputs)
        if (agirlik::hasInput(panel, row))
            inputs.append({&row, QString::fromStdString(agirlik::inputName(panel, row))});
    return inputs;
}

// The places of the panel of that shape.
inline const agirlik::layout::PanelLayout& placesOf(agirlik::Shape shape)
{
    return agirlik::layout::kPanels[static_cast<std::size_t>(agirlik::panelNumber(shape) - 1)];
}

inline QStringList inputsOf(bool lists, bool boxes)
{
    QStringList names;
    for (const auto& panel : agirlik::layout::kPanels)
        for (const NamedInput& input : inputsOfPanel(panel))
            if (input.row->isList ? lists : boxes)
                names << input.name;
    return names;
}

inline const QStringList kInputsInTabOrder = inputsOf(true, true);
inline const QStringList kLists = inputsOf(true, false);
inline const QStringList kTextBoxes = inputsOf(false, true); // the 17 text boxes, in tab order
