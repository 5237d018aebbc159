/*
 * Turns calculations into a quote's text and table. cellsOf makes one row of cells from a
 * calculation, and the text line, the table row and quoteLineView are all built from such a row,
 * so they agree with each other. makeQuote adds the grand total for two or more calculations,
 * summing the shown texts through grandTotal. Nothing is kept between calls but the head row.
 */
#include "quote.h"

#include "catalogues.h"
#include "shapes.h"
#include "words.h"

#include <array>
#include <optional>

namespace agirlik {
namespace {

constexpr std::string_view kCountWord = "adet";
constexpr std::string_view kBladeWord = "testere";
constexpr std::string_view kPriceWord = "fiyatı"; // after the kilogram word: "kg fiyatı"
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
    // Stays last, so that it equals the number of columns and sizes the rows; a new column goes
    // above it and needs a head in makeHeadRow and a cell in cellsOf.
    kColumns
};

// The heads: the window's own words where it has a control for the column, the kilogram
// columns with their unit.
std::vector<QuoteCell> makeHeadRow()
{
    const auto perKilogram = [](std::string_view word) {
        return std::string(word) + " (" + std::string(kKilogramWordInText) + ')';
    };
    std::vector<QuoteCell> head(kColumns);
    const auto set = [&head](Column column, std::string text) {
        head[column] = {std::move(text), false};
    };
    set(ShapeName, "Şekil");
    set(Size, "Ölçü (mm)");
    set(Thickness, "Kalınlık (mm)");
    set(Grade, std::string(kHeadMaterial));
    set(Length, std::string(kHeadLength));
    set(Unit, std::string(kHeadUnit));
    set(Count, std::string(kHeadCount));
    set(Blade, std::string(kHeadBlade));
    set(Weight, perKilogram(kResultNames[0]));
    set(Waste, perKilogram(kResultNames[1]));
    set(Total, perKilogram(kResultNames[2]));
    set(Price, perKilogram(kHeadPrice));
    set(Cost, std::string(kResultNames[3]));
    return head;
}

const std::vector<QuoteCell>& headRow()
{
    // Built at the first call and kept for the rest of the run. makeQuote copies it into each
    // table, so changing a quote's rows leaves it as it is.
    static const std::vector<QuoteCell> head = makeHeadRow();
    return head;
}

// A position outside the list, negative or past its end, gives an empty text instead of a read
// beyond the array; the text line then leaves that part out.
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
    // Lowers only A to Z, by arithmetic, so the result does not depend on the locale: "BOY" gives
    // "boy".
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
    const bool boy = in.unit == kUnitBoy;
    std::array<QuoteCell, kColumns> cells;
    const auto set = [&cells](Column column, std::string_view text, bool number) {
        cells[column] = {std::string(text), number};
    };
    set(ShapeName, shapeRow(calculation.shape).quoteName, false);
    set(Size, trimBlanks(in.size), true);
    // Without a thickness the cell stays empty, and shapeAndSizeText writes the size alone:
    // "Yuvarlak 10 mm", but "Lama 50 × 10 mm".
    if (shapeRow(calculation.shape).hasThickness())
        set(Thickness, trimBlanks(in.thickness), true);
    set(Grade, entry(kMaterials, in.material), false);
    set(Length, trimBlanks(in.length), true);
    set(Unit, unitWord(in.unit), false);
    set(Count, trimBlanks(in.count), true);
    // Whole bars get no blade, and this empty cell is what lengthAndCountText and appendLine go by
    // to leave out both the count and the blade. The count cell is still set, so the table has it.
    if (!boy)
        set(Blade, entry(kBlades, in.blade), false);
    set(Weight, out.weight, true);
    set(Waste, out.waste, true);
    set(Total, out.total, true);
    // The price only beside a cost: a price the calculation could not read made none.
    if (out.cost) {
        set(Price, priceAsRead(trimBlanks(in.price), format), true);
        set(Cost, *out.cost, true);
    }
    return cells;
}

std::string shapeAndSizeText(const std::array<QuoteCell, kColumns>& cells)
{
    std::string text = cells[ShapeName].text + ' ' + cells[Size].text;
    if (!cells[Thickness].text.empty())
        text.append(kTimes).append(cells[Thickness].text);
    return text + " mm";
}

// "1000 mm × 1 adet"; whole bars ("2 boy") have no count.
std::string lengthAndCountText(const std::array<QuoteCell, kColumns>& cells)
{
    std::string text = cells[Length].text;
    if (!cells[Unit].text.empty())
        text.append(" ").append(cells[Unit].text);
    if (!cells[Blade].text.empty())
        text.append(kTimes).append(cells[Count].text).append(" ").append(kCountWord);
    return text;
}

