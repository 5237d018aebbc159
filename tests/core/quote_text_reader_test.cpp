#include "quote_text_reader.h"

#include "reopen_test_support.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace agirlik {
namespace {

using examples::calculation;
using examples::example;
using testing::describe;
using testing::replaced;

std::vector<std::string_view> namesOf(std::string_view names)
{
    // Split at the blanks: an example changed in its line has a longer name ("A20 D B").
    std::vector<std::string_view> all;
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t end = std::min(names.find(' ', at), names.size());
        all.push_back(names.substr(at, end - at));
        at = end + 1;
    }
    return all;
}

// F2's text of the worked examples named ("A D B"), as the examples file types its lines and
// grand total, and the calculations it is of.
std::string quoteOf(std::string_view names, std::vector<Calculation>& calculations)
{
    std::string text;
    for (std::string_view name : namesOf(names)) {
        text += example(name).quoteLine;
        calculations.push_back(calculation(name));
    }
    return text + examples::grandTotal(names);
}

// F2's text of the worked examples as the examples file types it, line by line with its grand
// total: every line read back to the example's own inputs and results.
TEST(QuoteText, the_worked_examples_quotes_read_back_to_their_inputs)
{
    for (const auto& [names, unused] : examples::section("grand totals")) {
        SCOPED_TRACE(names);
        std::vector<Calculation> expected;
        const std::string text = quoteOf(names, expected);
        const PastedQuote pasted = readQuoteText(text);
        ASSERT_FALSE(pasted.problem.has_value()) << *pasted.problem;
        EXPECT_EQ(describe(pasted.quote.lines), describe(expected));
        EXPECT_TRUE(pasted.quote.changes.empty());
        EXPECT_TRUE(pasted.quote.refused.empty());
    }
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        SCOPED_TRACE(name);
        const PastedQuote pasted = readQuoteText(example(name).quoteLine);
        ASSERT_FALSE(pasted.problem.has_value()) << *pasted.problem;
        EXPECT_EQ(describe(pasted.quote.lines), describe(std::vector{calculation(name)}));
    }
}

// What the text carries of a panel: whole bars have count 1 and the first blade; a price only
// beside a cost.
Calculation asTheTextCarriesIt(Calculation c)
{
    if (c.texts.unit == kUnitBoy)
        c.texts.blade = kDefaultBlade;
    if (!c.results.cost)
        c.texts.price.clear();
    return c;
}

TEST(QuoteText, seeded_panels_of_every_shape_unit_blade_and_grade_read_back)
{
    const std::vector<Calculation> lines = testing::seededCalculations(4545);
    ASSERT_GT(lines.size(), 2500u);
    const PastedQuote pasted = readQuoteText(makeQuote(lines).text);
    ASSERT_FALSE(pasted.problem.has_value()) << *pasted.problem;
    std::vector<Calculation> expected;
    for (const Calculation& c : lines)
        expected.push_back(asTheTextCarriesIt(c));
    EXPECT_EQ(describe(pasted.quote.lines), describe(expected));
    EXPECT_TRUE(pasted.quote.changes.empty());
    EXPECT_TRUE(pasted.quote.refused.empty());
}

