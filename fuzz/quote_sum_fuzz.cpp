// Fuzzes the digit-by-digit sums of the quote: sumNumbers over any list of number texts, the
// grand total of a quote of any number of lines, and the exact decimal's difference, order,
// product by a rate and rounding, against exact integer arithmetic. The
// numbers are made as whole counts of their last decimal (a value's text is written here from
// its integer, not by the core), so every expected sum is exact; long runs of one number and
// numbers of all nines reach the carries past the widest figure.

#include "decimal.h"
#include "fuzz_checks.h"
#include "number_text.h"
#include "quote.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using namespace agirlik;
using agirlik::fuzz::check;

namespace {

using Exact = unsigned __int128;

// The regional settings the sums are tried in: the window's Turkish ones first.
const std::array<NumberFormat, 4> kFormats{{
    {},
    {.decimalSign = '.', .groupSeparator = ','},
    {.decimalSign = ',', .groupSeparator = '.', .groupSize = 0},
    {.decimalSign = ',', .groupSeparator = ' ', .groupSize = 2, .leadingZero = false},
}};

std::string digitsOf(Exact value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// A count of the last decimal written as the window writes a number: the integer part grouped
// from the right, the decimal sign, exactly `decimals` decimals.
std::string textOf(Exact units, int decimals, const NumberFormat& format)
{
    std::string digits = digitsOf(units);
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    const std::string integer =
        digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    const std::string fraction = digits.substr(integer.size());
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        const std::size_t left = integer.size() - i;
        if (i > 0 && format.groupSize > 0 && left % static_cast<std::size_t>(format.groupSize) == 0)
            text += format.groupSeparator;
        text += integer[i];
    }
    if (text == "0" && !format.leadingZero && decimals > 0)
        text.clear();
    if (decimals > 0)
        text += format.decimalSign + fraction;
    return text;
}

Exact power10(int exponent)
{
    Exact value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

// A number of at most 18 digits: all nines of some width (the carry), a small one, zero, or any.
Exact numberFrom(FuzzedDataProvider& fuzz)
{
    const int width = fuzz.ConsumeIntegralInRange<int>(1, 18);
    switch (fuzz.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return power10(width) - 1;
    case 1: return fuzz.ConsumeIntegralInRange<std::uint64_t>(0, 999);
    case 2: return 0;
    default: return fuzz.ConsumeIntegralInRange<std::uint64_t>(0, 999'999'999'999'999'999ULL);
    }
}

// Numbers, some repeated many times in a row, as a long quote repeats its bars.
std::vector<Exact> numbersFrom(FuzzedDataProvider& fuzz)
{
    std::vector<Exact> numbers;
    const int runs = fuzz.ConsumeIntegralInRange<int>(0, 24);
    for (int run = 0; run < runs && fuzz.remaining_bytes() > 0; ++run) {
        const Exact number = numberFrom(fuzz);
        const int times = fuzz.ConsumeBool() ? 1 : fuzz.ConsumeIntegralInRange<int>(2, 1200);
        numbers.insert(numbers.end(), static_cast<std::size_t>(times), number);
    }
    return numbers;
}

void checkSum(FuzzedDataProvider& fuzz)
{
    const NumberFormat& format = kFormats[fuzz.ConsumeIntegralInRange<std::size_t>(0, 3)];
    const int decimals = fuzz.ConsumeIntegralInRange<int>(0, 4);
    const std::vector<Exact> numbers = numbersFrom(fuzz);
    std::vector<std::string> texts;
    Exact exact = 0;
    for (Exact number : numbers) {
        texts.push_back(textOf(number, decimals, format));
        exact += number;
    }
    // One text spoilt where it cannot be read as a sum's term: the whole sum is refused.
    const bool spoil = !texts.empty() && fuzz.ConsumeIntegralInRange<int>(0, 7) == 0;
    if (spoil) {
        std::string& text = texts[fuzz.ConsumeIntegralInRange<std::size_t>(0, texts.size() - 1)];
        switch (fuzz.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: text.insert(text.begin(), '-'); break;
        case 1: text += decimals > 0 ? '0' : format.decimalSign; break;
        case 2: text = decimals > 0 ? text.substr(0, text.size() - 1) : std::string(); break;
        default: text.insert(text.begin(), format.groupSeparator); break;
        }
    }
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const std::optional<std::string> sum = sumNumbers(views, decimals, format);
    if (spoil) {
        check(!sum, "a sum of a malformed text", sum.value_or(""));
        return;
    }
    const std::string expected = textOf(exact, decimals, format);
    check(sum == expected, "the sum is not the exact sum",
          sum.value_or("none") + " != " + expected);
}

// A quote's grand total: the totals always, the costs only when every line has one.
void checkGrandTotal(FuzzedDataProvider& fuzz)
{
    const std::vector<Exact> totals = numbersFrom(fuzz);
    std::vector<Calculation> lines;
    Exact total = 0;
    Exact cost = 0;
    bool everyCost = true;
    for (Exact number : totals) {
        Calculation line;
        line.results.total = textOf(number, 3, {});
        total += number;
        if (fuzz.ConsumeIntegralInRange<int>(0, 15) == 0) {
            everyCost = false;
        } else {
            const Exact price = number / 7; // a cost of its own, of any size
            line.results.cost = textOf(price, 2, {});
            cost += price;
        }
        lines.push_back(std::move(line));
    }
    const std::optional<GrandTotal> sum = grandTotal(lines);
    if (lines.empty()) {
        check(!sum, "a grand total of no line");
        return;
    }
    check(sum.has_value(), "no grand total of well-formed lines");
    check(sum->total == textOf(total, 3, {}), "the grand total is not the exact sum", sum->total);
    check(sum->cost.has_value() == everyCost, "a cost total beside a line without a cost");
    if (sum->cost)
        check(*sum->cost == textOf(cost, 2, {}), "the cost total is not the exact sum", *sum->cost);
}

// The difference of two figures, their order, a figure times a rate in hundredths of a percent
// and its rounding back to the figure's decimals, an exact half away from zero: what the KDV,
// the kilograms left of a weight and the weight search rest on.
void checkDecimal(FuzzedDataProvider& fuzz)
{
    const NumberFormat& format = kFormats[fuzz.ConsumeIntegralInRange<std::size_t>(0, 3)];
    const int decimals = fuzz.ConsumeIntegralInRange<int>(0, 4);
    const Exact a = numberFrom(fuzz);
    const Exact b = numberFrom(fuzz);
    const std::optional<Decimal> x =
        Decimal::readShown(textOf(a, decimals, format), decimals, format);
    const std::optional<Decimal> y =
        Decimal::readShown(textOf(b, decimals, format), decimals, format);
    check(x && y, "a figure is not read");

    const Decimal difference = *x - *y;
    const std::string magnitude = textOf(a >= b ? a - b : b - a, decimals, format);
    const std::string expected = (a < b ? "-" : "") + magnitude;
    check(difference.text(format) == expected, "the difference is not the exact difference",
          difference.text(format) + " != " + expected);
    check((*x < *y) == (a < b) && (*x == *y) == (a == b), "the order is not the numbers' order");
    check(difference + *y == *x, "a difference added back is not the number");

    const auto rate = fuzz.ConsumeIntegralInRange<unsigned>(0, 10000);
    // a × rate has decimals + 4 decimals; rounded back to `decimals`, the four dropped digits
    // are 5000 or more for a round up.
    const Exact product = a * rate;
    const Exact rounded = product / 10000 + (product % 10000 >= 5000 ? 1 : 0);
    const Decimal got = (*x * Decimal::units(rate, 4)).rounded(decimals);
    check(got.text(format) == textOf(rounded, decimals, format),
          "a rate's product is not rounded exactly", got.text(format));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider fuzz(data, size);
    switch (fuzz.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: checkSum(fuzz); break;
    case 1: checkGrandTotal(fuzz); break;
    default: checkDecimal(fuzz); break;
    }
    return 0;
}