// "Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × 1 adet, testere 27 x 0.9 mm: Miktarı 0,617 kg,
// Firesi 0,001 kg, Toplam 0,617 kg, Tutarı 617,00 (kg fiyatı 1000)"; whole bars ("2 boy") have
// no count and no blade.
void appendLine(std::string& line, const std::array<QuoteCell, kColumns>& cells,
                const PanelResults& results)
{
    const auto text = [&cells](Column column) -> const std::string& { return cells[column].text; };
    // Appends its parts from left to right; each must convert to a string_view.
    const auto add = [&line](auto... parts) { (line.append(std::string_view(parts)), ...); };
    add(shapeAndSizeText(cells));
    if (!text(Grade).empty())
        add(", ", text(Grade));
    add(", ", lengthAndCountText(cells));
    if (!text(Blade).empty())
        add(", ", kBladeWord, " ", text(Blade));
    add(": ");
    appendResultsSentence(line, results, kKilogramWordInText);
    // cellsOf fills the price exactly when there is a cost, so the cells and the results passed in
    // must come from the same calculation.
    if (results.cost)
        add(" (", kKilogramWordInText, " ", kPriceWord, " ", text(Price), ")");
    add("\n");
}

} // namespace

Quote makeQuote(std::span<const Calculation> calculations, const NumberFormat& format)
{
    Quote quote;
    quote.format = format;
    // No calculation leaves the text and the rows empty, without even a head row; only the format
    // is set.
    if (calculations.empty())
        return quote;
    // Room for two rows besides the calculations: the head and a possible grand total.
    quote.rows.reserve(calculations.size() + 2);
    quote.rows.push_back(headRow());
    quote.text.reserve(200 * (calculations.size() + 1));

    for (const Calculation& calculation : calculations) {
        const std::array<QuoteCell, kColumns> cells = cellsOf(calculation, format);
        appendLine(quote.text, cells, calculation.results);
        quote.rows.emplace_back(cells.begin(), cells.end());
    }
    // A single calculation gets no total line. writeLine in quote_file.cpp counts on this when it
    // describes one line by a quote of one calculation.
    if (calculations.size() < 2)
        return quote;

    const std::optional<GrandTotal> sum = grandTotal(calculations, format);
    // When the totals cannot be summed the quote ends after its lines, with neither a total line
    // nor a total row.
    if (!sum)
        return quote;
    quote.text += grandTotalText(*sum) + '\n';
    // As wide as the other rows, with the unused cells empty, so that the sums stand under their
    // own heads.
    std::vector<QuoteCell>& row = quote.rows.emplace_back(kColumns);
    row[ShapeName] = {std::string(kGrandTotal), false};
    row[Total] = {sum->total, true};
    if (sum->cost)
        row[Cost] = {*sum->cost, true};
    return quote;
}

std::optional<GrandTotal> grandTotal(std::span<const Calculation> calculations,
                                     const NumberFormat& format)
{
    if (calculations.empty())
        return std::nullopt;
    // Views into the calculations' own strings, which outlive this function.
    std::vector<std::string_view> totals;
    std::vector<std::string_view> costs;
    totals.reserve(calculations.size());
    costs.reserve(calculations.size());
    for (const Calculation& calculation : calculations) {
        totals.push_back(calculation.results.total);
        if (calculation.results.cost)
            costs.push_back(*calculation.results.cost);
    }
    // Summed on the texts as shown, as the cost is computed from the shown total.
    std::optional<std::string> total = sumNumbers(totals, 3, format);
    if (!total)
        return std::nullopt;
    GrandTotal sum{std::move(*total), std::nullopt};
    // One calculation without a cost drops the whole cost sum, since a partial one would read as
    // the price of everything; the weight is still totalled. 617,00 and 58.875,36 give 59.492,36.
    if (costs.size() == calculations.size())
        sum.cost = sumNumbers(costs, 2, format);
    return sum;
}

std::string grandTotalText(const GrandTotal& sum)
{
    std::string text =
        std::string(kGrandTotal) + ": " + sum.total + ' ' + std::string(kKilogramWordInText);
    if (sum.cost)
        text += ", " + std::string(kResultNames[3]) + ' ' + *sum.cost;
    return text;
}

QuoteLineView quoteLineView(const Calculation& calculation, const NumberFormat& format)
{
    const std::array<QuoteCell, kColumns> cells = cellsOf(calculation, format);
    // The initializers must keep the order in which QuoteLineView declares its members. The price
    // is empty when there is no cost, the blade for whole bars.
    return {.shapeAndSize = shapeAndSizeText(cells),
            .grade = cells[Column::Grade].text,
            .lengthAndCount = lengthAndCountText(cells),
            .blade = cells[Column::Blade].text,
            .price = cells[Column::Price].text,
            .results = calculation.results};
}

} // namespace agirlik
