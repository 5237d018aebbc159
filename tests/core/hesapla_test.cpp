#include "hesapla.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace agirlik {
namespace {

const std::optional<std::string> kNoCost;
constexpr std::string_view kTooLarge = "Sonuç çok büyük, lütfen değerleri kontrol ediniz!";

// A panel as the user fills it; the defaults are the start state with panel inputs typed in.
struct Panel {
    Shape shape = Shape::Round;
    std::string size = "10";
    std::string thickness = "10"; // flat panel: size is the width
    std::string length = "1000";
    std::string count = "1";
    std::string price = "";
    UnitIndex unit = 0;
    MaterialIndex material = 0;
    BladeIndex blade = 1;

    Outcome run() const
    {
        PanelInputs in;
        in.material = material;
        in.unit = unit;
        in.blade = blade;
        (shape == Shape::Flat ? in.width : in.size) = size;
        if (shape == Shape::Flat)
            in.thickness = thickness;
        in.length = length;
        in.count = count;
        in.price = price;
        return hesapla(shape, in);
    }
};

struct Texts {
    std::string weight, waste, total;
    std::optional<std::string> cost;
};

void expectResults(const Outcome& out, const Texts& expected)
{
    ASSERT_TRUE(out.results.has_value())
        << (out.warning ? std::string(out.warning->text) : std::string("no warning"));
    EXPECT_FALSE(out.warning.has_value());
    EXPECT_EQ(out.results->weight, expected.weight);
    EXPECT_EQ(out.results->waste, expected.waste);
    EXPECT_EQ(out.results->total, expected.total);
    EXPECT_EQ(out.results->cost, expected.cost);
}

void expectWarning(const Outcome& out, Field field, std::string_view text)
{
    EXPECT_FALSE(out.results.has_value());
    ASSERT_TRUE(out.warning.has_value());
    EXPECT_EQ(out.warning->field, field);
    EXPECT_EQ(out.warning->text, text);
}

TEST(Hesapla, WorkedExamples)
{
    struct Case {
        const char* name;
        Panel panel;
        Texts texts;
    };
    const Case cases[] = {
        {"A round MM, cost from the total as shown",
         {Shape::Round, "10", "", "1000", "1", "1000", 0},
         {"0,617", "0,001", "0,617", "617,00"}},
        {"B flat M",
         {Shape::Flat, "50", "10", "2,5", "2", "12,5", 2},
         {"19,625", "0,012", "19,637", "245,46"}},
        {"C round BOY, no price",
         {Shape::Round, "20", "", "2", "1", "", 3},
         {"29,593", "0,000", "29,593", kNoCost}},
        {"D square M, grouped",
         {Shape::Square, "100", "", "250", "2", "1,5", 2},
         {"39.250,000", "0,243", "39.250,243", "58.875,36"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectResults(c.panel.run(), c.texts);
    }
}

// A panel that stops at a warning, with no results.
struct WarningCase {
    const char* name;
    Panel panel;
    Field field;
    std::string_view text;
};

void expectWarnings(const std::vector<WarningCase>& cases)
{
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectWarning(c.panel.run(), c.field, c.text);
    }
}

TEST(Hesapla, EmptyInputsAreReportedInOrder)
{
    expectWarnings({
        {"round: size before length",
         {Shape::Round, "", "", ""},
         Field::Size,
         "Lütfen yuvarlak değerini giriniz!"},
        {"square size", {Shape::Square, ""}, Field::Size, "Lütfen kare değerini giriniz!"},
        {"hexagon size",
         {Shape::Hexagon, "", "", "", ""},
         Field::Size,
         "Lütfen altıgen değerini giriniz!"},
        {"flat: width whatever the thickness",
         {Shape::Flat, "", "5"},
         Field::Width,
         "Lütfen genişlik değerini giriniz!"},
        {"flat: width and thickness empty",
         {Shape::Flat, "", ""},
         Field::Width,
         "Lütfen genişlik değerini giriniz!"},
        {"flat thickness",
         {Shape::Flat, "5", "", ""},
         Field::Thickness,
         "Lütfen kalınlık değerini giriniz!"},
        {"length, price empty too",
         {Shape::Round, "10", "", "", "1", ""},
         Field::Length,
         "Lütfen miktarı giriniz!"},
        {"flat length", {Shape::Flat, "5", "5", ""}, Field::Length, "Lütfen miktarı giriniz!"},
        {"square count",
         {Shape::Square, "10", "", "10", "", "5"},
         Field::Count,
         "Lütfen adedi giriniz!"},
        {"flat count", {Shape::Flat, "5", "5", "5", ""}, Field::Count, "Lütfen adedi giriniz!"},
    });
}

TEST(Hesapla, TextsThatAreNoNumberAreReportedAfterTheEmptyOnes)
{
    expectWarnings({
        {"round size",
         {Shape::Round, ","},
         Field::Size,
         "Lütfen geçerli bir yuvarlak değeri giriniz!"},
        {"square size of blanks",
         {Shape::Square, "   "},
         Field::Size,
         "Lütfen geçerli bir kare değeri giriniz!"},
        {"hexagon size",
         {Shape::Hexagon, "1,2,3"},
         Field::Size,
         "Lütfen geçerli bir altıgen değeri giriniz!"},
        {"flat width",
         {Shape::Flat, "abc", "x"},
         Field::Width,
         "Lütfen geçerli bir genişlik değeri giriniz!"},
        {"flat thickness",
         {Shape::Flat, "5", "1,2.3"},
         Field::Thickness,
         "Lütfen geçerli bir kalınlık değeri giriniz!"},
        {"size before length",
         {Shape::Round, "x", "", "y"},
         Field::Size,
         "Lütfen geçerli bir yuvarlak değeri giriniz!"},
        {"length",
         {Shape::Round, "10", "", "1e3"},
         Field::Length,
         "Lütfen geçerli bir miktar giriniz!"},
        {"count",
         {Shape::Round, "10", "", "10", "-1"},
         Field::Count,
         "Lütfen geçerli bir adet giriniz!"},
        {"an empty count before a bad size",
         {Shape::Round, "x", "", "10", ""},
         Field::Count,
         "Lütfen adedi giriniz!"},
        {"overflowing length",
         {Shape::Round, "10", "", "1" + std::string(400, '0')},
         Field::Length,
         "Lütfen geçerli bir miktar giriniz!"},
    });
}

TEST(Hesapla, ABadPriceKeepsTheKilogramTexts)
{
    for (const char* price : {"abc", ",", "1,2,3", " "}) {
        SCOPED_TRACE(price);
        const Outcome out = Panel{Shape::Round, "10", "", "1000", "1", price}.run();
        ASSERT_TRUE(out.results);
        EXPECT_EQ(out.results->total, "0,617");
        EXPECT_EQ(out.results->cost, kNoCost);
        ASSERT_TRUE(out.warning);
        EXPECT_EQ(out.warning->field, Field::Price);
        EXPECT_EQ(out.warning->text, "Lütfen geçerli bir fiyat giriniz!");
    }
}

TEST(Hesapla, Counts)
{
    expectResults(Panel{Shape::Round, "10", "", "1000", "0", "5"}.run(),
                  {"0,000", "0,000", "0,000", "0,00"});
    const Outcome seven = Panel{Shape::Square, "100", "", "250", "7", "", 2}.run();
    const Outcome leadingZeros = Panel{Shape::Square, "100", "", "250", "007", "", 2}.run();
    ASSERT_TRUE(seven.results && leadingZeros.results);
    EXPECT_EQ(leadingZeros.results->total, seven.results->total);
    EXPECT_EQ(seven.results->weight, "137.375,000");
}

TEST(Hesapla, ZeroLengthStillCostsASawCut)
{
    expectResults(Panel{Shape::Round, "10", "", "0", "1", "", 0}.run(),
                  {"0,000", "0,001", "0,001", kNoCost});
    expectResults(Panel{Shape::Square, "100", "", "0", "2", "", 2}.run(),
                  {"0,000", "0,243", "0,243", kNoCost});
}

TEST(Hesapla, WholeBarsHaveNoWasteWhateverTheBlade)
{
    for (BladeIndex blade : {BladeIndex{-1}, BladeIndex{0}, BladeIndex{6}, BladeIndex{7}}) {
        SCOPED_TRACE(blade);
        Panel panel{Shape::Round, "20", "", "2", "1", "", 3};
        panel.blade = blade;
        expectResults(panel.run(), {"29,593", "0,000", "29,593", kNoCost});
    }
}

TEST(Hesapla, PriceTakesAPointForTheDecimalSign)
{
    // Total 19,637 (example B).
    const Panel b{Shape::Flat, "50", "10", "2,5", "2", "", 2};
    Panel p = b;
    p.price = "12.5";
    EXPECT_EQ(p.run().results->cost, "245,46");
    p.price = "1.000";
    EXPECT_EQ(p.run().results->cost, "19,64");
    p.price = "1.000,5"; // two decimal signs once the point is replaced
    EXPECT_EQ(p.run().warning->field, Field::Price);
}

TEST(Hesapla, PositionsTheListsCannotProduce)
{
    struct Case {
        const char* name;
        MaterialIndex material;
        UnitIndex unit;
        BladeIndex blade;
        Texts texts;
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
        Panel panel{Shape::Round, "10", "", "1000", "1"};
        panel.material = c.material;
        panel.unit = c.unit;
        panel.blade = c.blade;
        expectResults(panel.run(), c.texts);
    }
}

TEST(Hesapla, ResultsTooLargeToBeTrue)
{
    const std::string huge = "1" + std::string(200, '0');
    struct Case {
        const char* name;
        Panel panel;
    };
    const Case cases[] = {
        {"total of 10^15 kg or more",
         {Shape::Square, "1.000.000", "", "1.000.000.000", "1", "", 2}},
        {"infinite weight", {Shape::Round, huge, "", huge, "1"}},
        {"infinite size times zero length", {Shape::Round, huge, "", "0", "1"}},
        {"waste alone", {Shape::Flat, huge, "1", "0", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectWarning(c.panel.run(), Field::None, kTooLarge);
    }

    // Just under the bound is still shown, to the last digit the double holds.
    Panel nearBound{Shape::Square, "1.000", "", "127.388.535.031.847", "1", "", 0};
    nearBound.blade = -1;
    expectResults(nearBound.run(),
                  {"999.999.999.999.998,875", "0,000", "999.999.999.999.998,875", kNoCost});

    // Only the cost too large: the kilograms stand, the price is named.
    const Outcome out =
        Panel{Shape::Round, "10", "", "1000", "1", "1" + std::string(20, '0')}.run();
    ASSERT_TRUE(out.results);
    EXPECT_EQ(out.results->total, "0,617");
    EXPECT_EQ(out.results->cost, kNoCost);
    ASSERT_TRUE(out.warning);
    EXPECT_EQ(out.warning->field, Field::Price);
    EXPECT_EQ(out.warning->text, kTooLarge);
}

TEST(Hesapla, TheTotalIsRoundedFromTheUnroundedSum)
{
    // Example A: 0,617 + 0,001 stand beside a total of 0,617.
    const Outcome out = Panel{Shape::Round, "10", "", "1000", "1"}.run();
    EXPECT_EQ(out.results->weight, "0,617");
    EXPECT_EQ(out.results->waste, "0,001");
    EXPECT_EQ(out.results->total, "0,617");
}

} // namespace
} // namespace agirlik
