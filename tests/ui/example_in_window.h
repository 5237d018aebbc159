#pragma once
// A worked example (worked_examples.ini) put into its panel of the window as a user leaves
// it: each list on its entry, each box with its text, reached by name through the panels'
// table of inputs.

#include "find_control.h"
#include "inputs.h"
#include "worked_examples.h"

#include <QComboBox>
#include <QLineEdit>

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

inline void fillExample(const QWidget& window, std::string_view name)
{
    using namespace agirlik;
    const examples::WorkedExample& e = examples::example(name);
    for (const auto& [row, control] : inputsOfPanel(placesOf(e.shape))) {
        if (row->isList)
            findControl<QComboBox>(window, control)->setCurrentIndex(e.texts.*row->position);
        else
            findControl<QLineEdit>(window, control)
                ->setText(QString::fromStdString(e.texts.*row->text));
    }
}

// Its results as the result boxes show them, weight to cost; an empty text where it has no cost.
inline QStringList resultsOf(std::string_view name)
{
    const agirlik::PanelResults& r = agirlik::examples::example(name).results;
    return {QString::fromStdString(r.weight), QString::fromStdString(r.waste),
            QString::fromStdString(r.total), QString::fromStdString(r.cost.value_or(""))};
}

// One of the quote's sentences (worked_examples.ini), its {names} given their values.
//   quoteSentence("added sign", {{"n", "3"}, {"total", totalLine("A D B")}})
inline QString
quoteSentence(std::string_view name,
              std::initializer_list<std::pair<std::string_view, QString>> values = {})
{
    std::vector<std::pair<std::string_view, std::string>> texts;
    for (const auto& [key, value] : values)
        texts.emplace_back(key, value.toStdString());
    return QString::fromStdString(agirlik::examples::sentence(name, texts));
}
