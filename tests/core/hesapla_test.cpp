/*
 * Tests hesapla from the texts of a panel to the texts of its results or its warning. Each case
 * fills a FilledPanel, runs it and hands the Outcome to expectResults or expectWarning. These two
 * cover outcomes with results alone or a warning alone; a faulty price leaves both, so those tests
 * check the parts themselves. The cases pin the order in which inputs are reported, the rounding
 * of the shown numbers, the upper bound on results and the number format.
 */
#include "hesapla.h"

#include "words.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace agirlik {
namespace {

const std::optional<std::string> kNoCost;
// Shared by two outcomes: kilograms out of bounds, which name no field and leave no results, and a
// cost out of bounds, which names the price and keeps the results.
constexpr std::string_view kTooLarge = "Sonuç çok büyük, lütfen değerleri kontrol ediniz!";

// A panel as the user fills it; the defaults are the start state with panel inputs typed in.
struct FilledPanel {
    // The cases fill these members with designated initializers, which must follow the order of
    // declaration. Moving a member here breaks every case that names it together with a neighbour
    // it has passed.
    Shape shape = Shape::Round;
    std::string size = "10";
    std::string thickness = "10"; // flat panel: size is the width
    std::string length = "1000";
    std::string count = "1";
    std::string price = "";
    UnitIndex unit = 0;
    MaterialIndex material = 0;
    // Position 1 is the default blade of the catalogue, with an allowance of 1.55, so cases that
    // set no blade still have saw waste.
    BladeIndex blade = 1;
    NumberFormat format = {};

    Outcome run() const
    {
        // PanelTexts declares its members in another order than FilledPanel, so each one is passed
        // by name; the price, for instance, comes before the count there.
        const PanelTexts texts{.material = material,
                               .unit = unit,
                               .blade = blade,
                               .size = size,
                               .thickness = thickness,
                               .length = length,
                               .price = price,
                               .count = count};
        return hesapla(shape, texts, format);
    }
};

void expectResults(const Outcome& out, const PanelResults& expected)
{
    // A failed ASSERT leaves only this helper, not the test that called it. A caller that goes on
    // to use the results has to check for them itself.
    ASSERT_TRUE(out.results.has_value())
        << (out.warning ? std::string(out.warning->text) : std::string("no warning"));
    EXPECT_FALSE(out.warning.has_value());
    EXPECT_EQ(out.results->weight, expected.weight);
    EXPECT_EQ(out.results->waste, expected.waste);
    EXPECT_EQ(out.results->total, expected.total);
    EXPECT_EQ(out.results->cost, expected.cost);
}

void expectWarning(const Outcome& out, Reason reason, Field field, std::string_view text)
{
    // Demands that there are no results, so it does not fit a warning about the price, which
    // leaves the kilogram texts in place.
    EXPECT_FALSE(out.results.has_value());
    ASSERT_TRUE(out.warning.has_value());
    EXPECT_EQ(out.warning->reason, reason);
    EXPECT_EQ(out.warning->field, field);
    EXPECT_EQ(out.warning->text, text);
}

// The cost of a run that must give results; a run without results fails the case, not the
// whole program.
std::optional<std::string> costOf(const Outcome& out)
{
    // An ASSERT cannot be used in a function that returns a value, hence the recorded failure and
    // the early return. Results without a cost also come back as an empty optional, so a
    // comparison with a cost text fails in either case.
    if (!out.results) {
        ADD_FAILURE() << "no results: " << (out.warning ? out.warning->text : "no warning");
        return std::nullopt;
    }
    return out.results->cost;
}

TEST(Hesapla, WorkedExamples)
{
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        SCOPED_TRACE(name);
        const examples::WorkedExample& e = examples::example(name);
        const Outcome out = hesapla(e.shape, e.texts);
        expectResults(out, e.results);
        // What a screen reader hears of them.
        if (out.results) {
            // Compares the sentence built from the same results, and only when they exist, because
            // expectResults returns here even after its own fatal failure.
            EXPECT_EQ(resultsSentence(*out.results, kKilogramWord), e.spoken);
        }
    }
}

