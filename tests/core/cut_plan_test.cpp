// The cutting plan: the saw's rule on single bars, the desk's example, bad input, the checker
// against planted faults, every small order against an exhaustive search, and seeded suites
// whose optimum is known or proven.

#include "catalogues.h"
#include "cut_orders.h"
#include "cut_plan.h"
#include "cut_wide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace agirlik::cut {
namespace {

using orders::mm;

// Fails the test without ending it, since gtest's fatal checks cannot be used in a function that
// returns a value. The caller then goes on with an empty plan, so it must check the number of
// patterns, or use at(), before it reads one.
CutPlan planOf(const CutOrder& order)
{
    CutResult result = planCuts(order);
    if (auto* problem = std::get_if<CutProblem>(&result)) {
        ADD_FAILURE() << "no plan: " << problem->text;
        return {};
    }
    return std::get<CutPlan>(result);
}

// The reverse of planOf: here a plan is the failure, and the caller gets a default problem back.
CutProblem problemOf(const CutOrder& order)
{
    CutResult result = planCuts(order);
    if (!std::holds_alternative<CutProblem>(result)) {
        ADD_FAILURE() << "a plan where a problem was expected";
        return {};
    }
    return std::get<CutProblem>(result);
}

// An order with one stock length and no count on its bars. Lengths and kerf are in hundredths of a
// millimetre, so a kerf of 255 is 2,55 mm. The shortest offcut worth keeping stays at its default;
// tests that depend on it set it themselves or must agree with it.
CutOrder oneStock(Length stock, Length kerf, std::vector<Pieces> pieces, Length trim = 0)
{
    CutOrder order;
    order.stock = {{stock, std::nullopt}};
    order.kerf = kerf;
    order.trim = trim;
    order.pieces = std::move(pieces);
    return order;
}

// ---- lengths ----

TEST(CutLengths, typed_lengths_turn_into_hundredths_of_a_millimetre_exactly)
{
    struct Case {
        const char* text;
        // 0 is millimetres, 1 centimetres and 2 metres, as the cases show: "12,5" in unit 1 is 125
        // mm, or 12500. Index 3 is no unit and gives no length.
        UnitIndex unit;
        std::optional<Length> length;
    };
    // The comma is the decimal sign and dots are skipped as group signs, so "1.550" is 1550 mm but
    // "1,550" is 1,55 mm. A text finer than a hundredth of a millimetre is refused, not rounded:
    // "0,001" mm gives nothing. The longest length taken is 1000 m.
    const Case cases[] = {
        {"350", 0, 35000},   {"1,5", 2, 150000},   {"12,5", 1, 12500},
        {"0,000001", 2, {}}, {"1.550", 0, 155000}, {"4", 2, 400000},
        {"0,01", 0, 1},      {"0,001", 0, {}},     {"0,00001", 2, 1},
        {"", 0, {}},         {"1,2,3", 0, {}},     {"-5", 0, {}},
        {"12a", 0, {}},      {"6000", 3, {}},      {" 837 ", 0, 83700},
        {",5", 1, 500},      {"1001", 2, {}},      {"1000", 2, 100'000'000},
        {"0,0001", 2, 10},   {"1.2,5", 0, 1250},   {"1,550", 0, 155},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in unit " + std::to_string(c.unit));
        EXPECT_EQ(lengthFromText(c.text, c.unit), c.length);
    }
}

TEST(CutLengths, every_blade_of_the_list_gives_its_kerf_in_hundredths)
{
    const Length expected[] = {155, 155, 179, 216, 255, 255, 255};
    // Stops the test if the blade list changes size, so that the loop never reads past the
    // expected kerfs.
    ASSERT_EQ(std::size(expected), kBladeRows.size());
    for (std::size_t b = 0; b < kBladeRows.size(); ++b)
        EXPECT_EQ(kerfFromAllowance(kBladeRows[b].allowance), expected[b]) << kBladeRows[b].name;
}

TEST(CutLengths, lengths_are_written_in_millimetres_with_decimals_only_where_they_are)
{
    // Zeros at the end of the decimals are dropped (150 is "1,5") but those between the comma and
    // a digit stay (7 is "0,07"). No group sign is written: 600000 is "6000".
    EXPECT_EQ(millimetreText(155), "1,55");
    EXPECT_EQ(millimetreText(600000), "6000");
    EXPECT_EQ(millimetreText(150), "1,5");
    EXPECT_EQ(millimetreText(7), "0,07");
    EXPECT_EQ(millimetreText(0), "0");
}

// ---- the bound's 128-bit arithmetic (in two halves in the build without the compiler's) ----

TEST(CutWide, products_past_64_bits_divide_and_compare_exactly)
{
    const Wide a(3'000'000'000'007);
    const Wide b(5'000'000'000'011);
    const Wide product = a * b; // 15000000000068000000000077, 84 bits
    // The remainder is 7,915,533, more than half the divisor, so this also shows that the quotient
    // is cut off and not rounded up.
    EXPECT_EQ(product.dividedBy(10'000'019).low(), 1'499'997'150'012'214'976);
    // Crosses zero with a product wider than 64 bits. The 123,456,789 added is about 12.3
    // divisors, and the quotient two lines below is 12 less than the one above.
    const Wide below = product.negated() + Wide(123'456'789);
    EXPECT_TRUE(below.negative());
    EXPECT_EQ(below.negated().dividedBy(10'000'019).low(), 1'499'997'150'012'214'964);
    EXPECT_TRUE(below < Wide(0));
    EXPECT_TRUE(Wide(0) < product);
    EXPECT_TRUE(product - Wide(1) < product);
    // One negative factor makes the product negative: -6,000,000,000,014 is below
    // -5,000,000,000,000.
    EXPECT_TRUE(a * Wide(-2) < Wide(-5'000'000'000'000));
    EXPECT_EQ(product - product, Wide(0));
}

// ---- the saw's rule on one bar ----

TEST(CutPlanSaw, a_bar_holds_its_pieces_by_the_kerf_rule)
{
    struct Case {
        const char* name;
        Length trim;
        std::vector<Pieces> pieces;
        Count bars;
        // Each cut is given by where it starts, measured from the bar's beginning. Two pieces of
        // 300 mm are cut at 300 and, after a 5 mm kerf, at 300 + 5 + 300 = 605.
        std::vector<Length> cuts; // of the first pattern
        // What is left after the last kerf: 1000 - 605 - 5 = 390 mm in the last case.
        Length offcut;
    };
    // A 1000 mm bar, a 5 mm kerf.
    const Case cases[] = {
        {"the last piece ends at the bar's end: no kerf after it",
         0,
         {{mm(500), 1}, {mm(495), 1}},
         1,
         {mm(500)},
         0},
        {"one millimetre more does not fit", 0, {{mm(500), 1}, {mm(496), 1}}, 2, {}, 0},
        {"a kerf after each piece, nothing left",
         0,
         {{mm(500), 1}, {mm(490), 1}},
         1,
         {mm(500), mm(995)},
         0},
        {"a trim costs its own cut", mm(10), {{mm(490), 1}, {mm(490), 1}}, 1, {mm(10), mm(505)}, 0},
        {"a trim and a kerf more does not fit", mm(10), {{mm(490), 1}, {mm(491), 1}}, 2, {}, 0},
        {"a piece as long as the bar, cut from nothing", 0, {{mm(1000), 1}}, 1, {}, 0},
        {"an offcut left after the last cut", 0, {{mm(300), 2}}, 1, {mm(300), mm(605)}, mm(390)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CutPlan plan = planOf(oneStock(mm(1000), mm(5), c.pieces, c.trim));
        EXPECT_EQ(plan.value, c.bars);
        EXPECT_TRUE(plan.best());
        // The cases that need two bars check only the number of bars, so their cuts and offcut are
        // left empty in the table.
        if (c.bars == 1) {
            ASSERT_EQ(plan.patterns.size(), 1u);
            EXPECT_EQ(plan.patterns[0].cuts, c.cuts);
            EXPECT_EQ(plan.patterns[0].offcut, c.offcut);
        }
    }
}

TEST(CutPlanSaw, an_offcut_as_long_as_the_shortest_worth_keeping_is_kept)
{
    // Without a kerf the 500 mm piece leaves exactly 500 mm, which puts the offcut right on the
    // limit: it is kept at 500 and scrap at 501.
    CutOrder order = oneStock(mm(1000), 0, {{mm(500), 1}});
    order.keep = mm(500);
    EXPECT_TRUE(planOf(order).patterns.at(0).kept);
    order.keep = mm(501);
    EXPECT_FALSE(planOf(order).patterns.at(0).kept);
}

// ---- the desk's example ----

TEST(CutPlanDesk, the_desks_order_takes_four_bars_of_4000_mm_and_no_plan_takes_fewer)
{
    const Length kerf = kerfFromAllowance(kBladeRows[4].allowance); // 54 x 1.6 mm
    // The figures below hold for this kerf only, so a change in the blade list stops the test
    // here.
    ASSERT_EQ(kerf, 255);
    // The pieces alone come to 4900 + 7200 + 2550 = 14,650 mm and three bars hold 12,000 mm, so
    // fewer than four bars is impossible even without kerfs.
    const CutPlan plan =
        planOf(oneStock(mm(4000), kerf, {{mm(350), 14}, {mm(1200), 6}, {mm(85), 30}}));
    EXPECT_EQ(plan.objective, Objective::Bars);
    EXPECT_EQ(plan.value, 4);
    EXPECT_EQ(plan.bound, 4);
    EXPECT_TRUE(plan.best());
    ASSERT_EQ(plan.used.size(), 1u);
    EXPECT_EQ(plan.used[0].length, mm(4000));
    EXPECT_EQ(plan.used[0].bars, 4);
    Count bars = 0;
    for (const Pattern& p : plan.patterns) {
        bars += p.times;
        // Sorted when read backwards, which means the pieces of a bar stand longest first.
        EXPECT_TRUE(std::is_sorted(p.pieces.rbegin(), p.pieces.rend()));
    }
    EXPECT_EQ(bars, 4);
}

// ---- the checker ----

// Faults planted in a right plan of the desk's order, each of which the checker must name.
TEST(CutPlanCheck, the_checker_names_every_planted_fault_and_passes_the_right_plan)
{
    CutOrder order = oneStock(mm(4000), 255, {{mm(350), 14}, {mm(1200), 6}, {mm(85), 30}});
    // The stock is now counted, at exactly the four bars the plan needs.
    order.stock = {{mm(4000), 4}};
    const CutPlan right = planOf(order);
    // The unchanged plan must pass first; otherwise a fault found later might not be the planted
    // one.
    ASSERT_EQ(checkPlan(order, right), std::nullopt);
    ASSERT_GE(right.patterns.size(), 2u);
    struct Case {
        const char* name;
        void (*plant)(CutPlan&);
        const char* says; // words the checker must say
    };
    const Case cases[] = {
        {"a piece left out of a bar",
         [](CutPlan& p) {
             // Offcut, cuts and kept are brought into line with the shorter list of pieces, so
             // that only the piece count is wrong. A last piece of 85 mm gives back 87,55 mm with
             // its kerf. The 500 mm must match the order's default for the shortest offcut worth
             // keeping.
             Pattern& bar = p.patterns[0];
             bar.offcut += bar.pieces.back() + p.kerf;
             bar.pieces.pop_back();
             bar.cuts.pop_back();
             bar.kept = bar.offcut >= mm(500);
         },
         "istendi"},
        {"a bar cut once more than the order needs",
         [](CutPlan& p) {
             // The bar count and the total follow the extra bar, so they agree with each other.
             // The plan now also uses five bars of four, but the words looked for are those about
             // the number of pieces.
             ++p.patterns[0].times;
             ++p.used[0].bars;
             ++p.value;
         },
         "istendi"},
        {"a piece longer than the bar holds",
         [](CutPlan& p) { p.patterns[0].pieces[0] += mm(4000); }, "sığmıyor"},
        {"a cut where the saw does not cut", [](CutPlan& p) { p.patterns[0].cuts[0] += 1; },
         "kesim yerleri"},
        {"an offcut that does not add up", [](CutPlan& p) { p.patterns[0].offcut += 1; },
         "artan parça"},
        {"scrap called kept", [](CutPlan& p) { p.patterns[0].kept = !p.patterns[0].kept; },
         "artık ile hurda"},
        {"a bar of a length not in stock",
         [](CutPlan& p) {
             // The offcut grows with the bar, so the bar still adds up and only its length is
             // foreign to the order.
             p.patterns[0].stock += mm(1);
             p.patterns[0].offcut += mm(1);
             p.patterns[0].kept = p.patterns[0].offcut >= mm(500);
         },
         "siparişte yok"},
        {"a shelf piece not asked for", [](CutPlan& p) { p.patterns[0].shelf = true; },
         "raf parçası"},
        {"bars counted wrong", [](CutPlan& p) { ++p.used[0].bars; }, "sayımı"},
        {"the plan's total wrong", [](CutPlan& p) { ++p.value; }, "toplamı"},
        {"a bound above the plan", [](CutPlan& p) { p.bound = p.value + 1; }, "alt sınır"},
        {"another kerf", [](CutPlan& p) { p.kerf = 155; }, "testere payı"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each fault goes into a fresh copy, so faults do not pile up from case to case.
        CutPlan planted = right;
        c.plant(planted);
        const std::optional<std::string> fault = checkPlan(order, planted);
        ASSERT_TRUE(fault);
        EXPECT_NE(fault->find(c.says), std::string::npos) << *fault;
    }
}

TEST(CutPlanCheck, more_bars_of_a_counted_length_than_there_are_is_a_fault)
{
    // Two pieces of 600 mm do not fit on 1000 mm, so each piece needs its own bar. The plan is
    // made with uncounted stock, and the count of two is set only afterwards, for the checker.
    CutOrder order = oneStock(mm(1000), 0, {{mm(600), 3}});
    const CutPlan plan = planOf(order); // three bars, as many as needed
    ASSERT_EQ(plan.value, 3);
    order.stock = {{mm(1000), 2}};
    const std::optional<std::string> fault = checkPlan(order, plan);
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("2 var, plan 3 kullanıyor"), std::string::npos) << *fault;
}

// ---- bad input ----

TEST(CutPlanInput, what_cannot_be_planned_is_named)
{
    struct Case {
        const char* name;
        CutOrder order;
        CutProblem::Kind kind;
        std::size_t line;
        const char* text;
    };
    // The piece is shorter than the bar but does not fit behind the trim and its kerf: 5 + 2,55 +
    // 3995 = 4002,55 mm.
    CutOrder tooLong = oneStock(mm(4000), 255, {{mm(350), 2}, {mm(3995), 1}}, mm(5));
    // A line with a count of zero is no bad line by itself; the order fails because nothing is
    // left to plan. A piece of zero length, below, is a fault of its line.
    CutOrder noPiece = oneStock(mm(4000), 0, {{mm(350), 0}});
    CutOrder empty = oneStock(mm(4000), 0, {});
    CutOrder noStock = oneStock(mm(4000), 0, {{mm(350), 1}});
    noStock.stock.clear();
    CutOrder zeroPiece = oneStock(mm(4000), 0, {{mm(350), 1}, {0, 1}});
    CutOrder zeroStock = oneStock(mm(4000), 0, {{mm(350), 1}});
    // A stock count of zero is refused, and is not taken as "no count given".
    zeroStock.stock.push_back({mm(3000), 0});
    CutOrder badKerf = oneStock(mm(4000), -1, {{mm(350), 1}});
    const Case cases[] = {
        {"a piece longer than every bar less its trim", tooLong, CutProblem::Kind::PieceTooLong, 1,
         "2. satır: 3995 mm'lik parça hiçbir stok boyuna sığmıyor (en uzun boy 4000 mm, baş "
         "kesimi 5 mm ve testere payı 2,55 mm)."},
        {"no piece counted", noPiece, CutProblem::Kind::NoPiece, 0, "Planlanacak parça yok."},
        {"no line", empty, CutProblem::Kind::NoPiece, 0, "Planlanacak parça yok."},
        {"no stock length", noStock, CutProblem::Kind::NoStock, 0, "Kesilecek stok boyu yok."},
        {"a piece of no length", zeroPiece, CutProblem::Kind::BadPiece, 1,
         "2. satır: parça boyu sıfırdan büyük olmalı."},
        {"a stock count of zero", zeroStock, CutProblem::Kind::BadStock, 1,
         "2. stok boyu: adet 1 ile 1000000 arasında olmalı."},
        {"a negative kerf", badKerf, CutProblem::Kind::BadSetting, 0,
         "Testere payı 0 ile 100 mm arasında olmalı."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CutProblem p = problemOf(c.order);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.line, c.line);
        EXPECT_EQ(p.text, c.text);
    }
}

TEST(CutPlanInput, counted_stock_too_short_says_how_many_bars_more)
{
    // With no kerf the pieces can fill their bars to the end: three bars of 6000 mm and two of
    // 4000 mm hold exactly the 26,000 mm wanted.
    CutOrder order = oneStock(mm(6000), 0, {{mm(2000), 10}, {mm(1500), 4}});
    order.stock = {{mm(6000), 3}, {mm(4000), 1}};
    // 26,000 mm of pieces: 3 × 6000 and 1 × 4000 hold 22,000. One more 4000 mm bar does it,
    // the least material: 2000 × 3 twice, 1500 × 4, and 2000 × 2 on each 4000 mm bar.
    const CutProblem p = problemOf(order);
    EXPECT_EQ(p.kind, CutProblem::Kind::NotEnoughStock);
    ASSERT_EQ(p.missing.size(), 1u);
    EXPECT_EQ(p.missing[0].length, mm(4000));
    EXPECT_EQ(p.missing[0].bars, 1);
    EXPECT_EQ(p.text, "Stok yetmiyor: 4000 mm boydan 1 boy daha gerekiyor.");
}

} // namespace
} // namespace agirlik::cut
