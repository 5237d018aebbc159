#include "quote_lines.h"

#include "worked_examples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace agirlik {
namespace {

using examples::kExampleA, examples::kExampleB, examples::kExampleC, examples::kExampleD;

// Renders the whole quote, the grand total included, so one comparison covers lines, order and
// sum.
std::string quoteText(const QuoteLines& quote) { return makeQuote(quote.lines()).text; }

// Joins the examples' lines in the order named, without a grand total; a quote of two or more
// lines needs that appended, a single line has none.
std::string lines(std::initializer_list<std::string_view> names)
{
    std::string text;
    for (std::string_view name : names)
        text += examples::example(name).quoteLine;
    return text;
}

TEST(QuoteLines, AddsInOrderAndTellsWhereABarAlreadyStands)
{
    QuoteLines quote;
    EXPECT_EQ(quote.add(kExampleA).line, 0u);
    EXPECT_EQ(quote.add(kExampleD).line, 1u);

    // The same bar again, from the same texts: not added, its line named.
    EXPECT_EQ(quote.lineOf(kExampleA), 0u);
    EXPECT_FALSE(quote.lineOf(kExampleB));
    const QuoteLines::Added again = quote.add(kExampleA);
    EXPECT_FALSE(again.added);
    EXPECT_EQ(again.line, 0u);

    const QuoteLines::Added third = quote.add(kExampleB);
    EXPECT_TRUE(third.added);
    EXPECT_EQ(third.line, 2u);
    EXPECT_EQ(quoteText(quote), lines({"A", "D", "B"}) + examples::grandTotal("A D B"));

    // The same texts on another shape are another bar.
    Calculation squareFromA = kExampleA;
    squareFromA.shape = Shape::Square;
    EXPECT_TRUE(quote.add(squareFromA).added);
}

// The rule that keeps a second press from doubling a line: a bar is the panel's shape and the
// texts it read. Each other input (grade, size, length, unit, count, blade, price) makes
// another line; the same texts again do not. A text is compared as typed, not as the number
// it reads: "01000" is not "1000". The rule is there for a key pressed twice on a panel left
// as it was; a bar typed again in another form is typed on purpose, as a removed line brought
// back is, and its line reads otherwise too ("01000 mm × 1 adet"), so the quote never shows
// two lines alike (the window tests' quote of a thousand lines is made so, by counts "1",
// "01", "001" ...).
TEST(QuoteLines, AnotherInputMakesANewLineTheSameInputsDoNot)
{
    struct Case {
        const char* name;
        void (*change)(Calculation&);
        bool newLine;
    };
    const Case cases[] = {
        {"the same inputs again", [](Calculation&) {}, false},
        {"another grade", [](Calculation& c) { c.texts.material = 1; }, true},
        {"another size", [](Calculation& c) { c.texts.size = "20"; }, true},
        {"another length", [](Calculation& c) { c.texts.length = "2000"; }, true},
        {"another unit", [](Calculation& c) { c.texts.unit = 1; }, true},
        {"another count of the same bar", [](Calculation& c) { c.texts.count = "2"; }, true},
        {"another blade", [](Calculation& c) { c.texts.blade = 0; }, true},
        {"another price", [](Calculation& c) { c.texts.price = "1001"; }, true},
        {"another shape", [](Calculation& c) { c.shape = Shape::Hexagon; }, true},
        {"the length written with a leading zero", [](Calculation& c) { c.texts.length = "01000"; },
         true},
        {"results of their own, the same texts", [](Calculation& c) { c.results.total = "1,000"; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuoteLines quote;
        quote.add(kExampleD);
        quote.add(kExampleA);
        quote.add(kExampleB);
        Calculation other = kExampleA;
        c.change(other);
        const QuoteLines::Added where = quote.add(other);
        EXPECT_EQ(where.added, c.newLine);
        EXPECT_EQ(where.line, c.newLine ? 3u : 1u);
        EXPECT_EQ(quote.size(), c.newLine ? 4u : 3u);
    }
}

TEST(QuoteLines, RemovedLinesComeBackToTheirPlacesLastFirst)
{
    QuoteLines quote;
    for (const Calculation& c : {kExampleA, kExampleD, kExampleB})
        quote.add(c);

    ASSERT_TRUE(quote.remove(1));
    EXPECT_EQ(quoteText(quote), lines({"A", "B"}) + examples::grandTotal("A B"));
    ASSERT_TRUE(quote.remove(0));
    EXPECT_EQ(quoteText(quote), lines({"B"}));

    // Where a line comes back is known before it does (the window's table makes room there).
    EXPECT_EQ(quote.nextUndo(), (QuoteLines::Undo{0, true}));
    EXPECT_EQ(quote.undo(), (QuoteLines::Undo{0, true}));
    EXPECT_EQ(quote.nextUndo(), (QuoteLines::Undo{1, true}));
    EXPECT_EQ(quote.undo(), (QuoteLines::Undo{1, true}));
    EXPECT_EQ(quoteText(quote), lines({"A", "D", "B"}) + examples::grandTotal("A D B"));
    EXPECT_FALSE(quote.nextUndo());
    EXPECT_FALSE(quote.undo());
    EXPECT_FALSE(quote.remove(3));

    // A line added since stays where it was added.
    quote.remove(1);
    quote.add(kExampleC);
    EXPECT_EQ(quote.nextUndo(), (QuoteLines::Undo{1, true}));
    EXPECT_EQ(quote.undo(), (QuoteLines::Undo{1, true}));
    EXPECT_EQ(quoteText(quote), lines({"A", "D", "B", "C"}) + examples::grandTotal("A D B C"));
}

// A line changed in place: its own place, the grand total after it, a bar another line holds
// refused; undo takes the change back in the line's place even after the line has moved, and
// a removal and a change come back in the order they were made.
TEST(QuoteLines, AChangeInPlaceIsTakenBackAsARemovalIs)
{
    const Calculation a20 = examples::calculation("A20");
    QuoteLines quote;
    for (const Calculation& c : {kExampleA, kExampleD, kExampleB})
        quote.add(c);
    quote.markCopied();

    ASSERT_TRUE(quote.change(0, a20));
    EXPECT_TRUE(quote.hasUncopied());
    EXPECT_EQ(quoteText(quote), lines({"A20", "D", "B"}) + examples::grandTotal("A20 D B"));
    EXPECT_FALSE(quote.change(1, kExampleB)) << "the bar of line 3";
    EXPECT_FALSE(quote.change(0, a20)) << "what the line holds already";
    EXPECT_FALSE(quote.change(3, kExampleC));

    EXPECT_EQ(quote.move(0, +1), 1u);
    ASSERT_TRUE(quote.remove(2));
    EXPECT_EQ(quote.undo(), (QuoteLines::Undo{2, true}));
    EXPECT_EQ(quote.nextUndo(), (QuoteLines::Undo{1, false}));
    EXPECT_EQ(quote.undo(), (QuoteLines::Undo{1, false}));
    EXPECT_EQ(quoteText(quote), lines({"D", "A", "B"}) + examples::grandTotal("A D B"));
    EXPECT_FALSE(quote.undo());
}

TEST(QuoteLines, MovesALineOneStepWithinTheQuote)
{
    QuoteLines quote;
    for (const Calculation& c : {kExampleA, kExampleD, kExampleB})
        quote.add(c);
    EXPECT_EQ(quote.move(2, -1), 1u);
    // The total is looked up under the same names whatever the order, since moving a line changes
    // no sum.
    EXPECT_EQ(quoteText(quote), lines({"A", "B", "D"}) + examples::grandTotal("A D B"));
    EXPECT_EQ(quote.move(0, +1), 1u);
    EXPECT_EQ(quoteText(quote), lines({"B", "A", "D"}) + examples::grandTotal("A D B"));

    struct Case {
        const char* name;
        std::size_t line;
        int by;
    };
    // Three lines have the places 0 to 2. All four moves start or end outside them, the last at 1
    // + 2 = 3, and must leave the quote as it was.
    for (const Case& c : {Case{"first line up", 0, -1}, Case{"last line down", 2, +1},
                          Case{"beyond the quote", 3, -1}, Case{"two steps", 1, 2}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(quote.move(c.line, c.by));
        EXPECT_EQ(quoteText(quote), lines({"B", "A", "D"}) + examples::grandTotal("A D B"));
    }
}

TEST(QuoteLines, UncopiedUntilACopyTakesEveryChange)
{
    QuoteLines quote;
    EXPECT_FALSE(quote.hasUncopied());
    quote.add(kExampleA);
    quote.add(kExampleD);
    EXPECT_TRUE(quote.hasUncopied());
    quote.markCopied();
    EXPECT_FALSE(quote.hasUncopied());

    quote.add(kExampleA); // already there: nothing changed
    EXPECT_FALSE(quote.hasUncopied());

    const auto changes = {+[](QuoteLines& q) { q.move(0, +1); },
                          +[](QuoteLines& q) { q.remove(0); }, +[](QuoteLines& q) { q.undo(); },
                          +[](QuoteLines& q) { q.add(kExampleC); }};
    for (const auto change : changes) {
        change(quote);
        EXPECT_TRUE(quote.hasUncopied());
        quote.markCopied();
    }

    // Nothing left to lose: a cleared quote, or one whose every line was removed.
    quote.add(kExampleB);
    quote.clear();
    EXPECT_FALSE(quote.hasUncopied());
    EXPECT_FALSE(quote.undo());
    quote.add(kExampleB);
    quote.remove(0);
    EXPECT_FALSE(quote.hasUncopied());
}

TEST(QuoteLines, GrandTotalOfAThousandLinesToTheLastDigit)
{
    // 500 × example A and 500 × example D: 500 × (0,617 + 39.250,243) kg and
    // 500 × (617,00 + 58.875,36).
    std::vector<Calculation> many;
    // A plain vector, because a QuoteLines would refuse the repeated bars.
    for (int i = 0; i < 500; ++i) {
        many.push_back(kExampleA);
        many.push_back(kExampleD);
    }
    const std::optional<GrandTotal> sum = grandTotal(many);
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->total, "19.625.430,000");
    EXPECT_EQ(sum->cost, "29.746.180,00");
    EXPECT_EQ(grandTotalText(*sum), "Genel toplam: 19.625.430,000 kg, Tutarı 29.746.180,00");

    many.push_back(kExampleC); // no cost: the costs are no longer summed
    // One line without a cost drops the cost from the whole total, while its weight still counts:
    // 19.625.430,000 + 29,593 = 19.625.459,593.
    EXPECT_EQ(grandTotalText(*grandTotal(many)), "Genel toplam: 19.625.459,593 kg");
    EXPECT_FALSE(grandTotal({}));
}

TEST(QuoteLines, ALineInTheQuoteWindowsColumns)
{
    struct Case {
        const char* name;
        Calculation calculation;
        std::vector<std::string> texts; // shape and size, grade, length × count, blade
    };
    const Case cases[] = {
        {"a flat bar",
         kExampleB,
         {"Lama 50 × 10 mm", "Demir Alaşımları", "2,5 m × 2 adet", "27 x 0.9 mm"}},
        {"whole bars", kExampleC, {"Yuvarlak 20 mm", "Demir Alaşımları", "2 boy", ""}},
        {"another grade", examples::calculation("E"), {"Altıgen 20 mm", "1.2080", "1 boy", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuoteLineView view = quoteLineView(c.calculation);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ((std::vector{view.shapeAndSize, view.grade, view.lengthAndCount, view.blade}),
                  c.texts);
        EXPECT_EQ(view.results, c.calculation.results);
    }
}

} // namespace
} // namespace agirlik