TEST(Hesapla, ResultsOfFilledPanels)
{
    struct Case {
        const char* name;
        FilledPanel panel;
        PanelResults texts;
    };
    // In the first case the weight is 10 * 10 * 1000 * 0.0000061653 = 0,61653 and the waste about
    // 0,00096. Their sum 0,61749 rounds to 0,617, while adding the shown 0,617 and 0,001 would
    // give 0,618. With no piece the waste is zero too, yet a given price still yields a cost text,
    // 0,00. With zero length the weight vanishes but the saw cuts remain, one for each piece.
    const Case cases[] = {
        {"A without a price: the total rounded from the unrounded sum, not 0,618",
         {.shape = Shape::Round, .size = "10", .length = "1000", .count = "1"},
         {"0,617", "0,001", "0,617", kNoCost}},
        {"A with no piece",
         {.shape = Shape::Round, .size = "10", .length = "1000", .count = "0", .price = "5"},
         {"0,000", "0,000", "0,000", "0,00"}},
        {"A of zero length still costs a saw cut",
         {.shape = Shape::Round, .size = "10", .length = "0", .count = "1", .unit = 0},
         {"0,000", "0,001", "0,001", kNoCost}},
        {"D of zero length still costs two saw cuts",
         {.shape = Shape::Square, .size = "100", .length = "0", .count = "2", .unit = 2},
         {"0,000", "0,243", "0,243", kNoCost}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectResults(c.panel.run(), c.texts);
    }
}

// A panel that stops at a warning, with no results.
struct WarningCase {
    const char* name;
    FilledPanel panel;
    Field field;
    std::string_view text;
};

void expectWarnings(Reason reason, const std::vector<WarningCase>& cases)
{
    // The cases share one reason but each has its own field and text. The trace names the case,
    // since all failures are reported from the same lines of expectWarning.
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectWarning(c.panel.run(), reason, c.field, c.text);
    }
}

TEST(Hesapla, EmptyInputsAreReportedInOrder)
{
    // The order is size, thickness for the flat panel, length, then count. All of them are tested
    // for emptiness before the first is read as a number, so an empty count is reported ahead of
    // the size "x". The flat panel keeps its width in size but reports it as Field::Width. An
    // empty price is not in the list because it is allowed and only leaves the cost out.
    expectWarnings(
        Reason::Empty,
        {
            {"round: size before length",
             {.shape = Shape::Round, .size = "", .length = ""},
             Field::Size,
             "Lütfen yuvarlak değerini giriniz!"},
            {"square size",
             {.shape = Shape::Square, .size = ""},
             Field::Size,
             "Lütfen kare değerini giriniz!"},
            {"hexagon size",
             {.shape = Shape::Hexagon, .size = "", .length = "", .count = ""},
             Field::Size,
             "Lütfen altıgen değerini giriniz!"},
            {"flat: width whatever the thickness",
             {.shape = Shape::Flat, .size = "", .thickness = "5"},
             Field::Width,
             "Lütfen genişlik değerini giriniz!"},
            {"flat: width and thickness empty",
             {.shape = Shape::Flat, .size = "", .thickness = ""},
             Field::Width,
             "Lütfen genişlik değerini giriniz!"},
            {"flat thickness",
             {.shape = Shape::Flat, .size = "5", .thickness = "", .length = ""},
             Field::Thickness,
             "Lütfen kalınlık değerini giriniz!"},
            {"length, price empty too",
             {.shape = Shape::Round, .size = "10", .length = "", .count = "1", .price = ""},
             Field::Length,
             "Lütfen miktarı giriniz!"},
            {"flat length",
             {.shape = Shape::Flat, .size = "5", .thickness = "5", .length = ""},
             Field::Length,
             "Lütfen miktarı giriniz!"},
            {"square count",
             {.shape = Shape::Square, .size = "10", .length = "10", .count = "", .price = "5"},
             Field::Count,
             "Lütfen adedi giriniz!"},
            {"an empty count before a bad size",
             {.shape = Shape::Round, .size = "x", .length = "10", .count = ""},
             Field::Count,
             "Lütfen adedi giriniz!"},
            {"length before count, both empty",
             {.shape = Shape::Square, .size = "10", .length = "", .count = ""},
             Field::Length,
             "Lütfen miktarı giriniz!"},
            {"flat count",
             {.shape = Shape::Flat, .size = "5", .thickness = "5", .length = "5", .count = ""},
             Field::Count,
             "Lütfen adedi giriniz!"},
        });
}