// A box's text may end in its decimal sign ("10," as typed, read as 10): F2 writes it so, and
// the comma before a blank is no separator of the line's parts.
TEST(QuoteText, figures_ending_in_the_decimal_sign_read_back)
{
    struct Case {
        const char* name;
        Shape shape;
        PanelTexts texts;
    };
    const Case cases[]{
        {"a size", Shape::Round, {.size = "10,", .length = "1000", .price = "5", .count = "1"}},
        {"a width and a thickness",
         Shape::Flat,
         {.size = "50,", .thickness = "10,", .length = "2", .price = "", .count = "2"}},
        {"a length of whole bars",
         Shape::Hexagon,
         {.unit = kUnitBoy, .size = "20", .length = "2,", .price = "2", .count = "1"}},
        {"a length and a price",
         Shape::Square,
         {.unit = 2, .size = "100", .length = "250,", .price = "1,", .count = "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = hesapla(c.shape, c.texts);
        ASSERT_TRUE(out.results && !out.warning);
        const Calculation line{c.shape, c.texts, *out.results};
        const PastedQuote pasted = readQuoteText(makeQuote(std::span(&line, 1)).text);
        ASSERT_FALSE(pasted.problem.has_value()) << *pasted.problem;
        EXPECT_EQ(describe(pasted.quote.lines), describe(std::vector{line}));
    }
}

// A mail program's line wrapped at the last blank before `width` columns (counted in bytes).
std::string wrapped(std::string_view text, std::size_t width)
{
    std::string out;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        while (line.size() > width) {
            const std::size_t blank = line.rfind(' ', width);
            out += line.substr(0, blank) + "\n";
            line = line.substr(blank + 1);
        }
        out += line + "\n";
    }
    return out;
}

std::string everyLine(std::string_view text, std::string_view before, std::string_view after)
{
    std::string out;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);)
        out += std::string(before) + line + std::string(after);
    return out;
}

