#include "weight_to_length.h"

#include "decimal.h"
#include "quote.h"
#include "words.h"

#include <algorithm>
#include <charconv>

namespace agirlik {
namespace {

constexpr std::string_view kNoWeight = "Lütfen istenen ağırlığı giriniz!";
constexpr std::string_view kNotAWeight = "Lütfen geçerli bir ağırlık giriniz!";
constexpr std::string_view kNotAboveZero = "Lütfen sıfırdan büyük bir ağırlık giriniz!";
constexpr std::string_view kTooLittle = "İstenen ağırlık çok az: ";
constexpr std::string_view kCountOfBars =
    "Birim BOY iken adet hep 1'dir; kaç boy gerektiğini Uzunluk bulur.";

// The largest length in steps, or count, an answer may be: 15 digits, which a double holds
// exactly and the boxes show whole.
constexpr long long kMaxSteps = 999'999'999'999'999;

// A kilogram weight wanted must be below this; as hesapla, no result reaches it.
const Decimal kTooLarge = Decimal::units(1'000'000'000'000'000, 0);

// The question put to hesapla: the panel's texts with so many steps, or pieces, in the box
// sought; the figure compared is the Miktarı for a length, the Toplam for a count.
class Question {
public:
    Question(Shape shape, const PanelTexts& texts, Sought sought, const NumberFormat& format)
        : m_shape(shape), m_texts(texts), m_sought(sought), m_format(format)
    {
    }

    std::string text(long long steps) const
    {
        return m_sought == Sought::Length ? lengthText(m_texts.unit, steps, m_format)
                                          : lengthText(kUnitMM, steps, m_format);
    }

    PanelTexts texts(long long steps) const
    {
        PanelTexts texts = m_texts;
        (m_sought == Sought::Length ? texts.length : texts.count) = text(steps);
        return texts;
    }

    Outcome ask(long long steps) const { return hesapla(m_shape, texts(steps), m_format); }

    // The figure compared, or nothing where hesapla gives no clean result (too large).
    std::optional<Decimal> figure(long long steps) const
    {
        const Outcome outcome = ask(steps);
        if (!outcome.results || outcome.warning)
            return std::nullopt;
        return exact(m_sought == Sought::Length ? outcome.results->weight : outcome.results->total);
    }

    Decimal exact(std::string_view shown) const { return *Decimal::read(shown, m_format); }

    // The largest steps in [low, high] for which `holds` is true of the figure, `holds` being
    // true at low and, as the figure grows with the steps, true up to a point and false after.
    template <typename Holds>
    long long last(long long low, long long high, Holds holds) const
    {
        while (low < high) {
            const long long middle = low + (high - low + 1) / 2;
            const std::optional<Decimal> f = figure(middle);
            if (f && holds(*f))
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }

private:
    Shape m_shape;
    PanelTexts m_texts;
    Sought m_sought;
    NumberFormat m_format;
};

WeightOutcome problem(std::string_view text) { return {std::nullopt, std::string(text)}; }

} // namespace

std::string answerSentence(const WeightAnswer& answer, const NumberFormat& format)
{
    const Calculation shown{Shape::Round, answer.texts, answer.results};
    std::string sentence = quoteLineView(shown, format).lengthAndCount + ": ";
    appendResultsSentence(sentence, answer.results, kKilogramWord);
    if (answer.sought == Sought::Count)
        sentence.append(", kalan ").append(answer.left).append(" ").append(kKilogramWord);
    return sentence;
}

std::string lengthText(UnitIndex unit, long long steps, const NumberFormat& format)
{
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), steps);
    std::string text(digits, written.ptr);
    // Metres are written to the millimetre: three decimals, always.
    if (unit == 2) {
        if (text.size() < 4)
            text.insert(0, 4 - text.size(), '0');
        text.insert(text.size() - 3, 1, format.decimalSign);
    }
    return text;
}

WeightOutcome fromWeight(Shape shape, const PanelTexts& texts, Sought sought,
                         std::string_view wanted, const NumberFormat& format)
{
    const std::string_view typed = trimBlanks(wanted);
    if (typed.empty())
        return problem(kNoWeight);
    const std::optional<Decimal> weight = Decimal::read(typed, format);
    if (!weight)
        return problem(kNotAWeight);
    if (weight->isZero())
        return problem(kNotAboveZero);
    if (*weight >= kTooLarge)
        return problem(kTooLargeText);
    if (sought == Sought::Count && texts.unit == kUnitBoy)
        return problem(kCountOfBars);

    const Question question(shape, texts, sought, format);
    // The panel's own inputs first, as F1 would find them, with one step in the box sought.
    const Outcome one = question.ask(1);
    if (one.warning)
        return problem(one.warning->text);

    const auto atMost = [&weight](const Decimal& f) { return f <= *weight; };
    long long steps = question.last(0, kMaxSteps, atMost);
    if (steps == kMaxSteps)
        return problem(kTooLargeText);
    if (sought == Sought::Length) {
        // Between the last figure at or below the weight and the first above it, the closer;
        // of two as close, the shorter, which is the first length to show the lower figure.
        const Decimal below = *question.figure(steps);
        const std::optional<Decimal> above = question.figure(steps + 1);
        if (above && *above + below < *weight + *weight)
            ++steps;
        else if (!below.isZero())
            steps = question.last(0, steps, [&below](const Decimal& f) { return f < below; }) + 1;
        else
            steps = 0;
    }
    if (steps == 0) {
        const Calculation first{shape, question.texts(1), *one.results};
        return problem(
            std::string(kTooLittle) + quoteLineView(first, format).lengthAndCount + " bile " +
            (sought == Sought::Length ? one.results->weight : one.results->total) + " kg.");
    }

    WeightAnswer answer;
    answer.sought = sought;
    answer.text = question.text(steps);
    answer.texts = question.texts(steps);
    answer.results = *question.ask(steps).results;
    if (sought == Sought::Count)
        // As many decimals as the weight was typed with, and at least a figure's three.
        answer.left = (*weight - question.exact(answer.results.total))
                          .rounded(std::max(3, weight->decimals()))
                          .text(format);
    return {answer, {}};
}

} // namespace agirlik