TEST(Hesapla, TextsThatAreNoNumberAreReportedAfterTheEmptyOnes)
{
    // Blanks alone are not an empty text, so they get this reason rather than Reason::Empty.
    // Signs, exponents, a second comma and a point after the comma are all refused. The length of
    // 1 followed by 400 zeros exceeds the range of a double and counts as unreadable, unlike the
    // 200 zeros in ResultsTooLargeToBeTrue, which can be read and overflow only in the
    // calculation.
    expectWarnings(
        Reason::NotANumber,
        {
            {"round size",
             {.shape = Shape::Round, .size = ","},
             Field::Size,
             "Lütfen geçerli bir yuvarlak değeri giriniz!"},
            {"square size of blanks",
             {.shape = Shape::Square, .size = "   "},
             Field::Size,
             "Lütfen geçerli bir kare değeri giriniz!"},
            {"hexagon size",
             {.shape = Shape::Hexagon, .size = "1,2,3"},
             Field::Size,
             "Lütfen geçerli bir altıgen değeri giriniz!"},
            {"flat width",
             {.shape = Shape::Flat, .size = "abc", .thickness = "x"},
             Field::Width,
             "Lütfen geçerli bir genişlik değeri giriniz!"},
            {"flat thickness",
             {.shape = Shape::Flat, .size = "5", .thickness = "1,2.3"},
             Field::Thickness,
             "Lütfen geçerli bir kalınlık değeri giriniz!"},
            {"size before length",
             {.shape = Shape::Round, .size = "x", .length = "y"},
             Field::Size,
             "Lütfen geçerli bir yuvarlak değeri giriniz!"},
            {"length",
             {.shape = Shape::Round, .size = "10", .length = "1e3"},
             Field::Length,
             "Lütfen geçerli bir miktar giriniz!"},
            {"count",
             {.shape = Shape::Round, .size = "10", .length = "10", .count = "-1"},
             Field::Count,
             "Lütfen geçerli bir adet giriniz!"},
            {"overflowing length",
             {.shape = Shape::Round, .size = "10", .length = "1" + std::string(400, '0')},
             Field::Length,
             "Lütfen geçerli bir miktar giriniz!"},
        });
}

TEST(Hesapla, ABadPriceKeepsTheKilogramTexts)
{
    // A single blank is a price that was given and cannot be read, so it warns, whereas an empty
    // price gives results without a cost and without a warning.
    for (const char* price : {"abc", ",", "1,2,3", " "}) {
        SCOPED_TRACE(price);
        const Outcome out =
            FilledPanel{
                .shape = Shape::Round, .size = "10", .length = "1000", .count = "1", .price = price}
                .run();
        ASSERT_TRUE(out.results);
        EXPECT_EQ(out.results->total, "0,617");
        EXPECT_EQ(out.results->cost, kNoCost);
        ASSERT_TRUE(out.warning);
        EXPECT_EQ(out.warning->reason, Reason::NotANumber);
        EXPECT_EQ(out.warning->field, Field::Price);
        EXPECT_EQ(out.warning->text, "Lütfen geçerli bir fiyat giriniz!");
    }
}

