#include "hesapla.h"

#include "coefficients.h"
#include "shapes.h"

#include <array>
#include <cmath>
#include <variant>

namespace agirlik {
namespace {

// A result at or above this is no real order; its text would carry binary noise in the
// integer digits (doubles above it are more than 0,1 apart).
constexpr double kTooLarge = 1e15;

constexpr std::string_view kInvalidPriceText = "Lütfen geçerli bir fiyat giriniz!";

constexpr RequiredBox kLength{Field::Length, "Lütfen miktarı giriniz!",
                              "Lütfen geçerli bir miktar giriniz!"};
constexpr RequiredBox kCount{Field::Count, "Lütfen adedi giriniz!",
                             "Lütfen geçerli bir adet giriniz!"};

// The waste of whole bars, which take no saw cut: zero, as the format writes kilograms
// ("0,000"), without the cost of converting a number.
std::string zeroKilograms(const NumberFormat& format)
{
    const std::size_t lead = format.leadingZero ? 1 : 0;
    std::string text(lead + 4, '0');
    text[lead] = format.decimalSign;
    return text;
}

bool usable(double kilograms) { return std::isfinite(kilograms) && kilograms < kTooLarge; }

Outcome warn(Reason reason, Field field, std::string_view text)
{
    return {std::nullopt, Warning{reason, field, text}};
}

} // namespace

std::string priceAsRead(std::string_view price, const NumberFormat& format)
{
    std::string read(price);
    for (char& c : read)
        if (c == format.groupSeparator)
            c = format.decimalSign;
    return read;
}

namespace {

// What a calculation reads from the size, length and count texts: the two sides of the cross
// section (the size twice but for the flat bar), the length and the count.
struct Measures {
    double a = 0;
    double b = 0;
    double length = 0;
    double count = 0;
};

// The measures, or the warning of the first required text that is empty, else of the first
// that is no number: the texts in the order a user is asked for them (size(s), length, count).
std::variant<Measures, Warning> readMeasures(const ShapeRow& row, const PanelTexts& in,
                                             const NumberFormat& format)
{
    struct Required {
        RequiredBox input;
        std::string_view text;
    };
    const std::array<Required, 4> required{{
        {row.size, in.size},
        {row.thickness, in.thickness},
        {kLength, in.length},
        {kCount, in.count},
    }};
    const auto isChecked = [](const Required& r) { return r.input.field != Field::None; };

    for (const Required& r : required)
        if (isChecked(r) && r.text.empty())
            return Warning{Reason::Empty, r.input.field, r.input.missing};

    std::array<double, 4> values{};
    for (std::size_t i = 0; i < required.size(); ++i) {
        if (!isChecked(required[i]))
            continue;
        const std::optional<double> v = readNumber(required[i].text, format);
        if (!v)
            return Warning{Reason::NotANumber, required[i].input.field, required[i].input.invalid};
        values[i] = *v;
    }
    return Measures{values[0], row.hasThickness() ? values[1] : values[0], values[2], values[3]};
}

struct Kilograms {
    double weight = 0;
    double waste = 0; // of the saw cuts; none for whole bars
};

// Each product is taken left to right, as the formula reads. A coefficient or allowance the
// tables lack counts as 0.
Kilograms weigh(std::string_view key, const PanelTexts& in, const Measures& m)
{
    Kilograms kg;
    if (const std::optional<double> k = getkatsayi(key, in.unit, in.material))
        kg.weight = m.a * m.b * m.length * *k * m.count;
    if (in.unit != kUnitBoy) {
        const std::optional<double> kerf = kerfAllowance(in.blade);
        const std::optional<double> k0 = getkatsayi(key, kUnitMM, in.material);
        if (kerf && k0)
            kg.waste = m.a * m.b * *k0 * *kerf * m.count;
    }
    return kg;
}

// The cost at the price typed, when one is: the price times the total as shown, so that it
// checks against the screen. A price that is no number, or a cost too large, is warned of,
// and the kilograms stay.
void price(const PanelTexts& in, const NumberFormat& format, Outcome& outcome)
{
    if (in.price.empty())
        return;
    const std::optional<double> p = readNumber(priceAsRead(in.price, format), format);
    if (!p) {
        outcome.warning = Warning{Reason::NotANumber, Field::Price, kInvalidPriceText};
        return;
    }
    const double cost = *p * *readNumber(outcome.results->total, format);
    if (!usable(cost)) {
        outcome.warning = Warning{Reason::TooLarge, Field::Price, kTooLargeText};
        return;
    }
    outcome.results->cost = writeNumber(cost, 2, format);
}

} // namespace

Outcome hesapla(Shape shape, const PanelTexts& in, const NumberFormat& format)
{
    const ShapeRow& row = shapeRow(shape);
    const std::variant<Measures, Warning> read = readMeasures(row, in, format);
    if (const Warning* warning = std::get_if<Warning>(&read))
        return {std::nullopt, *warning};

    const Kilograms kg = weigh(row.key, in, std::get<Measures>(read));
    const double total = kg.weight + kg.waste;
    if (!usable(kg.weight) || !usable(kg.waste) || !usable(total))
        return warn(Reason::TooLarge, Field::None, kTooLargeText);

    Outcome outcome;
    PanelResults& results = outcome.results.emplace();
    results.weight = *writeNumber(kg.weight, 3, format);
    results.waste = in.unit == kUnitBoy ? zeroKilograms(format) : *writeNumber(kg.waste, 3, format);
    results.total = *writeNumber(total, 3, format);
    price(in, format, outcome);
    return outcome;
}

} // namespace agirlik
