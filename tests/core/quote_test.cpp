/*
 * Checks both forms makeQuote gives a list of calculations: text, one line per bar, and rows of
 * cells for a spreadsheet. The inputs are the worked examples, some altered through with(), and
 * the expected texts come from the same examples or are typed out in full. makeQuote writes the
 * results a calculation carries and does not work them out anew, so a case may set figures its
 * inputs would not give.
 */
#include "quote.h"

#include "worked_examples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace agirlik {
namespace {

using examples::kExampleA, examples::kExampleB, examples::kExampleC, examples::kExampleD,
    examples::kExampleE;
// Each of these texts ends in its own line end, so the expected quote of several bars is their
// plain concatenation.
const std::string kLineA = examples::example("A").quoteLine;
const std::string kLineB = examples::example("B").quoteLine;
const std::string kLineC = examples::example("C").quoteLine;
const std::string kLineD = examples::example("D").quoteLine;
const std::string kLineE = examples::example("E").quoteLine;

// Takes the calculation by value, so the shared example stays as it is for the other cases. The
// change is a plain function pointer: a lambda passed here cannot capture.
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
    // A single bar has no grand total line; it appears from two bars on. The names given to
    // examples::grandTotal repeat when a bar does, as in "A D D B", since each line counts in the
    // sum.
    const Case cases[] = {
        {"nothing calculated", {}, ""},
        {"a round bar with a price", {kExampleA}, kLineA},
        {"a flat bar: width × thickness", {kExampleB}, kLineB},
        {"whole bars: no count, no blade, no price", {kExampleC}, kLineC},
        {"two panels: totals and costs summed",
         {kExampleA, kExampleD},
         kLineA + kLineD + examples::grandTotal("A D")},
        {"a panel without a cost: totals alone",
         {kExampleA, kExampleC, kExampleD},
         kLineA + kLineC + kLineD + examples::grandTotal("A C D")},
        {"all four panels",
         {kExampleA, kExampleD, kExampleD, kExampleB},
         kLineA + kLineD + kLineD + kLineB + examples::grandTotal("A D D B")},
        {"the four shapes, a grade other than the first",
         {kExampleA, kExampleD, kExampleE, kExampleB},
         kLineA + kLineD + kLineE + kLineB + examples::grandTotal("A D E B")},
        {"a price read as the calculation reads it",
         {with(kExampleB, [](Calculation& c) { c.texts.price = "12.5"; })},
         "Lama 50 × 10 mm, Demir Alaşımları, 2,5 m × 2 adet, testere 27 x 0.9 mm: Miktarı 19,625 "
         "kg, Firesi 0,012 kg, Toplam 19,637 kg, Tutarı 245,46 (kg fiyatı 12,5)\n"},
        {"a price that made no cost is left out",
         {with(kExampleA,
               [](Calculation& c) {
                   // The price text stays non-empty while the cost is taken away by hand, so the
                   // case shows that the missing cost alone drops the price from the line.
                   c.texts.price = ",";
                   c.results.cost.reset();
               })},
         "Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × 1 adet, testere 27 x 0.9 mm: Miktarı 0,617 "
         "kg, Firesi 0,001 kg, Toplam 0,617 kg\n"},
        {"blanks around texts are not written, the texts are as typed",
         {with(kExampleD,
               [](Calculation& c) {
                   // Only the outer blanks go: " 100 " is written 100, but "002" keeps its zeros.
                   // Material, blade and unit are list positions, here giving 1.2080, 80 x 1.6 mm
                   // and cm.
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
                   // Near 160 trillion neighbouring doubles lie 1/32 apart, so a sum ending in ,37
                   // can only be held as ,375, which rounds to ,38. The exact sum needs decimal or
                   // integer arithmetic.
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
    // The flag marks a cell as a number, while its text keeps the decimal comma.
    const auto number = [](std::string text) { return QuoteCell{std::move(text), true}; };
    const auto word = [](std::string text) { return QuoteCell{std::move(text), false}; };
    const QuoteCell none;
    // Every row has 13 cells, blanks included, so the columns line up. Whole bars fill the count
    // with 1, though their text line leaves it out. The last row sums 19,637 + 29,593 = 49,230 and
    // leaves the cost blank, because example C has none.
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
    // With no calculations even the heading row is left out.
    EXPECT_TRUE(makeQuote({}).rows.empty());
}

} // namespace
} // namespace agirlik