TEST(Hesapla, CountsReadWithLeadingZeros)
{
    const Outcome seven = FilledPanel{.shape = Shape::Square,
                                      .size = "100",
                                      .length = "250",
                                      .count = "7",
                                      .price = "",
                                      .unit = 2}
                              .run();
    const Outcome leadingZeros = FilledPanel{.shape = Shape::Square,
                                             .size = "100",
                                             .length = "250",
                                             .count = "007",
                                             .price = "",
                                             .unit = 2}
                                     .run();
    // Both results are dereferenced below, so the test stops here if either run gave none.
    ASSERT_TRUE(seven.results && leadingZeros.results);
    EXPECT_EQ(leadingZeros.results->total, seven.results->total);
    // 100 * 100 * 250 * 0.00785 is 19.625 kg in the Turkish notation for each piece, and seven of
    // them make 137.375. Equal totals alone would not show that the count was read as 7.
    EXPECT_EQ(seven.results->weight, "137.375,000");
}

TEST(Hesapla, WholeBarsHaveNoWasteWhateverTheBlade)
{
    // The blades include both ends of the list and the positions just outside it, since the unit
    // alone must decide that there is no waste. The weight is 20 * 20 * 2 * 0.0369918 = 29,59344,
    // shown as 29,593.
    for (BladeIndex blade : {BladeIndex{-1}, BladeIndex{0}, BladeIndex{6}, BladeIndex{7}}) {
        SCOPED_TRACE(blade);
        FilledPanel panel{.shape = Shape::Round,
                          .size = "20",
                          .length = "2",
                          .count = "1",
                          .price = "",
                          .unit = kUnitBoy};
        panel.blade = blade;
        expectResults(panel.run(), {"29,593", "0,000", "29,593", kNoCost});
    }
}

TEST(Hesapla, PriceTakesAPointForTheDecimalSign)
{
    // Total 19,637 (example B).
    const FilledPanel b{.shape = Shape::Flat,
                        .size = "50",
                        .thickness = "10",
                        .length = "2,5",
                        .count = "2",
                        .price = "",
                        .unit = 2};
    FilledPanel p = b;
    // In the other inputs a point groups thousands, but in the price it becomes the decimal sign.
    // So 12.5 gives 19,637 * 12,5 = 245,4625, shown as 245,46, and 1.000 is a price of one, not of
    // a thousand, which gives 19,64.
    p.price = "12.5";
    EXPECT_EQ(costOf(p.run()), "245,46");
    p.price = "1.000";
    EXPECT_EQ(costOf(p.run()), "19,64");
    p.price = "1.000,5"; // two decimal signs once the point is replaced
    const Outcome twoSigns = p.run();
    ASSERT_TRUE(twoSigns.warning);
    EXPECT_EQ(twoSigns.warning->reason, Reason::NotANumber);
    EXPECT_EQ(twoSigns.warning->field, Field::Price);
}

