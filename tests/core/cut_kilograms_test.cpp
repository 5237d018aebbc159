// The kilograms of a cutting plan: the desk's example worked by hand, and over seeded plans of
// every shape and grade, the shown parts adding up to the shown material to the gram, each
// within a gram of its exact weight worked out here in integers.

#include "catalogues.h"
#include "coefficients.h"
#include "cut_kilograms.h"
#include "cut_orders.h"
#include "number_text.h"
#include "shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace agirlik::cut {
namespace {

using orders::mm;

// The plan of an order that has one (a problem throws, and the test fails with it).
CutPlan planOf(const CutOrder& order) { return std::get<CutPlan>(planCuts(order)); }

// Worked by hand. Ø50 1.2379: 50 × 50 × 0,0000060475 = 0,01511875 kg a millimetre. The plan:
// 11 × 350 + 85 (12 cuts, 34,4 mm left), twice 3 × 1200 + 350 (4 cuts, 39,8 mm left each) and
// 350 + 29 × 85 (30 cuts, 1108,5 mm left, kept): 4 bars of 4000 mm.
//   bars     16000 mm   241,9 kg
//   pieces   14650 mm   221,4896875 kg  (14 × 350 + 6 × 1200 + 30 × 85)
//   chips    127,5 mm     1,927640625   (50 cuts of 2,55 mm)
//   artık   1108,5 mm    16,759134375
//   hurda    114 mm       1,7235375     (34,4 + 2 × 39,8)
// Cut to the gram they are 221,489 + 1,927 + 16,759 + 1,723 = 241,898: the two grams missing
// go to the pieces (0,0006875 lost) and the chips (0,000640625), so the scrap shows 1,723,
// not the 1,724 it would round to alone, and the parts add up to 241,900. At 250 TL a kilogram
// the scrap costs 1,723 × 250 = 430,75.
TEST(CutKilograms, the_desks_example_adds_up_to_the_gram)
{
    CutOrder order;
    order.kerf = kerfFromAllowance(kBladeRows[4].allowance); // 54 x 1.6 mm
    order.stock = {{mm(4000), std::nullopt}};
    order.pieces = {{mm(350), 14}, {mm(1200), 6}, {mm(85), 30}};
    const CutPlan plan = planOf(order);
    PanelTexts bar;
    bar.size = "50";
    bar.material = 12; // 1.2379
    ASSERT_EQ(kMaterials[12], "1.2379");

    const std::optional<CutKilograms> kg = cutKilograms(Shape::Round, bar, plan, "250");
    ASSERT_TRUE(kg.has_value());
    EXPECT_EQ(kg->material, "241,900");
    EXPECT_EQ(kg->bars, "241,900");
    EXPECT_EQ(kg->shelf, "0,000");
    EXPECT_EQ(kg->pieces, "221,490");
    EXPECT_EQ(kg->chips, "1,928");
    EXPECT_EQ(kg->trims, "0,000");
    EXPECT_EQ(kg->kept, "16,759");
    EXPECT_EQ(kg->scrap, "1,723");
    EXPECT_EQ(kg->cost, "430,75");
    EXPECT_EQ(cutKilograms(Shape::Round, bar, plan)->cost, std::nullopt);
}

TEST(CutKilograms, a_bar_that_is_no_number_or_a_plan_that_does_not_add_up_has_none)
{
    CutPlan plan;
    plan.kerf = 255;
    plan.patterns.push_back({.stock = mm(1000),
                             .times = 1,
                             .pieces = {mm(500)},
                             .cuts = {mm(500)},
                             .offcut = mm(1000) - mm(500) - 255});
    PanelTexts bar;
    bar.size = "20";
    EXPECT_TRUE(cutKilograms(Shape::Square, bar, plan).has_value());
    bar.size = "yirmi";
    EXPECT_EQ(cutKilograms(Shape::Square, bar, plan), std::nullopt);
    bar.size = "20";
    plan.patterns[0].offcut += 1; // a hundredth of a millimetre from nowhere
    EXPECT_EQ(cutKilograms(Shape::Square, bar, plan), std::nullopt);
}

// The weight of `length` hundredths of a millimetre of a bar of whole millimetres a × b, in
// grams times 10^9, worked out in integers with the coefficient in 10^-10 kg: kg = length/100
// × a × b × k/10^10, and grams × 10^9 = kg × 10^12 = length × a × b × k.
__extension__ using Wide = __int128;
Wide exactGramsE9(Length length, std::int64_t a, std::int64_t b, std::int64_t coefficientE10)
{
    return Wide{length} * a * b * coefficientE10;
}

std::int64_t gramsOf(const std::string& shown)
{
    std::string digits;
    for (char c : shown)
        if (c >= '0' && c <= '9')
            digits += c;
    return std::stoll(digits);
}

TEST(CutKilograms, seeded_plans_show_parts_within_a_gram_that_add_up_to_the_material)
{
    orders::Draw draw(20270105);
    for (int i = 0; i < 300; ++i) {
        const Shape shape = kShapes[static_cast<std::size_t>(draw.between(0, 3))];
        const auto material = static_cast<MaterialIndex>(draw.between(0, kMaterials.size() - 1));
        const std::int64_t a = draw.between(5, 400);
        const std::int64_t b = shapeRow(shape).hasThickness() ? draw.between(2, 100) : a;
        CutOrder order;
        order.kerf = kerfFromAllowance(
            kBladeRows[static_cast<std::size_t>(draw.between(0, kBladeRows.size() - 1))].allowance);
        order.trim = draw.between(0, 1) == 0 ? 0 : mm(draw.between(1, 20));
        order.keep = mm(draw.between(100, 800));
        order.stock = {{mm(draw.between(2, 6) * 1000), std::nullopt}};
        const int lines = static_cast<int>(draw.between(1, 4));
        for (int l = 0; l < lines; ++l)
            order.pieces.push_back({draw.between(1000, 150000), draw.between(1, 12)});
        if (draw.between(0, 3) == 0) {
            order.shelf = {{mm(draw.between(500, 1500)), draw.between(1, 3)}};
            order.shelfFirst = true;
        }
        SCOPED_TRACE(testing::Message() << "order " << i);
        const CutPlan plan = planOf(order);
        PanelTexts bar;
        bar.size = std::to_string(a);
        bar.thickness = std::to_string(b);
        bar.material = material;
        const std::optional<CutKilograms> kg = cutKilograms(shape, bar, plan);
        ASSERT_TRUE(kg.has_value());

        // The shown parts add up to the shown material, to the gram.
        EXPECT_EQ(sumNumbers({kg->bars, kg->shelf}, 3), kg->material);
        EXPECT_EQ(sumNumbers({kg->pieces, kg->chips, kg->trims, kg->kept, kg->scrap}, 3),
                  kg->material);

        // Each within a gram of its exact weight.
        const auto coefficient = static_cast<std::int64_t>(
            std::llround(*getkatsayi(shapeRow(shape).key, kUnitMM, material) * 1e10));
        Length bars = 0, shelf = 0, pieces = 0, chips = 0, trims = 0, kept = 0, scrap = 0;
        for (const Pattern& p : plan.patterns) {
            (p.shelf ? shelf : bars) += p.stock * p.times;
            for (Length piece : p.pieces)
                pieces += piece * p.times;
            chips += static_cast<Length>(p.cuts.size()) * plan.kerf * p.times;
            trims += p.trim * p.times;
            (p.kept ? kept : scrap) += p.offcut * p.times;
        }
        const auto within = [&](const std::string& shown, Length length, const char* part) {
            const Wide exact = exactGramsE9(length, a, b, coefficient);
            const Wide difference = Wide{gramsOf(shown)} * 1'000'000'000 - exact;
            EXPECT_LT(difference < 0 ? -difference : difference, Wide{1'000'000'000})
                << part << " " << shown;
        };
        within(kg->material, bars + shelf, "material");
        within(kg->pieces, pieces, "pieces");
        within(kg->chips, chips, "chips");
        within(kg->trims, trims, "trims");
        within(kg->kept, kept, "kept");
        within(kg->scrap, scrap, "scrap");
    }
}

} // namespace
} // namespace agirlik::cut
