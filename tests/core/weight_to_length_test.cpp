/*
 * These tests put a panel's texts and a wanted weight to fromWeight and check the length or count
 * it answers, or the message it gives instead. The first tests use fixed panels and exact texts.
 * The last two draw panels from a fixed seed and judge each answer by recalculating the panel with
 * hesapla at the answer and at the values beside it. Weights are compared there as whole grams
 * read from the shown texts, so no floating point tolerance is needed.
 */
#include "weight_to_length.h"

#include "catalogues.h"
#include "seeded_draw.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace agirlik {

// An answer, as a failed check prints it.
void PrintTo(const WeightAnswer& a, std::ostream* out)
{
    *out << answerSentence(a) << " (" << a.text << ")";
}

namespace {

using examples::example;
using examples::fromWeightExample;
using examples::WorkedExample;

TEST(FromWeight, answers_the_worked_examples_typed_by_hand)
{
    for (const char* name : {"A length", "A length tie", "A length past tie", "A count", "B length",
                             "C length", "D count"}) {
        SCOPED_TRACE(name);
        const examples::FromWeightExample e = fromWeightExample(name);
        const WeightOutcome out = fromWeight(e.panel->shape, e.panel->texts, e.sought, e.wanted);
        // An example without an answer must bring its message instead. The continue keeps the
        // lines below from reading an empty answer.
        if (!e.answer) {
            EXPECT_FALSE(out.answer.has_value());
            EXPECT_EQ(out.problem, e.problem);
            continue;
        }
        ASSERT_TRUE(out.answer.has_value()) << out.problem;
        EXPECT_EQ(*out.answer, *e.answer);
        EXPECT_EQ(answerSentence(*out.answer), e.line);
    }
}

// The panel after the answer shows what the box promised: the answer is hesapla's own.
TEST(FromWeight, the_panel_given_the_answer_shows_the_promised_results)
{
    const WorkedExample& a = example("A");
    for (Sought sought : {Sought::Length, Sought::Count}) {
        const WeightOutcome out = fromWeight(a.shape, a.texts, sought, "12,345");
        ASSERT_TRUE(out.answer.has_value()) << out.problem;
        // The answer carries a whole set of panel texts, not just the number found, so it can go
        // back into hesapla as it stands.
        const Outcome panel = hesapla(a.shape, out.answer->texts);
        ASSERT_TRUE(panel.results.has_value());
        EXPECT_FALSE(panel.warning.has_value());
        EXPECT_EQ(*panel.results, out.answer->results);
    }
}

TEST(FromWeight, names_what_is_wrong_and_answers_nothing)
{
    // Each changed copy has a single text spoilt, so the message expected for it can come from
    // that text alone.
    const PanelTexts a = example("A").texts;
    PanelTexts noSize = a;
    noSize.size.clear();
    PanelTexts noLength = a;
    noLength.length.clear();
    PanelTexts noCount = a;
    noCount.count.clear();
    PanelTexts badPrice = a;
    badPrice.price = ",";
    PanelTexts flatNoThickness = example("B").texts;
    flatNoThickness.thickness.clear();
    PanelTexts bars = example("C").texts;
    struct Case {
        const char* name;
        Shape shape;
        PanelTexts texts;
        Sought sought;
        std::string wanted;
        std::string problem;
    };
    // The two "less than" cases follow different rules. A length goes to the nearest weight:
    // 0,0003 kg is 0,0003 away from nothing but 0,0007 away from the 0,001 kg of one millimetre,
    // so there is no answer. A count must fit within the weight: 0,6 kg is close to the 0,617 kg
    // of one piece but still below it, so it is refused too.
    const std::vector<Case> cases{
        {"no weight", Shape::Round, a, Sought::Length, "", "Lütfen istenen ağırlığı giriniz!"},
        {"blanks only", Shape::Round, a, Sought::Count, "  ", "Lütfen istenen ağırlığı giriniz!"},
        {"two commas", Shape::Round, a, Sought::Length, "1,2,3",
         "Lütfen geçerli bir ağırlık giriniz!"},
        {"a lone comma", Shape::Round, a, Sought::Count, ",",
         "Lütfen geçerli bir ağırlık giriniz!"},
        {"a minus", Shape::Round, a, Sought::Length, "-5", "Lütfen geçerli bir ağırlık giriniz!"},
        {"zero", Shape::Round, a, Sought::Length, "0",
         "Lütfen sıfırdan büyük bir ağırlık giriniz!"},
        {"zero with decimals", Shape::Round, a, Sought::Count, "0,000",
         "Lütfen sıfırdan büyük bir ağırlık giriniz!"},
        {"too large a weight", Shape::Round, a, Sought::Length, "1000000000000000",
         "Sonuç çok büyük, lütfen değerleri kontrol ediniz!"},
        {"the panel's size missing", Shape::Round, noSize, Sought::Length, "100",
         "Lütfen yuvarlak değerini giriniz!"},
        {"the flat bar's thickness missing", Shape::Flat, flatNoThickness, Sought::Count, "100",
         "Lütfen kalınlık değerini giriniz!"},
        {"the length missing for a count", Shape::Round, noLength, Sought::Count, "100",
         "Lütfen miktarı giriniz!"},
        {"the count missing for a length", Shape::Round, noCount, Sought::Length, "100",
         "Lütfen adedi giriniz!"},
        {"a price that is no number", Shape::Round, badPrice, Sought::Length, "100",
         "Lütfen geçerli bir fiyat giriniz!"},
        {"less than one millimetre", Shape::Round, a, Sought::Length, "0,0003",
         "İstenen ağırlık çok az: 1 mm × 1 adet bile 0,001 kg."},
        {"less than one piece", Shape::Round, a, Sought::Count, "0,6",
         "İstenen ağırlık çok az: 1000 mm × 1 adet bile 0,617 kg."},
        {"a count of whole bars", Shape::Round, bars, Sought::Count, "100",
         "Birim BOY iken adet hep 1'dir; kaç boy gerektiğini Uzunluk bulur."},
        {"an answer too large to show", Shape::Round,
         [&a] {
             // The panel is built in place from a copy, so the other cases keep their size. A bar
             // this thin would need a length too large to show to reach 100000 kg.
             PanelTexts thin = a;
             thin.size = "0,001";
             return thin;
         }(),
         Sought::Length, "100000", "Sonuç çok büyük, lütfen değerleri kontrol ediniz!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WeightOutcome out = fromWeight(c.shape, c.texts, c.sought, c.wanted);
        // A refusal must leave the answer empty as well as give the message, since callers can
        // tell the two outcomes apart by the answer.
        EXPECT_FALSE(out.answer.has_value());
        EXPECT_EQ(out.problem, c.problem);
    }
}

TEST(FromWeight, a_weight_of_groups_and_blanks_reads_as_the_boxes_read)
{
    // The dot groups thousands and is no decimal mark, so " 1.000 " with its blanks must give the
    // same answer as "1000", a thousand kilograms and not one.
    const WorkedExample& a = example("A");
    const WeightOutcome grouped = fromWeight(a.shape, a.texts, Sought::Count, " 1.000 ");
    const WeightOutcome plain = fromWeight(a.shape, a.texts, Sought::Count, "1000");
    ASSERT_TRUE(grouped.answer && plain.answer);
    EXPECT_EQ(*grouped.answer, *plain.answer);
}

TEST(FromWeight, metres_are_written_to_the_millimetre)
{
    struct Case {
        UnitIndex unit;
        long long steps;
        const char* text;
    };
    // Only unit 2 divides its steps by 1000, with three decimals kept: 5 steps give "0,005" and
    // 2000 give "2,000". The other units write the steps as a whole number.
    for (const Case& c : {Case{0, 162198, "162198"}, Case{1, 7, "7"}, Case{2, 6369, "6,369"},
                          Case{2, 5, "0,005"}, Case{2, 2000, "2,000"}, Case{3, 7, "7"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lengthText(c.unit, c.steps), c.text);
    }
}

// The rules as properties, over seeded panels of every shape, unit, blade and grade.

// A shown kilogram text ("1.234,567") or a weight of at most three decimals, in grams.
std::int64_t grams(std::string_view text)
{
    // Group dots are dropped with everything else that is no digit or comma, so "1.234,567" gives
    // 1234567. A minus would be dropped too, so the text must not be negative.
    std::string digits;
    std::size_t decimals = 0;
    bool after = false;
    for (char c : text) {
        if (c == ',')
            after = true;
        else if (c >= '0' && c <= '9') {
            digits += c;
            decimals += after ? 1 : 0;
        }
    }
    // Missing decimals are filled with zeros: "0,6" has one, becomes "0600" and reads as 600
    // grams. A text with four decimals would come out ten times too large, as nothing is cut off.
    for (; decimals < 3; ++decimals)
        digits += '0';
    return std::stoll(digits);
}

// The reverse of grams for amounts that are not negative, written without group dots: 1234567
// gives "1234,567".
std::string gramsText(std::int64_t g)
{
    std::string text = std::to_string(g);
    // Four digits leave one before the comma: 7 becomes "0007" and then "0,007".
    if (text.size() < 4)
        text.insert(0, 4 - text.size(), '0');
    text.insert(text.size() - 3, ",");
    return text;
}

// The steps of a length text: "6,369" m are 6369 steps of a millimetre.
long long steps(std::string_view text)
{
    // The comma is simply removed, which is right only because lengthText writes metres with
    // exactly three decimals; "6,3" would read as 63 steps.
    std::string digits;
    for (char c : text)
        if (c != ',')
            digits += c;
    return std::stoll(digits);
}

// One drawn case: a panel and the weight asked of it, in kilograms with three decimals so that
// grams reads it back exactly.
struct Seeded {
    Shape shape;
    PanelTexts texts;
    std::string wanted;
};

// The generator is shared by all cases of a test, so a draw added, removed or moved here changes
// every case after it.
Seeded seeded(std::mt19937_64& random)
{
    SeededDraw draw{random};
    const auto pick = [&draw](long long low, long long high) { return draw.pick(low, high); };
    const auto decimal = [&draw](long long low, long long high) { return draw.decimal(low, high); };
    Seeded s;
    s.shape = kShapes[static_cast<std::size_t>(pick(0, 3))];
    s.texts.material = static_cast<MaterialIndex>(pick(0, kMaterials.size() - 1));
    s.texts.unit = static_cast<UnitIndex>(pick(0, kUnits.size() - 1));
    s.texts.blade = static_cast<BladeIndex>(pick(0, kBlades.size() - 1));
    // The ranges for size, thickness and length start at 1, so no drawn panel is refused for a
    // zero there. The thickness is filled for every shape, flat or not.
    s.texts.size = decimal(1, 400);
    s.texts.thickness = decimal(1, 100);
    s.texts.length = decimal(1, s.texts.unit == 0 ? 6000 : 60);
    // With the unit BOY the count has to be 1, so no other count is drawn for it.
    s.texts.count = s.texts.unit == kUnitBoy ? "1" : std::to_string(pick(1, 40));
    s.texts.price = pick(0, 1) == 0 ? std::string() : decimal(0, 500);
    // From a gram to a thousand tonnes, evenly over the orders of magnitude.
    const double magnitude = std::uniform_real_distribution<double>(0, 12)(random);
    // The exponent is at least 0, so the weight is at least one gram and never the refused zero.
    s.wanted = gramsText(static_cast<std::int64_t>(std::pow(10.0, magnitude)));
    return s;
}

// Recalculates the panel with n in the sought field, n being steps for a length and pieces for a
// count. Nothing comes back when hesapla gives no results or adds a warning, so callers must allow
// for a neighbour that cannot be calculated.
std::optional<PanelResults> resultsWith(const Seeded& s, Sought sought, long long n)
{
    // A count is written by lengthText as well, with the millimetre unit, because that gives a
    // plain whole number.
    PanelTexts texts = s.texts;
    (sought == Sought::Length ? texts.length : texts.count) =
        lengthText(sought == Sought::Length ? texts.unit : kUnitMM, n);
    const Outcome out = hesapla(s.shape, texts);
    if (!out.results || out.warning)
        return std::nullopt;
    return out.results;
}

constexpr int kCases = 3000;

TEST(FromWeight, the_count_is_the_most_pieces_whose_toplam_fits_the_weight)
{
    std::mt19937_64 random(39);
    int answered = 0;
    for (int i = 0; i < kCases; ++i) {
        const Seeded s = seeded(random);
        // Counts are not answered for BOY, where the count stays 1, so these cases would only give
        // that refusal.
        if (s.texts.unit == kUnitBoy)
            continue;
        SCOPED_TRACE(testing::Message() << "case " << i << ": panel " << panelNumber(s.shape)
                                        << " size " << s.texts.size << " length " << s.texts.length
                                        << " unit " << s.texts.unit << " wanted " << s.wanted);
        const WeightOutcome out = fromWeight(s.shape, s.texts, Sought::Count, s.wanted);
        const std::int64_t wanted = grams(s.wanted);
        if (!out.answer) {
            // Only when a single piece is already more.
            const std::optional<PanelResults> one = resultsWith(s, Sought::Count, 1);
            // One piece must be calculable and too heavy. A refusal for some other reason fails
            // here.
            ASSERT_TRUE(one.has_value()) << out.problem;
            EXPECT_GT(grams(one->total), wanted) << out.problem;
            continue;
        }
        ++answered;
        const long long n = std::stoll(out.answer->text);
        const std::optional<PanelResults> next = resultsWith(s, Sought::Count, n + 1);
        EXPECT_EQ(out.answer->results, resultsWith(s, Sought::Count, n));
        EXPECT_LE(grams(out.answer->results.total), wanted);
        // One piece more may not be calculable; then only the fit of the answer itself is checked.
        if (next) {
            EXPECT_GT(grams(next->total), wanted);
        }
        // The rest is counted in shown grams: 1,000 kg wanted and a total of 0,617 must leave
        // 0,383.
        EXPECT_EQ(grams(out.answer->left), wanted - grams(out.answer->results.total));
    }
    // Without this the test could pass with nearly every case refused. More than 750 of the 3000
    // must be answered, and the skipped BOY cases count against that.
    EXPECT_GT(answered, kCases / 4);
}

TEST(FromWeight, no_neighbouring_length_is_closer_and_of_two_as_close_the_shorter)
{
    std::mt19937_64 random(3939);
    int answered = 0;
    for (int i = 0; i < kCases; ++i) {
        const Seeded s = seeded(random);
        SCOPED_TRACE(testing::Message() << "case " << i << ": panel " << panelNumber(s.shape)
                                        << " size " << s.texts.size << " count " << s.texts.count
                                        << " unit " << s.texts.unit << " wanted " << s.wanted);
        const WeightOutcome out = fromWeight(s.shape, s.texts, Sought::Length, s.wanted);
        const std::int64_t wanted = grams(s.wanted);
        // How far the shown weight at n steps is from the wanted one, in grams. It reads the
        // weight and not the total, which is what the count is measured by.
        const auto distance = [&](long long n) -> std::optional<std::int64_t> {
            const std::optional<PanelResults> r = resultsWith(s, Sought::Length, n);
            if (!r)
                return std::nullopt;
            return std::abs(grams(r->weight) - wanted);
        };
        if (!out.answer) {
            // Only when no length at all is closer than none.
            ASSERT_TRUE(distance(1).has_value()) << out.problem;
            // No length at all is as far off as the whole wanted weight. With 5 grams wanted and
            // 10 for one step both are 5 away, and the tie goes to no answer.
            EXPECT_GE(*distance(1), wanted) << out.problem;
            continue;
        }
        ++answered;
        const long long n = steps(out.answer->text);
        EXPECT_EQ(out.answer->results, resultsWith(s, Sought::Length, n));
        const std::int64_t here = *distance(n);
        // Strictly closer than one step shorter, but below only as close as one step longer: with
        // 10 grams wanted and neighbours of 8 and 12, the 8 is the answer. Where rounding shows
        // the same weight for several lengths, this also asks for the shortest of them.
        EXPECT_LT(here, *distance(n - 1)) << "a shorter length is as close";
        if (const std::optional<std::int64_t> longer = distance(n + 1)) {
            EXPECT_LE(here, *longer) << "a longer length is closer";
        }
    }
    EXPECT_GT(answered, kCases / 4);
}

} // namespace
} // namespace agirlik
