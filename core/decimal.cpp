/*
 * Does exact decimal arithmetic on strings of digits, with the number of decimals and the sign
 * kept beside them. The readers and the arithmetic build every result in one normal form: no
 * leading zeros, "0" for zero, and no minus on a zero. Comparison, the zero test and the writers
 * rely on that form, so any new way to build a value has to end in it too. Addition and comparison
 * first widen both operands to the same number of decimals and then treat the digits as whole
 * numbers; multiplication needs no such step.
 */
#include "decimal.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace agirlik {
namespace {

// Digit strings are written most significant first, as a number is read; the arithmetic below
// walks them from the right, as on paper.

int digitAt(std::string_view digits, std::size_t fromRight)
{
    // A place past the left end counts as 0, so operands of different lengths need no padding.
    return fromRight < digits.size() ? digits[digits.size() - 1 - fromRight] - '0' : 0;
}

void stripLeadingZeros(std::string& digits)
{
    // An all-zero string keeps its last zero. An empty one also ends up as "0", through the check
    // below.
    const std::size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() - 1 : first);
    if (digits.empty())
        digits = "0";
}

// Magnitudes without leading zeros compare by their length first.
std::strong_ordering compareMagnitudes(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return a.size() <=> b.size();
    // At equal length the characters' order is the numbers' order, since '0' to '9' ascend.
    return a.compare(b) <=> 0;
}

std::string addMagnitudes(std::string_view a, std::string_view b)
{
    // One place more than the longer operand takes the last carry, as in 999 + 1; when it stays 0
    // it is stripped below.
    const std::size_t width = std::max(a.size(), b.size()) + 1;
    std::string sum(width, '0');
    int carry = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const int place = digitAt(a, i) + digitAt(b, i) + carry;
        sum[width - 1 - i] = static_cast<char>('0' + place % 10);
        carry = place / 10;
    }
    stripLeadingZeros(sum);
    return sum;
}

// Only for a >= b.
std::string subtractMagnitudes(std::string_view a, std::string_view b)
{
    std::string difference(a.size(), '0');
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // For 100 - 1 the places give -1, -1 and 0, written as 9, 9 and 0 with a borrow passed on
        // twice, then stripped to "99". With a < b the last borrow would be lost, hence the
        // precondition.
        int place = digitAt(a, i) - digitAt(b, i) - borrow;
        borrow = place < 0 ? 1 : 0;
        difference[a.size() - 1 - i] = static_cast<char>('0' + place + borrow * 10);
    }
    stripLeadingZeros(difference);
    return difference;
}

// Sums the digit products by place first and carries afterwards. 25 × 4 gathers 20, 8 and 0 from
// the right, and the carries turn them into "100". A product has at most as many digits as both
// operands together, so no carry is left over.
std::string multiplyMagnitudes(std::string_view a, std::string_view b)
{
    // Each place gathers at most 9 × 9 × (the shorter length) before its carry moves on.
    std::vector<unsigned long long> places(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            places[i + j] += static_cast<unsigned long long>(digitAt(a, i) * digitAt(b, j));
    std::string product(places.size(), '0');
    unsigned long long carry = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const unsigned long long place = places[i] + carry;
        product[places.size() - 1 - i] = static_cast<char>('0' + place % 10);
        carry = place / 10;
    }
    stripLeadingZeros(product);
    return product;
}

// The digits of `magnitude`, which has `decimals` decimals, with `wanted` decimals instead
// (wanted >= decimals): zeros appended.
std::string widened(const std::string& magnitude, int decimals, int wanted)
{
    // Zero stays a single "0": "000" would defeat both the comparison by length and the zero test.
    if (magnitude == "0")
        return magnitude;
    return magnitude + std::string(static_cast<std::size_t>(wanted - decimals), '0');
}

// What stands before and after a negative number's digits.
struct SignAround {
    std::string_view before;
    std::string_view after;
};

// The returned views point at string literals, so they stay valid after the call.
constexpr SignAround signAround(NegativeForm form)
{
    switch (form) {
    case NegativeForm::Parentheses: return {"(", ")"};
    case NegativeForm::LeadingMinus: return {"-", ""};
    case NegativeForm::LeadingMinusSpace: return {"- ", ""};
    case NegativeForm::TrailingMinus: return {"", "-"};
    case NegativeForm::TrailingSpaceMinus: return {"", " -"};
    }
    return {"-", ""};
}

} // namespace

Decimal Decimal::units(std::uint64_t units, int decimals, bool negative)
{
    // The largest 64-bit value has 20 digits, so the conversion can't run out of room.
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), units);
    Decimal value;
    value.m_digits.assign(digits, written.ptr);
    value.m_decimals = std::max(decimals, 0);
    value.m_negative = negative && units != 0;
    return value;
}

