#include "quote.h"

#include "catalogues.h"

#include <array>
#include <optional>

namespace agirlik {
namespace {

constexpr std::string_view kCountWord = "adet";
constexpr std::string_view kBladeWord = "testere";
constexpr std::string_view kPriceWords = "kg fiyatı";
constexpr std::string_view kGrandTotal = "Genel toplam";
constexpr std::string_view kTimes = " × ";

// The table's columns, in the order of a quote's line.
enum Column {
    ShapeName,
    Size,
    Thickness,
    Grade,
    Length,
    Unit,
    Count,
    Blade,
    Weight,
    Waste,
    Total,
    Price,
    Cost,
    kColumns
};

constexpr std::array<std::string_view, kColumns> kHeads{
    "Şekil",         "Ölçü (mm)",    "Kalınlık (mm)", "Stok Kodu",   "Miktar",      "Birim", "Adet",
    "Testere Ebadı", "Miktarı (kg)", "Firesi (kg)",   "Toplam (kg)", "Fiyatı (kg)", "Tutarı"};

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

template <std::size_t N>
std::string_view entry(const std::array<std::string_view, N>& list, std::int16_t position)
{
    return position >= 0 && static_cast<std::size_t>(position) < N
               ? list[static_cast<std::size_t>(position)]
               : std::string_view{};
}

// The unit in a quote's words: "mm", "cm", "m", "boy".
std::string unitWord(UnitIndex unit)
{
    std::string word(entry(kUnits, unit));
    for (char& c : word)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return word;
}

// One calculation's row: the texts as read, trimmed of the blanks a reading ignores.
std::array<QuoteCell, kColumns> cellsOf(const Calculation& calculation, const NumberFormat& format)
{
    const PanelTexts& in = calculation.texts;
    const PanelResults& out = calculation.results;
    const bool flat = calculation.shape == Shape::Flat;
    const bool boy = in.unit == kUnitBoy;
    std::array<QuoteCell, kColumns> cells;
    const auto set = [&cells](Column column, std::string_view text, bool number) {
        cells[column] = {std::string(text), number};
    };
    set(ShapeName, quoteName(calculation.shape), false);
    set(Size, trimmed(in.size), true);
    if (flat)
        set(Thickness, trimmed(in.thickness), true);
    set(Grade, entry(kMaterials, in.material), false);
    set(Length, trimmed(in.length), true);
    set(Unit, unitWord(in.unit), false);
    set(Count, trimmed(in.count), true);
    if (!boy)
        set(Blade, entry(kBlades, in.blade), false);
    set(Weight, out.weight, true);
    set(Waste, out.waste, true);
    set(Total, out.total, true);
    // The price only beside a cost: a price the calculation could not read made none.
    if (out.cost) {
        set(Price, priceAsRead(trimmed(in.price), format), true);
        set(Cost, *out.cost, true);
    }
    return cells;
}

// "Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × 1 adet, testere 27 x 0.9 mm: Miktarı 0,617 kg,
// Firesi 0,001 kg, Toplam 0,617 kg, Tutarı 617,00 (kg fiyatı 1000)"; whole bars ("2 boy") have
// no count and no blade.
std::string lineOf(const std::array<QuoteCell, kColumns>& cells)
{
    const auto text = [&cells](Column column) -> const std::string& { return cells[column].text; };
    std::string line = text(ShapeName) + ' ' + text(Size);
    if (!text(Thickness).empty())
        line += std::string(kTimes) + text(Thickness);
    line += " mm";
    if (!text(Grade).empty())
        line += ", " + text(Grade);
    line += ", " + text(Length);
    if (!text(Unit).empty())
        line += ' ' + text(Unit);
    if (!text(Blade).empty()) {
        line += std::string(kTimes) + text(Count) + ' ' + std::string(kCountWord);
        line += ", " + std::string(kBladeWord) + ' ' + text(Blade);
    }
    line += ':';
    const std::array<Column, 3> kilograms{Weight, Waste, Total};
    for (std::size_t i = 0; i < kilograms.size(); ++i)
        line += std::string(i == 0 ? " " : ", ") + std::string(kResultNames[i]) + ' ' +
                text(kilograms[i]) + " kg";
    if (!text(Cost).empty())
        line += ", " + std::string(kResultNames[3]) + ' ' + text(Cost) + " (" +
                std::string(kPriceWords) + ' ' + text(Price) + ')';
    return line + '\n';
}

} // namespace

std::string_view quoteName(Shape shape)
{
    switch (shape) {
    case Shape::Round: return "Yuvarlak";
    case Shape::Square: return "Kare";
    case Shape::Hexagon: return "Altıgen";
    case Shape::Flat: return "Lama";
    }
    return {};
}

Quote makeQuote(std::span<const Calculation> calculations, const NumberFormat& format)
{
    Quote quote;
    if (calculations.empty())
        return quote;
    std::vector<QuoteCell>& head = quote.rows.emplace_back();
    for (std::string_view text : kHeads)
        head.push_back({std::string(text), false});

    std::vector<std::string_view> totals;
    std::vector<std::string_view> costs;
    for (const Calculation& calculation : calculations) {
        const std::array<QuoteCell, kColumns> cells = cellsOf(calculation, format);
        quote.text += lineOf(cells);
        quote.rows.emplace_back(cells.begin(), cells.end());
        totals.push_back(calculation.results.total);
        if (calculation.results.cost)
            costs.push_back(*calculation.results.cost);
    }
    if (calculations.size() < 2)
        return quote;

    // Summed on the texts as shown, as the cost is computed from the shown total.
    const std::optional<std::string> total = sumNumbers(totals, 3, format);
    if (!total)
        return quote;
    std::optional<std::string> cost;
    if (costs.size() == calculations.size())
        cost = sumNumbers(costs, 2, format);
    quote.text += std::string(kGrandTotal) + ": " + *total + " kg";
    if (cost)
        quote.text += ", " + std::string(kResultNames[3]) + ' ' + *cost;
    quote.text += '\n';
    std::vector<QuoteCell>& sum = quote.rows.emplace_back(kColumns);
    sum[ShapeName] = {std::string(kGrandTotal), false};
    sum[Total] = {*total, true};
    if (cost)
        sum[Cost] = {*cost, true};
    return quote;
}

} // namespace agirlik