TEST(QuoteText, reads_the_quote_back_from_an_email)
{
    std::vector<Calculation> expected;
    const std::string quote = quoteOf("A D B", expected);
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[]{
        {"Windows line ends", everyLine(quote, "", "\r\n")},
        {"a reply's quotation marks", everyLine(quote, "> ", "\n")},
        {"a reply to a reply", everyLine(quote, ">> ", "\n")},
        {"blanks around and blank lines between", "\n\n" + everyLine(quote, "  \t", "   \n\n")},
        {"wrapped at 72 columns", wrapped(quote, 72)},
        {"wrapped at 40 columns and quoted", everyLine(wrapped(quote, 40), "> ", "\r\n")},
        {"without the last line end", quote.substr(0, quote.size() - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PastedQuote pasted = readQuoteText(c.text);
        ASSERT_FALSE(pasted.problem.has_value()) << *pasted.problem;
        EXPECT_EQ(describe(pasted.quote.lines), describe(expected));
        EXPECT_TRUE(pasted.quote.changes.empty());
    }
}

// A price typed with a point in another program's copy is read as the calculation reads it.
TEST(QuoteText, a_price_with_a_point_is_read_as_the_calculation_reads_it)
{
    const PastedQuote pasted =
        readQuoteText(replaced(example("B").quoteLine, "fiyatı 12,5)", "fiyatı 12.5)"));
    ASSERT_FALSE(pasted.problem.has_value()) << *pasted.problem;
    EXPECT_EQ(describe(pasted.quote.lines), describe(std::vector{calculation("B")}));
}

TEST(QuoteText, a_figure_calculated_anew_is_kept_and_the_difference_named)
{
    const std::string text =
        replaced(example("A").quoteLine + example("D").quoteLine + examples::grandTotal("A D"),
                 "Toplam 0,617 kg", "Toplam 0,620 kg");
    const PastedQuote pasted = readQuoteText(text);
    ASSERT_FALSE(pasted.problem.has_value()) << *pasted.problem;
    EXPECT_EQ(describe(pasted.quote.lines),
              describe(std::vector{calculation("A"), calculation("D")}));
    ASSERT_EQ(pasted.quote.changes.size(), 1u);
    EXPECT_EQ(pasted.quote.changes[0], (FigureChange{1, "Toplam", "0,620", "0,617"}));

    // A grand total that is not the sum of the lines.
    const PastedQuote total = readQuoteText(
        replaced(example("A").quoteLine + example("D").quoteLine + examples::grandTotal("A D"),
                 "Genel toplam: 39.250,860", "Genel toplam: 39.250,861"));
    ASSERT_FALSE(total.problem.has_value()) << *total.problem;
    ASSERT_EQ(total.quote.changes.size(), 1u);
    EXPECT_EQ(changeMessage(total.quote.changes[0]),
              "Genel toplam teklifte 39.250,861 kg, Tutarı 59.492,36, yeniden hesapta 39.250,860 "
              "kg, Tutarı 59.492,36; yenisi alındı.");
}

TEST(QuoteText, a_line_the_panel_would_refuse_is_named_and_the_others_come_back)
{
    struct Case {
        const char* name;
        std::string_view from;
        std::string_view to;
        std::string_view message;
    };
    // Line 2 is example B.
    const Case cases[]{
        {"a width of two decimal signs", "Lama 50 ×", "Lama 5,,0 ×",
         "2. satır: Lütfen geçerli bir genişlik değeri giriniz!"},
        {"a length of letters", "2,5 m", "iki m", "2. satır: Lütfen geçerli bir miktar giriniz!"},
        {"a count of letters", "× 2 adet", "× 2x adet",
         "2. satır: Lütfen geçerli bir adet giriniz!"},
        {"a price of letters", "fiyatı 12,5)", "fiyatı on)",
         "2. satır: Lütfen geçerli bir fiyat giriniz!"},
    };
    const std::string text = example("A").quoteLine + example("B").quoteLine +
                             example("D").quoteLine + examples::grandTotal("A B");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PastedQuote pasted = readQuoteText(replaced(text, c.from, c.to));
        ASSERT_FALSE(pasted.problem.has_value()) << *pasted.problem;
        EXPECT_EQ(describe(pasted.quote.lines),
                  describe(std::vector{calculation("A"), calculation("D")}));
        ASSERT_EQ(pasted.quote.refused.size(), 1u);
        EXPECT_EQ(pasted.quote.refused[0], (RefusedLine{2, std::string(c.message)}));
    }
}

TEST(QuoteText, a_text_that_is_no_quote_is_refused_and_nothing_taken)
{
    const std::string a = example("A").quoteLine;
    const std::string c = example("C").quoteLine;
    struct Case {
        const char* name;
        std::string text;
        std::string_view message;
    };
    const std::string notAQuote = "Yapıştırılan metin bir teklif değil: ";
    const Case cases[]{
        {"nothing", "", "Yapıştırılan metinde teklif yok."},
        {"only blank lines", "\n \r\n\t\n", "Yapıştırılan metinde teklif yok."},
        {"a greeting", "Merhaba,\n" + a,
         "Yapıştırılan metin bir teklif değil: 1. satırı teklif "
         "satırı olarak okunamadı."},
        // Taken for the line wrapped, which then does not read.
        {"a greeting after a line", a + "Saygılarımla\n", "1. satır"},
        {"a grand total alone", "Genel toplam: 0,617 kg\n", "1. satır"},
        {"a grand total between lines", a + examples::grandTotal("A D") + a, "2. satır"},
        {"a shape the program has not", replaced(a, "Yuvarlak", "Boru"), "1. satır"},
        {"a grade the list has not", replaced(a, "Demir Alaşımları", "Bakır"), "1. satır"},
        {"no grade", replaced(a, "Demir Alaşımları, ", ""), "1. satır"},
        {"a unit the list has not", replaced(a, "1000 mm ×", "1000 km ×"), "1. satır"},
        {"a blade the list has not", replaced(a, "27 x 0.9", "28 x 0.9"), "1. satır"},
        {"a cut bar without its blade", replaced(a, ", testere 27 x 0.9 mm", ""), "1. satır"},
        {"whole bars with a count", replaced(c, "2 boy", "2 boy × 3 adet"), "1. satır"},
        {"no unit of the sizes", replaced(a, "10 mm", "10"), "1. satır"},
        {"a result missing", replaced(a, "Firesi 0,001 kg, ", ""), "1. satır"},
        {"a cost without its price", replaced(a, " (kg fiyatı 1000)", ""), "1. satır"},
        {"a price unclosed", replaced(a, "1000)", "1000"), "1. satır"},
        {"a figure with a blank", replaced(a, "Miktarı 0,617 kg", "Miktarı 0, 617 kg"), "1. satır"},
        {"a length after a tab", replaced(a, "1000 mm", "\t1000 mm"), "1. satır"},
        {"the flat bar with one size", replaced(example("B").quoteLine, "50 × 10", "50"),
         "1. satır"},
        {"a line cut short", a.substr(0, a.size() / 2), "1. satır"},
        {"a text of no lines", std::string(1000, 'x'), "1. satır"},
        {"bytes of anything", std::string("\0\xFF\xC3:, ×", 8), "1. satır"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const PastedQuote pasted = readQuoteText(k.text);
        ASSERT_TRUE(pasted.problem.has_value());
        EXPECT_NE(pasted.problem->find(k.message), std::string::npos) << *pasted.problem;
        EXPECT_TRUE(pasted.problem->starts_with(notAQuote) ||
                    *pasted.problem == "Yapıştırılan metinde teklif yok.")
            << *pasted.problem;
        EXPECT_TRUE(pasted.quote.lines.empty());
        EXPECT_TRUE(pasted.quote.refused.empty());
    }
}

TEST(QuoteText, a_text_past_the_limits_is_refused_whole)
{
    const std::string a = example("A").quoteLine;
    std::string many;
    for (std::size_t i = 0; i <= kMaxReopenedLines; ++i)
        many += a;
    const PastedQuote tooMany = readQuoteText(many);
    ASSERT_TRUE(tooMany.problem.has_value());
    EXPECT_EQ(*tooMany.problem, "Yapıştırılan metinde 10000 satırdan fazlası var.");

    const PastedQuote tooLarge = readQuoteText(std::string(kMaxQuoteTextBytes + 1, '\n'));
    ASSERT_TRUE(tooLarge.problem.has_value());
    EXPECT_EQ(*tooLarge.problem,
              "Yapıştırılan metin bir teklif için çok uzun (4194304 bayttan fazla).");

    // At the limit it is read, with its grand total.
    const std::vector<Calculation> most(kMaxReopenedLines, calculation("A"));
    const PastedQuote whole = readQuoteText(makeQuote(most).text);
    ASSERT_FALSE(whole.problem.has_value()) << *whole.problem;
    EXPECT_EQ(whole.quote.lines.size(), kMaxReopenedLines);
    EXPECT_TRUE(whole.quote.changes.empty());
}

// Every prefix of a quote's text: the lines whole so far read, or the text refused; never a
// crash. The one cut that leaves a line of the quote's form is the last line's, right after
// its Toplam: that reads as the line without a price, as F2 writes one.
TEST(QuoteText, a_text_cut_short_at_every_length_is_read_as_far_as_it_is_whole)
{
    const std::string names = "A D B";
    std::vector<Calculation> unused;
    const std::string text = quoteOf(names, unused);
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const std::string_view prefix = std::string_view(text).substr(0, length);
        const PastedQuote pasted = readQuoteText(prefix);
        if (pasted.problem)
            continue;
        ASSERT_FALSE(pasted.quote.lines.empty()) << length;
        for (std::size_t i = 0; i < pasted.quote.lines.size(); ++i) {
            Calculation whole = calculation(namesOf(names)[i]);
            const std::string read = describe(pasted.quote.lines[i]);
            if (read == describe(whole))
                continue;
            ASSERT_EQ(i + 1, pasted.quote.lines.size()) << length;
            whole.texts.price.clear();
            whole.results.cost.reset();
            ASSERT_EQ(read, describe(whole)) << length;
        }
        // A line may end early only where its figures still read whole: a cost cut to fewer
        // decimals is a changed figure, never a silent one.
        for (const FigureChange& change : pasted.quote.changes)
            ASSERT_NE(change.shown, change.now) << length;
    }
}

} // namespace
} // namespace agirlik