TEST(Hesapla, PositionsTheListsCannotProduce)
{
    struct Case {
        const char* name;
        MaterialIndex material;
        UnitIndex unit;
        BladeIndex blade;
        PanelResults texts;
    };
    // Panel A: round 10 mm, 1000 mm, one piece; the waste alone is 0,000961... kg.
    const Case cases[] = {
        {"no blade", 0, 0, -1, {"0,617", "0,000", "0,617", kNoCost}},
        {"blade 7", 0, 0, 7, {"0,617", "0,000", "0,617", kNoCost}},
        {"material 25", 25, 0, 1, {"0,000", "0,000", "0,000", kNoCost}},
        {"material -1", -1, 2, 1, {"0,000", "0,000", "0,000", kNoCost}},
        {"unit 4", 0, 4, 1, {"0,000", "0,001", "0,001", kNoCost}},
        {"unit -1", 0, -1, 1, {"0,000", "0,001", "0,001", kNoCost}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilledPanel panel{.shape = Shape::Round, .size = "10", .length = "1000", .count = "1"};
        panel.material = c.material;
        panel.unit = c.unit;
        panel.blade = c.blade;
        expectResults(panel.run(), c.texts);
    }
}

TEST(Hesapla, ResultsTooLargeToBeTrue)
{
    // 10^200 fits a double, but its square does not, so the size passes the reader and becomes
    // infinite only in the calculation.
    const std::string huge = "1" + std::string(200, '0');
    struct Case {
        const char* name;
        FilledPanel panel;
    };
    // The cases reach the bound in different ways. An infinite size times a zero length is not a
    // number, and a plain comparison with an upper bound would be false for it, so it needs its
    // own case. In the waste case the zero length removes the weight, so the waste must be bounded
    // as well. The last case shows that 10^15 itself is already too large.
    const Case cases[] = {
        {"total of 10^15 kg or more",
         {.shape = Shape::Square,
          .size = "1.000.000",
          .length = "1.000.000.000",
          .count = "1",
          .price = "",
          .unit = 2}},
        {"infinite weight", {.shape = Shape::Round, .size = huge, .length = huge, .count = "1"}},
        {"infinite size times zero length",
         {.shape = Shape::Round, .size = huge, .length = "0", .count = "1"}},
        {"waste alone",
         {.shape = Shape::Flat, .size = huge, .thickness = "1", .length = "0", .count = "1"}},
        // 1.000.000 x 1.000.000 x 31.250 bars x 0.032 (1.2550 square bar) is 10^15 exactly.
        {"exactly 10^15 kg, from the window",
         {.shape = Shape::Square,
          .size = "1.000.000",
          .length = "31.250",
          .count = "1",
          .unit = kUnitBoy,
          .material = 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectWarning(c.panel.run(), Reason::TooLarge, Field::None, kTooLarge);
    }

    // Just under the bound is still shown, to the last digit the double holds.
    FilledPanel nearBound{.shape = Shape::Square,
                          .size = "1.000",
                          .length = "127.388.535.031.847",
                          .count = "1",
                          .price = "",
                          .unit = 0};
    // Without a blade the waste is zero, so the total equals the weight and nothing pushes it over
    // the bound. Doubles just below 10^15 lie 0,125 apart, which is why the expected text can end
    // in ,875.
    nearBound.blade = -1;
    expectResults(nearBound.run(),
                  {"999.999.999.999.998,875", "0,000", "999.999.999.999.998,875", kNoCost});

    // Only the cost too large: the kilograms stand, the price is named.
    const Outcome out = FilledPanel{.shape = Shape::Round,
                                    .size = "10",
                                    .length = "1000",
                                    .count = "1",
                                    .price = "1" + std::string(20, '0')}
                            .run();
    ASSERT_TRUE(out.results);
    EXPECT_EQ(out.results->total, "0,617");
    EXPECT_EQ(out.results->cost, kNoCost);
    ASSERT_TRUE(out.warning);
    EXPECT_EQ(out.warning->reason, Reason::TooLarge);
    EXPECT_EQ(out.warning->field, Field::Price);
    EXPECT_EQ(out.warning->text, kTooLarge);
}

TEST(Hesapla, FollowsTheNumberFormatItIsGiven)
{
    const NumberFormat english{.decimalSign = '.', .groupSeparator = ','};
    // Example D, and example C's whole bars, under a decimal point: the price's group
    // separator is taken for the decimal sign here too.
    for (const char* price : {"1.5", "1,5"}) {
        SCOPED_TRACE(price);
        // The format changes the signs and not the numbers: 100 * 100 * 250 * 0.00785 * 2 is
        // 39,250.000. Both price texts mean one and a half, and 39,250.243 * 1.5 = 58,875.3645 is
        // shown as 58,875.36.
        expectResults(FilledPanel{.shape = Shape::Square,
                                  .size = "100",
                                  .length = "250",
                                  .count = "2",
                                  .price = price,
                                  .unit = 2,
                                  .format = english}
                          .run(),
                      {"39,250.000", "0.243", "39,250.243", "58,875.36"});
    }
    // Whole bars take another path to their waste text, so the zero must also appear with the
    // given decimal sign, as 0.000 and not 0,000.
    expectResults(FilledPanel{.shape = Shape::Round,
                              .size = "20",
                              .length = "2",
                              .count = "1",
                              .unit = kUnitBoy,
                              .format = english}
                      .run(),
                  {"29.593", "0.000", "29.593", kNoCost});
}

} // namespace
} // namespace agirlik
