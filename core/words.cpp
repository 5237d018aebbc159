#include "words.h"

namespace agirlik {

std::string resultsSentence(const PanelResults& results, std::string_view kilogramWord)
{
    const std::array<const std::string*, 3> kilograms{&results.weight, &results.waste,
                                                      &results.total};
    std::string sentence;
    for (std::size_t i = 0; i < kilograms.size(); ++i) {
        if (i > 0)
            sentence += ", ";
        sentence +=
            std::string(kResultNames[i]) + ' ' + *kilograms[i] + ' ' + std::string(kilogramWord);
    }
    if (results.cost)
        sentence += ", " + std::string(kResultNames[3]) + ' ' + *results.cost;
    return sentence;
}

} // namespace agirlik
