#include "catalogues.h"

namespace agirlik {

std::optional<double> kerfAllowance(BladeIndex blade)
{
    switch (blade) {
    case 0: return 1.55; // 0.9 mm thick
    case 1: return 1.55;
    case 2: return 1.79; // 1.1 mm
    case 3: return 2.16; // 1.3 mm
    case 4: return 2.55; // 1.6 mm
    case 5: return 2.55;
    case 6: return 2.55;
    }
    return std::nullopt;
}

} // namespace agirlik
