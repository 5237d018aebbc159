#include "weight_to_length.h"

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

// A kilogram weight wanted, read below this; as hesapla, no result reaches it.
constexpr double kTooLarge = 1e15;

// Non-negative decimals as their digits at one fixed number of decimals, without leading
// zeros ("0" for zero), so that they compare, add and subtract as whole numbers do: exactly.
class Exact {
public:
    // From a plain number text ("123.45", plainNumber's form) of at most `decimals` decimals.
    Exact(std::string_view plain, int decimals)
    {
        const std::size_t point = std::min(plain.find('.'), plain.size());
        m_digits.assign(plain.substr(0, point));
        const std::string_view fraction =
            point < plain.size() ? plain.substr(point + 1) : std::string_view{};
        m_digits.append(fraction);
        m_digits.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        strip();
    }

    bool isZero() const { return m_digits == "0"; }

    friend int compare(const Exact& a, const Exact& b)
    {
        if (a.m_digits.size() != b.m_digits.size())
            return a.m_digits.size() < b.m_digits.size() ? -1 : 1;
        return a.m_digits.compare(b.m_digits) < 0 ? -1 : (a.m_digits == b.m_digits ? 0 : 1);
    }

    friend Exact operator+(const Exact& a, const Exact& b) { return combine(a, b, +1); }
    // Only for a >= b.
    friend Exact operator-(const Exact& a, const Exact& b) { return combine(a, b, -1); }

    // The number text with `decimals` decimals, grouped, in the format's signs.
    std::string text(int decimals, const NumberFormat& format) const
    {
        std::string digits = m_digits;
        const auto places = static_cast<std::size_t>(decimals);
        if (digits.size() <= places)
            digits.insert(0, places + 1 - digits.size(), '0');
        std::string plain = digits.substr(0, digits.size() - places);
        if (places > 0)
            plain.append(1, format.decimalSign).append(digits.substr(digits.size() - places));
        // A sum of one writes the digits grouped, as every figure of the window is.
        return *sumNumbers({plain}, decimals, format);
    }

private:
    Exact() = default;

    void strip()
    {
        const std::size_t first = m_digits.find_first_not_of('0');
        m_digits.erase(0, first == std::string::npos ? m_digits.size() - 1 : first);
        if (m_digits.empty())
            m_digits = "0";
    }

    // Digit by digit from the right, as on paper.
    static Exact combine(const Exact& a, const Exact& b, int sign)
    {
        Exact out;
        const std::size_t width = std::max(a.m_digits.size(), b.m_digits.size()) + 1;
        out.m_digits.assign(width, '0');
        int carry = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const auto at = [i](const std::string& d) {
                return i < d.size() ? d[d.size() - 1 - i] - '0' : 0;
            };
            int place = at(a.m_digits) + sign * at(b.m_digits) + carry;
            carry = 0;
            if (place < 0) {
                place += 10;
                carry = -1;
            } else if (place > 9) {
                place -= 10;
                carry = 1;
            }
            out.m_digits[width - 1 - i] = static_cast<char>('0' + place);
        }
        out.strip();
        return out;
    }

    std::string m_digits;
};

int fractionDigits(std::string_view plain)
{
    const std::size_t point = plain.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(plain.size() - point - 1);
}

// The question put to hesapla: the panel's texts with so many steps, or pieces, in the box
// sought; the figure compared is the Miktarı for a length, the Toplam for a count.
class Question {
public:
    Question(Shape shape, const PanelTexts& texts, Sought sought, const NumberFormat& format,
             int decimals)
        : m_shape(shape), m_texts(texts), m_sought(sought), m_format(format), m_decimals(decimals)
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
    std::optional<Exact> figure(long long steps) const
    {
        const Outcome outcome = ask(steps);
        if (!outcome.results || outcome.warning)
            return std::nullopt;
        return exact(m_sought == Sought::Length ? outcome.results->weight : outcome.results->total);
    }

    Exact exact(std::string_view shown) const
    {
        return Exact(plainNumber(shown, m_format), m_decimals);
    }

    // The largest steps in [low, high] for which `holds` is true of the figure, `holds` being
    // true at low and, as the figure grows with the steps, true up to a point and false after.
    template <typename Holds>
    long long last(long long low, long long high, Holds holds) const
    {
        while (low < high) {
            const long long middle = low + (high - low + 1) / 2;
            const std::optional<Exact> f = figure(middle);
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
    int m_decimals;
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
    const std::optional<double> value = readNumber(typed, format);
    if (!value)
        return problem(kNotAWeight);
    const std::string plain = plainNumber(typed, format);
    const int decimals = std::max(3, fractionDigits(plain));
    const Exact weight(plain, decimals);
    if (weight.isZero())
        return problem(kNotAboveZero);
    if (*value >= kTooLarge)
        return problem(kTooLargeText);
    if (sought == Sought::Count && texts.unit == kUnitBoy)
        return problem(kCountOfBars);

    const Question question(shape, texts, sought, format, decimals);
    // The panel's own inputs first, as F1 would find them, with one step in the box sought.
    const Outcome one = question.ask(1);
    if (one.warning)
        return problem(one.warning->text);

    const auto atMost = [&weight](const Exact& f) { return compare(f, weight) <= 0; };
    long long steps = question.last(0, kMaxSteps, atMost);
    if (steps == kMaxSteps)
        return problem(kTooLargeText);
    if (sought == Sought::Length) {
        // Between the last figure at or below the weight and the first above it, the closer;
        // of two as close, the shorter, which is the first length to show the lower figure.
        const Exact below = *question.figure(steps);
        const std::optional<Exact> above = question.figure(steps + 1);
        if (above && compare(*above + below, weight + weight) < 0)
            ++steps;
        else if (!below.isZero())
            steps = question.last(0, steps, [&below](const Exact& f) {
                return compare(f, below) < 0;
            }) + 1;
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
        answer.left = (weight - question.exact(answer.results.total)).text(decimals, format);
    return {answer, {}};
}

} // namespace agirlik
