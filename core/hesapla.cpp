#include "hesapla.h"

#include "coefficients.h"
#include "shapes.h"

#include <array>
#include <cmath>

namespace agirlik {
namespace {

// A result at or above this is no real order; its text would carry binary noise in the
// integer digits (doubles above it are more than 0,1 apart).
constexpr double kTooLarge = 1e15;

constexpr std::string_view kTooLargeText = "Sonuç çok büyük, lütfen değerleri kontrol ediniz!";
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

Outcome hesapla(Shape shape, const PanelTexts& in, const NumberFormat& format)
{
    // The required texts in the order they are checked: size(s), length, count.
    struct Required {
        RequiredBox input;
        std::string_view text;
    };
    const ShapeRow& row = shapeRow(shape);
    const std::array<Required, 4> required{{
        {row.size, in.size},
        {row.thickness, in.thickness},
        {kLength, in.length},
        {kCount, in.count},
    }};
    const auto isChecked = [&](const Required& r) { return r.input.field != Field::None; };

    for (const Required& r : required)
        if (isChecked(r) && r.text.empty())
            return warn(Reason::Empty, r.input.field, r.input.missing);

    std::array<double, 4> values{};
    for (std::size_t i = 0; i < required.size(); ++i) {
        if (!isChecked(required[i]))
            continue;
        const std::optional<double> v = readNumber(required[i].text, format);
        if (!v)
            return warn(Reason::NotANumber, required[i].input.field, required[i].input.invalid);
        values[i] = *v;
    }
    const double a = values[0];
    const double b = row.hasThickness() ? values[1] : values[0];
    const double length = values[2];
    const double count = values[3];
    const std::string_view key = row.key;

    // Each product is taken left to right, as the formula reads.
    double weight = 0;
    if (const std::optional<double> k = getkatsayi(key, in.unit, in.material))
        weight = a * b * length * *k * count;

    double waste = 0;
    if (in.unit != kUnitBoy) {
        const std::optional<double> kerf = kerfAllowance(in.blade);
        const std::optional<double> k0 = getkatsayi(key, kUnitMM, in.material);
        if (kerf && k0)
            waste = a * b * *k0 * *kerf * count;
    }
    const double total = weight + waste;
    if (!usable(weight) || !usable(waste) || !usable(total))
        return warn(Reason::TooLarge, Field::None, kTooLargeText);

    Outcome outcome;
    PanelResults& results = outcome.results.emplace();
    results.weight = *writeNumber(weight, 3, format);
    results.waste = in.unit == kUnitBoy ? zeroKilograms(format) : *writeNumber(waste, 3, format);
    results.total = *writeNumber(total, 3, format);
    if (in.price.empty())
        return outcome;

    const std::optional<double> p = readNumber(priceAsRead(in.price, format), format);
    if (!p) {
        outcome.warning = Warning{Reason::NotANumber, Field::Price, kInvalidPriceText};
        return outcome;
    }
    // The cost is the price times the total as shown, so that it checks against the screen.
    const double cost = *p * *readNumber(results.total, format);
    if (!usable(cost)) {
        outcome.warning = Warning{Reason::TooLarge, Field::Price, kTooLargeText};
        return outcome;
    }
    results.cost = writeNumber(cost, 2, format);
    return outcome;
}

} // namespace agirlik
