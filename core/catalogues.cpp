/*
 * Turns a blade's list position into its allowance, bounds checked.
 */
#include "catalogues.h"

namespace agirlik {

std::optional<double> kerfAllowance(BladeIndex blade)
{
    // With seven rows, 6 passes and 7 gives none.
    if (blade < 0 || static_cast<std::size_t>(blade) >= kBladeRows.size())
        return std::nullopt;
    return kBladeRows[static_cast<std::size_t>(blade)].allowance;
}

} // namespace agirlik