std::optional<Decimal> Decimal::read(std::string_view text, const NumberFormat& format)
{
    Decimal value;
    // A new value holds "0"; without clearing it, a text with no digits would pass the emptiness
    // check below as zero.
    value.m_digits.clear();
    bool inFraction = false;
    for (char c : trimBlanks(text)) {
        if (isDigit(c)) {
            value.m_digits += c;
            if (inFraction)
                ++value.m_decimals;
        } else if (c == format.decimalSign && !inFraction) {
            inFraction = true;
        } else if (c != format.groupSeparator || inFraction) {
            return std::nullopt;
        }
    }
    if (value.m_digits.empty())
        return std::nullopt;
    // Only the digits change, not the count of decimals: "0,05" gathers "005" with 2 decimals and
    // becomes "5" with 2, still five hundredths.
    stripLeadingZeros(value.m_digits);
    return value;
}

std::optional<Decimal> Decimal::readShown(std::string_view text, int decimals,
                                          const NumberFormat& format)
{
    if (decimals < 0)
        return std::nullopt;
    Decimal value;
    value.m_digits.clear();
    int fraction = -1; // digits after the decimal sign; -1 before it
    for (char c : text) {
        if (isDigit(c)) {
            value.m_digits += c;
            if (fraction >= 0)
                ++fraction;
        } else if (c == format.decimalSign && fraction < 0 && decimals > 0) {
            // With `decimals` 0 a decimal sign isn't taken here, so "12," is refused even though
            // it has no decimals, unlike in read().
            fraction = 0;
        } else if (c != format.groupSeparator || fraction >= 0 || value.m_digits.empty()) {
            return std::nullopt;
        }
    }
    // A missing decimal sign counts as no decimals, which suits only a figure of 0 decimals.
    if (value.m_digits.empty() || std::max(fraction, 0) != decimals)
        return std::nullopt;
    stripLeadingZeros(value.m_digits);
    value.m_decimals = decimals;
    return value;
}

std::optional<Decimal> Decimal::readPlain(std::string_view text)
{
    Decimal value;
    value.m_digits.clear();
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    bool inFraction = false;
    for (char c : text) {
        if (isDigit(c)) {
            value.m_digits += c;
            if (inFraction)
                ++value.m_decimals;
        } else if (c == '.' && !inFraction) {
            // Digits may be missing on one side of the point: ".5" and "5." are both read, "."
            // alone is not.
            inFraction = true;
        } else {
            return std::nullopt;
        }
    }
    if (value.m_digits.empty())
        return std::nullopt;
    stripLeadingZeros(value.m_digits);
    // Has to follow the stripping, because the zero test knows only "0"; "-0.00" becomes a zero
    // without a sign.
    value.m_negative = negative && !value.isZero();
    return value;
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    Decimal sum;
    sum.m_decimals = std::max(a.m_decimals, b.m_decimals);
    const std::string x = widened(a.m_digits, a.m_decimals, sum.m_decimals);
    const std::string y = widened(b.m_digits, b.m_decimals, sum.m_decimals);
    // Equal signs add the magnitudes; otherwise the smaller is taken from the larger, whose sign
    // wins. 1,5 + -2,25 widens to 150 and 225, and 225 - 150 under the minus gives -0,75.
    if (a.m_negative == b.m_negative) {
        sum.m_digits = addMagnitudes(x, y);
        sum.m_negative = a.m_negative;
    } else if (compareMagnitudes(x, y) >= 0) {
        sum.m_digits = subtractMagnitudes(x, y);
        sum.m_negative = a.m_negative;
    } else {
        sum.m_digits = subtractMagnitudes(y, x);
        sum.m_negative = b.m_negative;
    }
    // Opposite values cancel to zero, which must not keep the sign of either.
    sum.m_negative = sum.m_negative && !sum.isZero();
    return sum;
}

Decimal Decimal::operator-() const
{
    Decimal negated = *this;
    negated.m_negative = !m_negative && !isZero();
    return negated;
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }

Decimal operator*(const Decimal& a, const Decimal& b)
{
    Decimal product;
    product.m_digits = multiplyMagnitudes(a.m_digits, b.m_digits);
    // The digits multiply as whole numbers and the scales add: 0,5 × 0,5 is 25 with 2 decimals.
    product.m_decimals = a.m_decimals + b.m_decimals;
    product.m_negative = a.m_negative != b.m_negative && !product.isZero();
    return product;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    // Deciding by sign alone is right only because a zero carries no minus.
    if (a.m_negative != b.m_negative)
        return a.m_negative ? std::strong_ordering::less : std::strong_ordering::greater;
    const int decimals = std::max(a.m_decimals, b.m_decimals);
    const std::strong_ordering magnitudes = compareMagnitudes(
        widened(a.m_digits, a.m_decimals, decimals), widened(b.m_digits, b.m_decimals, decimals));
    // Between two negatives the larger magnitude is the smaller value, so comparing 0 with the
    // result turns the order round.
    return a.m_negative ? 0 <=> magnitudes : magnitudes;
}

