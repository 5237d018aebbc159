/*
 * Checks the conversions between doubles and number texts in a regional form, by default a decimal
 * comma with dots between groups of three. Reading and writing go through a double, while summing,
 * the plain form and the spreadsheet format are checked on texts whose digits a double could not
 * hold. Most tests run a table of inputs and expected results; writing is also compared with a
 * slow reference that rounds the exact digits of a double. The last test changes the locale of the
 * whole process and has to put it back before it ends.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace agirlik {
namespace {

// An empty optional equals only another empty one, so a case that expects it fails if the reader
// answers 0 for a bad text.
const std::optional<double> kNoNumber;

TEST(NumberText, ExamplesInTheHeaderComment)
{
    // The same lines as the comment at the top of number_text.h.
    EXPECT_EQ(readNumber("12,5"), 12.5);
    EXPECT_EQ(readNumber("1.234,568"), 1234.568);
    // The dot is the group separator here, so it is skipped and the digits 1, 2 and 5 join to 125.
    EXPECT_EQ(readNumber("12.5"), 125);
    EXPECT_EQ(readNumber(",5"), 0.5);
    EXPECT_EQ(readNumber("5,"), 5);
    EXPECT_EQ(readNumber("  007 "), 7);
    EXPECT_EQ(readNumber("1,2,3"), kNoNumber);
    EXPECT_EQ(writeNumber(1234.5678, 3), "1.234,568");
    // The dropped 6 rounds up, the carry runs through all six nines, and the new digit brings a
    // group separator with it.
    EXPECT_EQ(writeNumber(999.9996, 3), "1.000,000");
    // Rounding must happen once, from the full value: going through 58.875,365 first would end in
    // ,37.
    EXPECT_EQ(writeNumber(58875.3645, 2), "58.875,36");
    // 0.125 is exact in binary and so a true tie, which goes away from zero; rounding half to even
    // would give 0,12.
    EXPECT_EQ(writeNumber(0.125, 2), "0,13");
    EXPECT_EQ(sumNumbers({"0,617", "39.250,243"}, 3), "39.250,860");
    EXPECT_EQ(plainNumber("39.250,243"), "39250.243");
    EXPECT_EQ(plainNumber(",5"), "0.5");
    // Leading zeros and a decimal sign with nothing after it carry no value, so both go.
    EXPECT_EQ(plainNumber("007,"), "7");
    EXPECT_EQ(spreadsheetFormat("39.250,243"), "#,##0.000");
    EXPECT_EQ(spreadsheetFormat("1000"), "#,##0");
}

// The form a spreadsheet (and JSON) reads in any locale keeps every digit of the shown text,
// beyond what a double holds, in any regional settings; only what carries no value goes.
TEST(NumberText, PlainFormKeepsEveryDigit)
{
    struct Case {
        std::string_view text;
        std::string_view plain;
    };
    const Case cases[] = {
        {"159.759.368.526.934,37", "159759368526934.37"},
        {"1.000", "1000"},
        {"0,000", "0.000"},
        {"617,00", "617.00"},
        {"0", "0"},
        {"000", "0"},
        {"007", "7"},
        {"0,5", "0.5"},
        {",5", "0.5"},
        {"00,50", "0.50"},
        {"5,", "5"},
        {"1.0.00,", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plainNumber(c.text), c.plain);
    }
    // Fields not named here keep their defaults, so only the two signs change places.
    const NumberFormat english{.decimalSign = '.', .groupSeparator = ','};
    EXPECT_EQ(plainNumber("39,250.243", english), "39250.243");
}

// A spreadsheet shows the value with the decimals the window shows, grouped.
TEST(NumberText, SpreadsheetFormatKeepsTheShownDecimals)
{
    EXPECT_EQ(spreadsheetFormat("0,617"), "#,##0.000");
    EXPECT_EQ(spreadsheetFormat("58.875,36"), "#,##0.00");
    EXPECT_EQ(spreadsheetFormat("2,5"), "#,##0.0");
    EXPECT_EQ(spreadsheetFormat("250"), "#,##0");
    // What counts is the digits after the decimal sign, not the sign itself, so this text gets no
    // decimals.
    EXPECT_EQ(spreadsheetFormat("5,"), "#,##0");
    const NumberFormat english{.decimalSign = '.', .groupSeparator = ','};
    EXPECT_EQ(spreadsheetFormat("39,250.243", english), "#,##0.000");
}

TEST(NumberText, SumsShownTextsExactly)
{
    // The expected result when a text does not have exactly the asked number of decimals or is not
    // a plain unsigned number.
    const std::optional<std::string> kNoSum;
    struct Case {
        std::string name;
        std::vector<std::string_view> texts;
        int decimals;
        std::optional<std::string> sum;
    };
    // The fourth sum is 3 × 999.999.999.999.999,999 = 2.999.999.999.999.999,997, and 1,003 more
    // makes 3.000.000.000.000.001,000. Twelve times 9,000 is 108,000, two digits wider than any
    // text added, so the result cannot be sized by the widest text alone.
    const Case cases[] = {
        {"nothing adds up to zero", {}, 3, "0,000"},
        {"a carry into a new group", {"999,999", "0,001"}, 3, "1.000,000"},
        {"tenths, which binary fractions cannot hold", {"0,1", "0,2"}, 1, "0,3"},
        // Added as doubles and rounded, these come to ...934,38.
        {"the last digit of a large sum",
         {"91.670.563.181.357,27", "68.088.805.345.577,10"},
         2,
         "159.759.368.526.934,37"},
        {"four totals just under the result limit",
         {"999.999.999.999.999,999", "999.999.999.999.999,999", "999.999.999.999.999,999", "1,003"},
         3,
         "3.000.000.000.000.001,000"},
        {"many numbers carry past the widest of them", std::vector<std::string_view>(12, "9,000"),
         3, "108,000"},
        {"leading zeros", {"007", "0.001"}, 0, "8"},
        {"whole numbers", {"1.000", "24"}, 0, "1.024"},
        {"too few decimals", {"0,61"}, 3, kNoSum},
        {"too many decimals", {"0,6170"}, 3, kNoSum},
        {"a separator after the decimal sign", {"0,6.17"}, 3, kNoSum},
        {"a sign", {"-0,617"}, 3, kNoSum},
        {"an empty text", {""}, 3, kNoSum},
        {"blanks", {" 0,617"}, 3, kNoSum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sumNumbers(c.texts, c.decimals), c.sum);
    }
    const NumberFormat english{.decimalSign = '.', .groupSeparator = ','};
    EXPECT_EQ(sumNumbers({"1,234.50", "0.50"}, 2, english), "1,235.00");
}

TEST(NumberText, ReadsTurkishNumberTexts)
{
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    // 9007199254740993 is 2^53 + 1, midway between two doubles, and goes to the even one. The two
    // ends of the range differ: a text too small for a double reads as zero, one too large gives
    // no number rather than infinity. Separators may stand anywhere before the decimal sign but
    // not after it.
    const Case cases[] = {
        {"0", 0.0},
        {"0,1", 0.1},
        {"1.000", 1000},
        {"1..0.0,5", 100.5}, // separators are skipped wherever they stand
        {".5", 5},
        {"5.", 5},
        {"1.,5", 1.5},
        {"12 ", 12},
        {"\t3\t", 3},
        {"000000000000000000000000000000000000000000000000000000000000000000000001", 1},
        {"0,1000000000000000055511151231257827021181583404541015625000000000000000", 0.1},
        {"9007199254740993", 9007199254740992.0},  // halfway: the nearest even double
        {"0," + std::string(400, '0') + "1", 0.0}, // below the smallest double: zero
        {"1" + std::string(308, '0'), 1e308},
        // no number
        {"", kNoNumber},
        {"   ", kNoNumber},
        {",", kNoNumber},
        {".", kNoNumber},
        {"1,2,3", kNoNumber},
        {"1,2.3", kNoNumber}, // a group separator after the decimal sign
        {"abc", kNoNumber},
        {"12a", kNoNumber},
        {"1 2", kNoNumber},
        {"-5", kNoNumber},
        {"+5", kNoNumber},
        {"1e3", kNoNumber},
        {"0x10", kNoNumber},
        {"inf", kNoNumber},
        {"nan", kNoNumber},
        {"٣", kNoNumber},                         // digits of other scripts
        {"1" + std::string(309, '0'), kNoNumber}, // overflows a double
    };
    for (const Case& c : cases) {
        // Some texts run to hundreds of digits, so the trace is cut at 40 bytes; the quotes make
        // blanks and an empty text visible.
        SCOPED_TRACE("\"" + c.text.substr(0, 40) + "\"");
        // The values are compared without tolerance, so a result one step away from the nearest
        // double fails.
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}

TEST(NumberText, WritesRoundedGroupedTexts)
{
    struct Case {
        double value;
        int decimals;
        std::optional<std::string> text;
    };
    // For the case a hair below the tie, floor(v + 0.5) would give 1, because that addition itself
    // rounds up to 1; the writer must decide from the value's own digits. The sign depends on the
    // rounded text, so -0.0001 with three decimals loses it. Infinity, NaN and a number of
    // decimals below 0 or above kMaxDecimals give no text.
    const Case cases[] = {
        {0, 3, "0,000"},
        {0.5, 3, "0,500"},
        {39250.24335, 3, "39.250,243"},
        {0.6174856215, 3, "0,617"},
        {999999.9996, 3, "1.000.000,000"}, // rounding carries across two groups
        {100, 3, "100,000"},
        {1000, 3, "1.000,000"},
        {123456789012345.6, 3, "123.456.789.012.345,594"}, // the double's own digits
        {2.675, 2, "2,67"},                                // the double lies below 2,675
        {0.0625, 3, "0,063"},                              // exact tie: away from zero
        {0.125, 2, "0,13"},
        {-0.125, 2, "-0,13"},
        {1.5, 0, "2"},
        {0.5 + 0x1p-52, 0, "1"},
        {0.5 - 0x1p-54, 0, "0"}, // a hair below the tie
        {1.0000000000000002, 15, "1,000000000000000"},
        {2.5, 0, "3"},
        {1234, 0, "1.234"},
        {-1234.5, 3, "-1.234,500"},
        {-0.0001, 3, "0,000"}, // never "-0,000"
        {-0.0, 2, "0,00"},
        {std::numeric_limits<double>::infinity(), 3, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), 3, std::nullopt},
        {1, -1, std::nullopt},
        {1, kMaxDecimals + 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(writeNumber(c.value, c.decimals), c.text);
    }
    // 1e308 has 309 digits before the decimal sign, which take 102 separators, and the 4 are the
    // comma and three decimals.
    EXPECT_EQ(writeNumber(1e308, 3)->size(), 309 + 102 + 4) << "the largest double fits";
}

// Rounds the exact decimal expansion of the double (std::to_chars prints every digit of it
// with enough precision) half away from zero: slow, and plainly right.
std::string referenceFixed(double value, int decimals)
{
    // Room for the longest case: 309 integer digits, the point and 1100 decimals make 1410
    // characters. The smallest double needs 1074 decimals, so 1100 leave nothing cut off.
    std::vector<char> buf(1500);
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                   std::chars_format::fixed, 1100)
                         .ptr;
    std::string exact(buf.data(), end);
    const std::size_t point = exact.find('.');
    // The digits without the point, so that a carry can run from the decimals into the integer
    // part.
    std::string kept =
        exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
    // Since the expansion is exact, the first dropped digit settles the rounding: 5 or more means
    // at least half. 2.675 is stored as 2.67499..., so with two decimals the dropped digit is 4
    // and the text stays 2,67.
    if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        // Trailing nines turn to zeros and the digit before them grows by one. If all were nines,
        // a 1 goes in front: 999.9996 with three decimals keeps 999999, which becomes 1000000.
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    // Counted from the end, so a digit gained by the carry falls to the integer part.
    std::string integer = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three: in 1000 that
        // is before the second digit.
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped += '.';
        grouped += integer[i];
    }
    // Looks at the digits after rounding, so a negative value that shows as zero gets no minus.
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string text = (value < 0 && !zero ? "-" : "") + grouped;
    if (decimals > 0)
        text += "," + kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    return text;
}

TEST(NumberText, WritingAgreesWithTheExactDecimalExpansion)
{
    // The fixed seed makes a failing value come up again on the next run.
    std::mt19937_64 random(20261213);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes across the whole range the program shows, and beyond.
        const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 140) - 70);
        values.push_back(magnitude * std::uniform_real_distribution<double>(1, 2)(random));
        // Exact halves and their neighbours: k / 2^n.
        const double half =
            std::ldexp(static_cast<double>(random() % 100000), -static_cast<int>(random() % 24));
        values.push_back(half);
        // One step to either side of a possible tie, where the rounding has to change direction.
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(std::nextafter(half, 1e300));
        // Decimal texts: 2,675 and its kin lie a hair off their half.
        values.push_back(static_cast<double>(random() % 10000000) / 1000.0);
    }
    values.push_back(1e300);
    values.push_back(5e-324);
    // Exact in binary: with two decimals it is a tie and ends in ,88, with none the carry runs
    // through all fifteen nines.
    values.push_back(999999999999999.875);
    for (double v : values)
        for (int decimals : {0, 2, 3, 7, 19, 20}) {
            const std::optional<std::string> written = writeNumber(v, decimals);
            // ASSERT stops at the first mismatch instead of reporting thousands, and keeps the
            // next line from reading an empty optional.
            ASSERT_TRUE(written);
            ASSERT_EQ(*written, referenceFixed(v, decimals)) << v << " with " << decimals;
            ASSERT_EQ(writeNumber(-v, decimals), referenceFixed(-v, decimals)) << -v;
        }
}

TEST(NumberText, OtherRegionalSettings)
{
    const NumberFormat english{.decimalSign = '.',
                               .groupSeparator = ',',
                               .groupSize = 3,
                               .leadingZero = false,
                               .negative = NegativeForm::Parentheses};
    EXPECT_EQ(readNumber("1,234.5", english), 1234.5);
    EXPECT_EQ(readNumber("1.2.3", english), kNoNumber);
    EXPECT_EQ(writeNumber(-0.5, 3, english), "(.500)");
    EXPECT_EQ(writeNumber(1234567.5, 1, english), "1,234,567.5");

    // A group size of 0 turns grouping off; the decimal sign is still the default comma.
    const NumberFormat ungrouped{.groupSize = 0, .negative = NegativeForm::TrailingSpaceMinus};
    EXPECT_EQ(writeNumber(-1234567.5, 1, ungrouped), "1234567,5 -");
    // Groups are counted from the right, so the odd digit of 1234567 stands alone in front.
    const NumberFormat pairs{
        .groupSeparator = ' ', .groupSize = 2, .negative = NegativeForm::LeadingMinusSpace};
    EXPECT_EQ(writeNumber(-1234567, 0, pairs), "- 1 23 45 67");
    const NumberFormat trailing{.negative = NegativeForm::TrailingMinus};
    EXPECT_EQ(writeNumber(-1, 0, trailing), "1-");
}

TEST(NumberText, WrittenTextsReadBackToTheValueTheyShow)
{
    for (double v : {0.0, 0.0005, 0.6174856215, 19.6374, 39250.24335, 1e6 / 3, 987654321.98765,
                     999999999999999.0}) {
        const std::optional<std::string> written = writeNumber(v, 3);
        ASSERT_TRUE(written) << v;
        const std::string& text = *written;
        const std::optional<double> back = readNumber(text);
        ASSERT_TRUE(back) << text;
        // The value read back may be another double than v, but it must show the same text.
        EXPECT_EQ(writeNumber(*back, 3), text);
        // Writing moves the value by at most half a unit of the third decimal; the part that grows
        // with v allows for the rounding of the doubles.
        EXPECT_LE(std::fabs(*back - v), 0.0005 + 1e-9 * v) << text;
    }
}

TEST(NumberText, DoesNotDependOnTheProcessLocale)
{
    // The test run compiles tr_TR.UTF-8 for us (LOCPATH); others may be installed.
    const char* const commaLocales[] = {"tr_TR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
    const char* chosen = nullptr;
    // Copied into a string, because later setlocale calls may overwrite the text the returned
    // pointer leads to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null and changes nothing for a locale that is not installed. One that is
    // installed but has no decimal comma stays set until the next try.
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
            chosen = name;
            break;
        }
    if (!chosen) {
        // GTEST_SKIP leaves the test, so the locale is restored before it.
        std::setlocale(LC_ALL, before.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(readNumber("1.234,568"), 1234.568);
    EXPECT_EQ(readNumber("12.5"), 125);
    EXPECT_EQ(writeNumber(39250.24335, 3), "39.250,243");
    EXPECT_EQ(writeNumber(58875.3645, 2), "58.875,36");
    EXPECT_EQ(writeNumber(1e20, 3)->substr(0, 8), "100.000."); // the long path too
    EXPECT_EQ(readNumber("0," + std::string(30, '0') + "1"), 1e-31);
    // The locale belongs to the process, and tests that run later would inherit it. The checks
    // above are EXPECTs, so a failed one still gets here.
    std::setlocale(LC_ALL, before.c_str());
}

} // namespace
} // namespace agirlik
