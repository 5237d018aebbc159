/*
 * Appends the results to a text as name, value and unit, in the order weight, waste, total and,
 * where there is one, a cost without unit.
 */
#include "words.h"

namespace agirlik {

std::string resultsSentence(const PanelResults& results, std::string_view kilogramWord)
{
    std::string sentence;
    appendResultsSentence(sentence, results, kilogramWord);
    return sentence;
}

void appendResultsSentence(std::string& to, const PanelResults& results,
                           std::string_view kilogramWord)
{
    // In the order of the first three kResultNames, as one index picks both the name and the
    // value.
    const std::array<const std::string*, 3> kilograms{&results.weight, &results.waste,
                                                      &results.total};
    for (std::size_t i = 0; i < kilograms.size(); ++i) {
        if (i > 0)
            to += ", ";
        to.append(kResultNames[i])
            .append(" ")
            .append(*kilograms[i])
            .append(" ")
            .append(kilogramWord);
    }
    if (results.cost)
        to.append(", ").append(kResultNames[3]).append(" ").append(*results.cost);
}

} // namespace agirlik
