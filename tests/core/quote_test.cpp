#include "quote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace agirlik {
namespace {

// The worked examples as a panel remembers them: the texts it read, the results it showed.
const Calculation kExampleA{Shape::Round,
                            {.size = "10", .length = "1000", .price = "1000", .count = "1"},
                            {"0,617", "0,001", "0,617", "617,00"}};
const Calculation kExampleB{
    Shape::Flat,
    {.unit = 2, .size = "50", .thickness = "10", .length = "2,5", .price = "12,5", .count = "2"},
    {"19,625", "0,012", "19,637", "245,46"}};
const Calculation kExampleC{Shape::Round,
                            {.unit = 3, .size = "20", .length = "2", .count = "1"},
                            {"29,593", "0,000", "29,593", std::nullopt}};
const Calculation kExampleD{
    Shape::Square,
    {.unit = 2, .size = "100", .length = "250", .price = "1,5", .count = "2"},
    {"39.250,000", "0,243", "39.250,243", "58.875,36"}};

constexpr const char* kLineA =
    "Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × 1 adet, testere 27 x 0.9 mm: Miktarı 0,617 kg, "
    "Firesi 0,001 kg, Toplam 0,617 kg, Tutarı 617,00 (kg fiyatı 1000)\n";
constexpr const char* kLineB =
    "Lama 50 × 10 mm, Demir Alaşımları, 2,5 m × 2 adet, testere 27 x 0.9 mm: Miktarı 19,625 kg, "
    "Firesi 0,012 kg, Toplam 19,637 kg, Tutarı 245,46 (kg fiyatı 12,5)\n";
constexpr const char* kLineC =
    "Yuvarlak 20 mm, Demir Alaşımları, 2 boy: Miktarı 29,593 kg, Firesi 0,000 kg, "
    "Toplam 29,593 kg\n";
constexpr const char* kLineD =
    "Kare 100 mm, Demir Alaşımları, 250 m × 2 adet, testere 27 x 0.9 mm: Miktarı 39.250,000 kg, "
    "Firesi 0,243 kg, Toplam 39.250,243 kg, Tutarı 58.875,36 (kg fiyatı 1,5)\n";

Calculation with(Calculation calculation, void (*change)(Calculation&))
{
    change(calculation);
    return calculation;
}

TEST(Quote, LinesAndGrandTotal)
{
    struct Case {
        std::string name;
        std::vector<Calculation> calculations;
        std::string text;
    };
    const Case cases[] = {
        {"nothing calculated", {}, ""},
        {"a round bar with a price", {kExampleA}, kLineA},
        {"a flat bar: width × thickness", {kExampleB}, kLineB},
        {"whole bars: no count, no blade, no price", {kExampleC}, kLineC},
        {"two panels: totals and costs summed",
         {kExampleA, kExampleD},
         std::string(kLineA) + kLineD + "Genel toplam: 39.250,860 kg, Tutarı 59.492,36\n"},
        {"a panel without a cost: totals alone",
         {kExampleA, kExampleC, kExampleD},
         std::string(kLineA) + kLineC + kLineD + "Genel toplam: 39.280,453 kg\n"},
        {"all four panels",
         {kExampleA, kExampleD, kExampleD, kExampleB},
         std::string(kLineA) + kLineD + kLineD + kLineB +
             "Genel toplam: 78.520,740 kg, Tutarı 118.613,18\n"},
        {"a price read as the calculation reads it",
         {with(kExampleB, [](Calculation& c) { c.texts.price = "12.5"; })},
         "Lama 50 × 10 mm, Demir Alaşımları, 2,5 m × 2 adet, testere 27 x 0.9 mm: Miktarı 19,625 "
         "kg, Firesi 0,012 kg, Toplam 19,637 kg, Tutarı 245,46 (kg fiyatı 12,5)\n"},
        {"a price that made no cost is left out",
         {with(kExampleA,
               [](Calculation& c) {
                   c.texts.price = ",";
                   c.results.cost.reset();
               })},
         "Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × 1 adet, testere 27 x 0.9 mm: Miktarı 0,617 "
         "kg, Firesi 0,001 kg, Toplam 0,617 kg\n"},
        {"blanks around texts are not written, the texts are as typed",
         {with(kExampleD,
               [](Calculation& c) {
                   c.texts.size = " 100 ";
                   c.texts.count = "002";
                   c.texts.material = 1;
                   c.texts.blade = 6;
                   c.texts.unit = 1;
               })},
         "Kare 100 mm, 1.2080, 250 cm × 002 adet, testere 80 x 1.6 mm: Miktarı 39.250,000 kg, "
         "Firesi 0,243 kg, Toplam 39.250,243 kg, Tutarı 58.875,36 (kg fiyatı 1,5)\n"},
        // Added as doubles and rounded, the two costs come to ...934,38.
        {"sums to the last digit",
         {with(kExampleA,
               [](Calculation& c) {
                   c.results = {"1,000", "0,000", "1,000", "91.670.563.181.357,27"};
               }),
          with(kExampleA,
               [](Calculation& c) {
                   c.results = {"1,000", "0,000", "1,000", "68.088.805.345.577,10"};
               })},
         "Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × 1 adet, testere 27 x 0.9 mm: Miktarı 1,000 "
         "kg, Firesi 0,000 kg, Toplam 1,000 kg, Tutarı 91.670.563.181.357,27 (kg fiyatı 1000)\n"
         "Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × 1 adet, testere 27 x 0.9 mm: Miktarı 1,000 "
         "kg, Firesi 0,000 kg, Toplam 1,000 kg, Tutarı 68.088.805.345.577,10 (kg fiyatı 1000)\n"
         "Genel toplam: 2,000 kg, Tutarı 159.759.368.526.934,37\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(makeQuote(c.calculations).text, c.text);
    }
}

TEST(Quote, CellsForASpreadsheet)
{
    const auto number = [](std::string text) { return QuoteCell{std::move(text), true}; };
    const auto word = [](std::string text) { return QuoteCell{std::move(text), false}; };
    const QuoteCell none;
    const std::vector<std::vector<QuoteCell>> rows{
        {word("Şekil"), word("Ölçü (mm)"), word("Kalınlık (mm)"), word("Stok Kodu"), word("Miktar"),
         word("Birim"), word("Adet"), word("Testere Ebadı"), word("Miktarı (kg)"),
         word("Firesi (kg)"), word("Toplam (kg)"), word("Fiyatı (kg)"), word("Tutarı")},
        {word("Lama"), number("50"), number("10"), word("Demir Alaşımları"), number("2,5"),
         word("m"), number("2"), word("27 x 0.9 mm"), number("19,625"), number("0,012"),
         number("19,637"), number("12,5"), number("245,46")},
        {word("Yuvarlak"), number("20"), none, word("Demir Alaşımları"), number("2"), word("boy"),
         number("1"), none, number("29,593"), number("0,000"), number("29,593"), none, none},
        {word("Genel toplam"), none, none, none, none, none, none, none, none, none,
         number("49,230"), none, none},
    };
    EXPECT_EQ(makeQuote(std::vector{kExampleB, kExampleC}).rows, rows);
    EXPECT_TRUE(makeQuote({}).rows.empty());
}

} // namespace
} // namespace agirlik