Decimal Decimal::rounded(int decimals) const
{
    decimals = std::max(decimals, 0);
    Decimal result = *this;
    result.m_decimals = decimals;
    if (decimals >= m_decimals) {
        result.m_digits = widened(m_digits, m_decimals, decimals);
        return result;
    }
    const auto dropped = static_cast<std::size_t>(m_decimals - decimals);
    if (m_digits.size() < dropped) {
        // Every digit kept is zero, and the first dropped one is a leading zero: below a half.
        result.m_digits = "0";
    } else {
        // The first dropped digit alone decides, since the tail reaches a half exactly when that
        // digit is 5 or more.
        const bool up = m_digits[m_digits.size() - dropped] >= '5';
        result.m_digits = m_digits.substr(0, m_digits.size() - dropped);
        // Every digit may be dropped: 0,5 rounded to 0 decimals keeps none, starts from "0" and
        // goes up to "1".
        if (result.m_digits.empty())
            result.m_digits = "0";
        // The carry may lengthen the number: 9,995 to 2 decimals keeps "999" and becomes "1000",
        // that is 10,00.
        if (up)
            result.m_digits = addMagnitudes(result.m_digits, "1");
    }
    result.m_negative = m_negative && !result.isZero();
    return result;
}

Decimal Decimal::trimmed() const
{
    Decimal result = *this;
    // Zeros of the whole part stay, because the loop ends with the decimals: 100 is left as it is.
    while (result.m_decimals > 0 && result.m_digits.size() > 1 && result.m_digits.back() == '0') {
        result.m_digits.pop_back();
        --result.m_decimals;
    }
    // A zero's single digit stops the loop at once, so its decimals are cleared here.
    if (result.isZero())
        result.m_decimals = 0;
    return result;
}

std::optional<std::int64_t> Decimal::wholeNumber() const
{
    const Decimal whole = trimmed();
    // Any 18 digits fit in 64 bits with either sign, so neither the conversion nor the negation
    // can overflow.
    if (whole.m_decimals != 0 || whole.m_digits.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(whole.m_digits.data(), whole.m_digits.data() + whole.m_digits.size(), value);
    return whole.m_negative ? -value : value;
}

std::string Decimal::wholeDigits() const
{
    const auto decimals = static_cast<std::size_t>(m_decimals);
    if (m_digits.size() <= decimals)
        return "0";
    return m_digits.substr(0, m_digits.size() - decimals);
}

std::string Decimal::fractionDigits() const
{
    const auto decimals = static_cast<std::size_t>(m_decimals);
    if (m_digits.size() >= decimals)
        return m_digits.substr(m_digits.size() - decimals);
    // Puts back the zeros the stored digits lack: "5" with 2 decimals gives "05".
    return std::string(decimals - m_digits.size(), '0') + m_digits;
}

std::string Decimal::text(const NumberFormat& format) const
{
    // The digits with at least one before the decimals, split there.
    const auto places = static_cast<std::size_t>(m_decimals);
    std::string padded;
    std::string_view digits = m_digits;
    if (digits.size() <= places) {
        // "5" with 2 decimals is padded to "005", which splits into "0" and "05". The view taken
        // next points into this string, so it has to live as long as the view.
        padded.assign(places + 1 - digits.size(), '0').append(m_digits);
        digits = padded;
    }
    std::string_view integer = digits.substr(0, digits.size() - places);
    const std::string_view fraction = digits.substr(digits.size() - places);
    // The zero is dropped only when decimals follow, so a plain 0 still shows a digit.
    if (integer == "0" && !format.leadingZero && !fraction.empty())
        integer = {};

    const std::size_t groupSize =
        format.groupSize > 0 ? static_cast<std::size_t>(format.groupSize) : 0;
    // Subtracting 1 keeps a separator from standing in front: with groups of 3, six digits get one
    // separator and seven get two. The emptiness check keeps that subtraction from wrapping round.
    const std::size_t separators =
        groupSize > 0 && !integer.empty() ? (integer.size() - 1) / groupSize : 0;
    std::string text;
    text.reserve(integer.size() + separators + 1 + fraction.size() + 3);
    const auto [before, after] = m_negative ? signAround(format.negative) : SignAround{};
    text.append(before);
    // Digits before the first separator, then a separator before each further group.
    std::size_t head = separators > 0 ? integer.size() - separators * groupSize : integer.size();
    text.append(integer.substr(0, head));
    // The head leaves a multiple of the group size, so each step takes a full group: "1234567" is
    // cut into 1, 234 and 567.
    for (; head < integer.size(); head += groupSize)
        text.append(1, format.groupSeparator).append(integer.substr(head, groupSize));
    if (!fraction.empty())
        text.append(1, format.decimalSign).append(fraction);
    text.append(after);
    return text;
}

std::string Decimal::plain() const
{
    std::string text = m_negative ? "-" : "";
    text += wholeDigits();
    if (m_decimals > 0)
        text.append(1, '.').append(fractionDigits());
    return text;
}

} // namespace agirlik
