/*
 * Checks decimal reading, arithmetic, rounding, comparison and writing, mostly by comparing the
 * written text of a result with a figure worked out by hand. Text is compared because equality
 * goes by value and would not notice a wrong number of decimals. Most tests run a table of cases
 * through one operation, with a trace that names the failing case. The readers for typed text and
 * for shown figures take no minus sign, so negative values are made by negating a positive one.
 */
#include "decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace agirlik {
namespace {

// A text that is no number makes value() throw, which fails the test that asked for it.
Decimal read(std::string_view text) { return Decimal::read(text).value(); }
Decimal shown(std::string_view text, int decimals)
{
    // Unlike read, this wants exactly the given number of decimals, so a typing slip in an
    // expected figure shows up at once.
    return Decimal::readShown(text, decimals).value();
}

TEST(Decimal, ExamplesInTheHeaderComment)
{
    // The same lines as the comment at the top of decimal.h.
    EXPECT_EQ(read("1.234,5").text(), "1.234,5");
    // The number of decimals is part of the value and comes from the text; a comma with nothing
    // after it adds none.
    EXPECT_EQ(read("1.234,5").decimals(), 1);
    EXPECT_EQ(read("12,").text(), "12");
    EXPECT_EQ(read("12,").decimals(), 0);
    EXPECT_EQ(shown("39.250,243", 3).text(), "39.250,243");
    EXPECT_EQ(Decimal::readShown("39.250,24", 3), std::nullopt);
    EXPECT_EQ((shown("0,617", 3) + shown("39.250,243", 3)).text(), "39.250,860");
    EXPECT_EQ((shown("999,999", 3) + shown("0,001", 3)).text(), "1.000,000");
    EXPECT_EQ((shown("0,585", 3) - shown("1,000", 3)).text(), "-0,415");
    // units(2000, 4) is 0,2000. A product has the decimals of both factors together, here 2 + 4 =
    // 6, and keeps its zeros.
    EXPECT_EQ((shown("59.492,36", 2) * Decimal::units(2000, 4)).text(), "11.898,472000");
    EXPECT_EQ(read("11.898,472000").rounded(2).text(), "11.898,47");
    EXPECT_EQ(read("0,125").rounded(2).text(), "0,13");
    EXPECT_EQ((-shown("0,125", 3)).rounded(2).text(), "-0,13");
    // A negative value that rounds to zero loses its sign, so "-0,00" is never written.
    EXPECT_EQ((-shown("0,004", 3)).rounded(2).text(), "0,00");
    EXPECT_EQ(read("8,50").trimmed().text(), "8,5");
    EXPECT_EQ(read("39.250,243").plain(), "39250.243");
}

// Sums and differences worked by hand, digit by digit: the carries that run past the widest
// figure, a borrow through zeros, signs, and the largest figures the result boxes show.
TEST(Decimal, AddsAndSubtractsAsOnPaper)
{
    struct Case {
        const char* name;
        const char* a;
        char op;
        const char* b;
        const char* expected;
    };
    const Case cases[] = {
        {"a carry into a new digit", "999,999", '+', "0,001", "1.000,000"},
        {"a carry through every digit of the largest figure", "996.951.545.272.499,875", '+',
         "3.048.454.727.500,125", "1.000.000.000.000.000,000"},
        {"the largest figure twice", "996.951.545.272.499,875", '+', "996.951.545.272.499,875",
         "1.993.903.090.544.999,750"},
        {"fewer decimals take the others' places", "1,5", '+', "0,255", "1,755"},
        {"zero changes nothing", "39.250,243", '+', "0,000", "39.250,243"},
        {"a borrow through zeros", "1.000,000", '-', "0,001", "999,999"},
        {"down to zero, with no sign", "617,00", '-', "617,00", "0,00"},
        {"below zero", "0,585", '-', "1,000", "-0,415"},
        {"a negative and a positive", "-2,50", '+', "1,25", "-1,25"},
        {"two negatives", "-2,50", '-', "1,25", "-3,75"},
        {"minus a negative", "1,25", '-', "-2,50", "3,75"},
        {"the largest less one unit", "996.951.545.272.499,875", '-', "0,001",
         "996.951.545.272.499,874"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison gives 1 for a leading minus and 0 otherwise, so substr drops just the
        // sign: "-2,50" is read as "2,50". The sign is put back two lines below by negating.
        const Decimal a = *Decimal::read(std::string(c.a).substr(c.a[0] == '-'));
        const Decimal b = *Decimal::read(std::string(c.b).substr(c.b[0] == '-'));
        const Decimal x = c.a[0] == '-' ? -a : a;
        const Decimal y = c.b[0] == '-' ? -b : b;
        EXPECT_EQ((c.op == '+' ? x + y : x - y).text(), c.expected);
    }
}

// Products of a cost and a KDV rate (hundredths of a percent, as a fraction: 2000 is 0,2000),
// rounded to kuruş as a cost is: an exact half away from zero, anything below it down.
TEST(Decimal, MultipliesAndRoundsHalvesAwayFromZero)
{
    struct Case {
        const char* name;
        const char* amount;
        unsigned rateHundredths;
        const char* product;
        const char* rounded;
    };
    // The third case guards against rounding in steps: 0,24 × 0,1040 = 0,024960 would become 0,025
    // and then 0,03, but rounded once it is 0,02. In the case after it, the half in 9,995000
    // carries through both nines to 10,00.
    const Case cases[] = {
        {"examples A and D at 20 %", "59.492,36", 2000, "11.898,472000", "11.898,47"},
        {"an exact half goes up", "0,25", 1000, "0,025000", "0,03"},
        {"just below a half goes down", "0,24", 1040, "0,024960", "0,02"},
        {"a half that carries into the liras", "19,99", 5000, "9,995000", "10,00"},
        {"a half that carries through every nine", "1.999,99", 5000, "999,995000", "1.000,00"},
        {"no rate", "617,00", 0, "0,000000", "0,00"},
        {"a rate with decimals", "1.000,00", 850, "85,000000", "85,00"},
        {"less than a kuruş", "0,01", 1, "0,000001", "0,00"},
        {"the largest figure at the whole rate", "996.951.545.272.499,87", 10000,
         "996.951.545.272.499,870000", "996.951.545.272.499,87"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two decimals times four always gives six, even for a whole result such as 85,000000.
        const Decimal product = shown(c.amount, 2) * Decimal::units(c.rateHundredths, 4);
        EXPECT_EQ(product.text(), c.product);
        EXPECT_EQ(product.rounded(2).text(), c.rounded);
    }
}

TEST(Decimal, RoundsToAnyNumberOfDecimals)
{
    struct Case {
        const char* value;
        int decimals;
        const char* expected;
    };
    // Rounding looks at the value as a whole: 0,0004999 is below half a thousandth and gives
    // 0,000, though rounding it place by place would reach 0,001. Asking for more decimals than
    // there are adds zeros, as with "7".
    const Case cases[] = {
        {"0,6174856215", 3, "0,617"},
        {"39.250,24335", 3, "39.250,243"},
        {"0,0005", 3, "0,001"},
        {"0,0004999", 3, "0,000"},
        {"999,9995", 3, "1.000,000"},
        {"0,5", 0, "1"},
        {"0,49", 0, "0"},
        {"0,005", 0, "0"}, // a half of the third place is no half of a unit
        {"7", 3, "7,000"},
        {"0", 2, "0,00"},
        {"12,3", 1, "12,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " to " + std::to_string(c.decimals));
        EXPECT_EQ(read(c.value).rounded(c.decimals).text(), c.expected);
    }
    // Halves go away from zero on the negative side too, so -2,5 gives -3 and not -2.
    EXPECT_EQ((-read("2,5")).rounded(0).text(), "-3");
    EXPECT_EQ((-read("0,0004")).rounded(3).text(), "0,000");
}

TEST(Decimal, ComparesByValueWhateverItsDecimals)
{
    EXPECT_EQ(read("1,5"), read("1,500"));
    EXPECT_LT(read("99,999"), read("100"));
    EXPECT_GT(read("100,001"), read("100"));
    // The digits alone would mislead here, 9999 against 100, so the decimals have to be lined up
    // before comparing.
    EXPECT_LT(read("9,999"), read("10,0"));
    EXPECT_LT(-read("5"), read("0,001"));
    EXPECT_LT(-read("5"), -read("4,999"));
    // Zero has no sign: negating it gives a value that is equal to zero and not negative.
    EXPECT_EQ(read("0"), -read("0,000"));
    EXPECT_FALSE((-read("0")).isNegative());
    // Doubles of this size are 0,125 apart, so both figures would become the same double; the
    // comparison must work on the digits.
    EXPECT_LT(read("996.951.545.272.499,874"), read("996.951.545.272.499,875"));
}

TEST(Decimal, ReadsOnlyWhatTheBoxesAndFiguresHold)
{
    struct Case {
        const char* text;
        // The expected text is the value as written back, not the input: "007,00" comes back as
        // "7,00".
        const char* read;  // nullptr: no number
        const char* shown; // read as a figure of two decimals; nullptr: not one
    };
    const Case cases[] = {
        {"1.234,50", "1.234,50", "1.234,50"},
        {"  12,5 ", "12,5", nullptr},
        {",5", "0,5", nullptr},
        {"5,", "5", nullptr},
        {"007,00", "7,00", "7,00"},
        {"1.2.3,00", "123,00", "123,00"}, // groups are skipped, not checked, as the boxes do
        {".5,00", "5,00", nullptr},       // a figure begins with a digit
        {"1,2,3", nullptr, nullptr},
        {"1,2.3", nullptr, nullptr},
        {"-1,00", nullptr, nullptr},
        {"+1,00", nullptr, nullptr},
        {"1e3", nullptr, nullptr},
        {"", nullptr, nullptr},
        {",", nullptr, nullptr},
        {"١٢", nullptr, nullptr}, // Arabic-Indic digits are no digits here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::optional<Decimal> asRead = Decimal::read(c.text);
        // Both sides become an optional text, so a refusal and a wrong value are caught by one
        // comparison. The test for nullptr must come first, as a string cannot be built from a
        // null pointer.
        EXPECT_EQ(asRead ? std::optional<std::string>(asRead->text()) : std::nullopt,
                  c.read ? std::optional<std::string>(c.read) : std::nullopt);
        const std::optional<Decimal> asShown = Decimal::readShown(c.text, 2);
        EXPECT_EQ(asShown ? std::optional<std::string>(asShown->text()) : std::nullopt,
                  c.shown ? std::optional<std::string>(c.shown) : std::nullopt);
    }
    EXPECT_EQ(Decimal::readShown("617", 0)->text(), "617");
    // A figure without decimals has no comma either, although read accepts "12,".
    EXPECT_EQ(Decimal::readShown("617,", 0), std::nullopt);
    // The plain form has a point as its decimal sign and may carry a minus. A comma is refused,
    // and "-0.000" comes back without its sign.
    EXPECT_EQ(Decimal::readPlain("-39250.243")->text(), "-39.250,243");
    EXPECT_EQ(Decimal::readPlain("-0.000")->text(), "0,000");
    EXPECT_EQ(Decimal::readPlain("1,5"), std::nullopt);
}

TEST(Decimal, IsAWholeNumberOnlyWhenItsDecimalsAreZeros)
{
    EXPECT_EQ(read("20,00").wholeNumber(), 20);
    EXPECT_EQ(read("0,000").wholeNumber(), 0);
    EXPECT_EQ((-read("7")).wholeNumber(), -7);
    // Eighteen digits is the most that is given as a whole number. One more digit gives none, even
    // for 10^18, which a signed 64-bit integer could still hold.
    EXPECT_EQ(read("999.999.999.999.999.999").wholeNumber(), 999'999'999'999'999'999);
    EXPECT_EQ(read("1.000.000.000.000.000.000").wholeNumber(), std::nullopt); // 19 digits
    EXPECT_EQ(read("8,5").wholeNumber(), std::nullopt);
    EXPECT_EQ(read("0,01").wholeNumber(), std::nullopt);
}

TEST(Decimal, WritesInTheSettingsSigns)
{
    const Decimal value = -read("1.234.567,891");
    EXPECT_EQ(value.text(), "-1.234.567,891");
    EXPECT_EQ(value.plain(), "-1234567.891");
    // The two digit strings carry neither sign nor group signs, and a value below one still has
    // "0" as its whole part.
    EXPECT_EQ(value.wholeDigits(), "1234567");
    EXPECT_EQ(value.fractionDigits(), "891");
    EXPECT_EQ(read("0,05").wholeDigits(), "0");
    EXPECT_EQ(read("0,05").fractionDigits(), "05");
    // Each field differs from what text() uses without a format, so a field that was ignored would
    // show in the results below, except the group size of 3, which is the same.
    const NumberFormat english{.decimalSign = '.',
                               .groupSeparator = ',',
                               .groupSize = 3,
                               .leadingZero = false,
                               .negative = NegativeForm::Parentheses};
    EXPECT_EQ(value.text(english), "(1,234,567.891)");
    EXPECT_EQ(read("0,5").text(english), ".5");
    EXPECT_EQ(Decimal::read("1,234.5", english)->text(), "1.234,5");
    // A group size of 0 turns grouping off. The fields not named keep their defaults, so the
    // decimal sign is still a comma.
    const NumberFormat ungrouped{.groupSize = 0, .negative = NegativeForm::TrailingSpaceMinus};
    EXPECT_EQ(value.text(ungrouped), "1234567,891 -");
}

} // namespace
} // namespace agirlik
