#include "cut_kilograms.h"

#include "coefficients.h"
#include "decimal.h"
#include "shapes.h"

#include <array>
#include <charconv>
#include <span>

namespace agirlik::cut {
namespace {

constexpr int kGramDecimals = 3;
const Decimal kGram = Decimal::units(1, kGramDecimals);

// The decimal a coefficient's literal writes: the shortest digits that read back as the same
// double, which are the literal's own.
std::optional<Decimal> literalOf(double coefficient)
{
    char digits[64];
    const auto written =
        std::to_chars(std::begin(digits), std::end(digits), coefficient, std::chars_format::fixed);
    if (written.ec != std::errc{})
        return std::nullopt;
    return Decimal::readPlain({digits, static_cast<std::size_t>(written.ptr - digits)});
}

// Kilograms per hundredth of a millimetre of the bar.
std::optional<Decimal> kilogramsPerLength(Shape shape, const PanelTexts& bar,
                                          const NumberFormat& format)
{
    const ShapeRow& row = shapeRow(shape);
    const std::optional<Decimal> a = Decimal::read(bar.size, format);
    const std::optional<Decimal> b = row.hasThickness() ? Decimal::read(bar.thickness, format) : a;
    const std::optional<double> k = getkatsayi(row.key, kUnitMM, bar.material);
    const std::optional<Decimal> perMillimetre = k ? literalOf(*k) : std::nullopt;
    if (!a || !b || !perMillimetre)
        return std::nullopt;
    return *a * *b * *perMillimetre * Decimal::units(1, 2);
}

// The lengths of the plan, each in hundredths of a millimetre, summed over its bars.
struct Lengths {
    Length bars = 0;
    Length shelf = 0;
    Length pieces = 0;
    Length chips = 0;
    Length trims = 0;
    Length kept = 0;
    Length scrap = 0;
};

Lengths lengthsOf(const CutPlan& plan)
{
    Lengths sum;
    for (const Pattern& p : plan.patterns) {
        (p.shelf ? sum.shelf : sum.bars) += p.stock * p.times;
        for (Length piece : p.pieces)
            sum.pieces += piece * p.times;
        sum.chips += static_cast<Length>(p.cuts.size()) * plan.kerf * p.times;
        sum.trims += p.trim * p.times;
        (p.kept ? sum.kept : sum.scrap) += p.offcut * p.times;
    }
    return sum;
}

// The largest multiple of a gram not above a value that is not negative.
Decimal gramsBelow(const Decimal& value)
{
    const Decimal nearest = value.rounded(kGramDecimals);
    return nearest > value ? nearest - kGram : nearest;
}

// The parts of a whole, each to the gram, adding up to the whole as shown: each cut to the
// gram, and the grams still missing given one each to the parts that lost most.
template <std::size_t N>
std::array<Decimal, N> apportioned(const Decimal& shownWhole, const std::array<Decimal, N>& parts)
{
    std::array<Decimal, N> shown;
    Decimal missing = shownWhole;
    for (std::size_t i = 0; i < N; ++i) {
        shown[i] = gramsBelow(parts[i]);
        missing -= shown[i];
    }
    std::array<bool, N> given{};
    while (missing >= kGram) {
        std::size_t most = N;
        for (std::size_t i = 0; i < N; ++i)
            if (!given[i] && (most == N || parts[i] - shown[i] > parts[most] - shown[most]))
                most = i;
        if (most == N)
            break; // cannot be: each part lost less than a gram
        shown[most] += kGram;
        given[most] = true;
        missing -= kGram;
    }
    return shown;
}

} // namespace

std::optional<CutKilograms> cutKilograms(Shape shape, const PanelTexts& bar, const CutPlan& plan,
                                         std::string_view price, const NumberFormat& format)
{
    const std::optional<Decimal> perLength = kilogramsPerLength(shape, bar, format);
    if (!perLength)
        return std::nullopt;
    const Lengths l = lengthsOf(plan);
    if (l.bars + l.shelf != l.pieces + l.chips + l.trims + l.kept + l.scrap)
        return std::nullopt;
    const auto kilograms = [&perLength](Length length) {
        return *perLength * Decimal::units(static_cast<std::uint64_t>(length), 0);
    };

    const Decimal material = kilograms(l.bars + l.shelf).rounded(kGramDecimals);
    const std::array<Decimal, 2> stock =
        apportioned(material, std::array{kilograms(l.bars), kilograms(l.shelf)});
    const std::array<Decimal, 5> parts = apportioned(
        material, std::array{kilograms(l.pieces), kilograms(l.chips), kilograms(l.trims),
                             kilograms(l.kept), kilograms(l.scrap)});
    CutKilograms kg{.material = material.text(format),
                    .bars = stock[0].text(format),
                    .shelf = stock[1].text(format),
                    .pieces = parts[0].text(format),
                    .chips = parts[1].text(format),
                    .trims = parts[2].text(format),
                    .kept = parts[3].text(format),
                    .scrap = parts[4].text(format),
                    .cost = std::nullopt};
    // The price read as the calculation reads it; the cost from the scrap as shown, as a
    // line's cost is from its Toplam as shown.
    if (const std::optional<Decimal> perKilogram =
            Decimal::read(priceAsRead(price, format), format))
        kg.cost = (*perKilogram * parts[4]).rounded(2).text(format);
    return kg;
}

} // namespace agirlik::cut
