/*
 * Pins the material, unit and blade lists, their default positions and the kerf allowance of each
 * blade. Positions serve as keys elsewhere, so an entry that moves changes what a stored position
 * means, and these checks then fail.
 */
#include "catalogues.h"

#include <gtest/gtest.h>

namespace agirlik {
namespace {

TEST(Catalogues, ListsHoldTheirEntriesInOrder)
{
    ASSERT_EQ(kMaterials.size(), 25u);
    EXPECT_EQ(kMaterials.front(), "Demir Alaşımları");
    EXPECT_EQ(kMaterials[1], "1.2080");
    EXPECT_EQ(kMaterials.back(), "1.3343");

    EXPECT_EQ(kUnits, (std::array<std::string_view, 4>{"MM", "CM", "M", "BOY"}));
    EXPECT_EQ(kUnits[kUnitBoy], "BOY");
    EXPECT_EQ(kUnits[kUnitMM], "MM");

    ASSERT_EQ(kBlades.size(), 7u);
    EXPECT_EQ(kBlades.front(), "19 x 0.9 mm");
    EXPECT_EQ(kBlades.back(), "80 x 1.6 mm");
}

TEST(Catalogues, DefaultsAreTheFirstMaterialMillimetresAndTheSecondBlade)
{
    // Looks the defaults up by their text, so reordering a list without moving its default is
    // noticed.
    EXPECT_EQ(kMaterials[kDefaultMaterial], "Demir Alaşımları");
    EXPECT_EQ(kUnits[kDefaultUnit], "MM");
    EXPECT_EQ(kBlades[kDefaultBlade], "27 x 0.9 mm");
}

TEST(Catalogues, KerfAllowanceFollowsTheBladeThickness)
{
    struct Case {
        BladeIndex blade;
        std::optional<double> allowance;
    };
    // Positions 4 to 6 share one allowance; -1 and 7 lie just outside the list and must give none.
    const Case cases[] = {
        {0, 1.55},
        {1, 1.55},
        {2, 1.79},
        {3, 2.16},
        {4, 2.55},
        {5, 2.55},
        {6, 2.55},
        {-1, std::nullopt},
        {7, std::nullopt},
        {-32768, std::nullopt},
        {32767, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blade);
        EXPECT_EQ(kerfAllowance(c.blade), c.allowance);
    }
}

} // namespace
} // namespace agirlik
