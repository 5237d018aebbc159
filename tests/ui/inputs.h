#pragma once
// The window's 29 inputs in the order Tab moves through them, for the tests that walk them,
// and the lists and text boxes among them: taken from the panels' table of inputs.

#include "layout.h"
#include "panel_inputs.h"

#include <QStringList>

inline QStringList inputsOf(bool lists, bool boxes)
{
    QStringList names;
    for (const auto& panel : agirlik::layout::kPanels)
        for (const agirlik::PanelInput& row : agirlik::kPanelInputs)
            if (agirlik::hasInput(panel, row) && (row.isList ? lists : boxes))
                names << QString::fromStdString(agirlik::inputName(panel, row));
    return names;
}

inline const QStringList kInputsInTabOrder = inputsOf(true, true);
inline const QStringList kLists = inputsOf(true, false);
inline const QStringList kTextBoxes = inputsOf(false, true); // the 17 text boxes, in tab order
