/*
 * Builds the table of quote columns once and answers from it: lineColumn finds a column's row by
 * its key, and columnHead makes the head from that row. Each row carries a function that picks its
 * cell's text out of a QuoteLineView, so a caller fills a table by passing each line's view and
 * place to the rows it wants. The figures are taken as texts already made; only the place is
 * turned into text here.
 */
#include "line_columns.h"

#include "words.h"

#include <algorithm>
#include <array>

namespace agirlik {
namespace {

std::string perKilogram(std::string_view word)
{
    return std::string(word) + " (" + std::string(kKilogramWordInText) + ')';
}

using Line = const QuoteLineView&;

// Every LineColumn needs a row here, since lineColumn dereferences what it finds without a check.
// The order of the rows is free.
std::array<LineColumnRow, kLineColumns> makeTable()
{
    using enum LineColumn;
    using enum CellKind;
    std::array<LineColumnRow, kLineColumns> rows{{
        {Number, "No", false, Figure, 0,
         +[](Line, std::size_t number) { return std::to_string(number); }},
        {Bar, "Ürün", false, Words, 142,
         +[](Line l, std::size_t) {
             // A line without a grade shows no comma after the size.
             return l.grade.empty() ? l.shapeAndSize : l.shapeAndSize + ", " + l.grade;
         }},
        {ShapeAndSize, "Şekil ve ölçü", false, Words, 0,
         +[](Line l, std::size_t) { return l.shapeAndSize; }},
        {Grade, std::string(kHeadMaterial), false, Words, 0,
         +[](Line l, std::size_t) { return l.grade; }},
        {LengthAndCount, std::string(kHeadLength) + " × " + std::string(kHeadCount), false, Words,
         72, +[](Line l, std::size_t) { return l.lengthAndCount; }},
        {Blade, std::string(kHeadBlade), false, Words, 50,
         +[](Line l, std::size_t) { return l.blade; }},
        {Weight, perKilogram(kResultNames[0]), false, Figure, 0,
         +[](Line l, std::size_t) { return l.results.weight; }},
        {Waste, perKilogram(kResultNames[1]), false, Figure, 0,
         +[](Line l, std::size_t) { return l.results.waste; }},
        {Total, perKilogram(kResultNames[2]), false, Figure, 0,
         +[](Line l, std::size_t) { return l.results.total; }},
        {Price, std::string(kKilogramWordInText) + " fiyatı", true, Figure, 0,
         +[](Line l, std::size_t) { return l.price; }},
        {Cost, std::string(kResultNames[3]), true, Figure, 0,
         +[](Line l, std::size_t) { return l.results.cost.value_or(std::string()); }},
    }};
    return rows;
}

} // namespace

const LineColumnRow& lineColumn(LineColumn column)
{
    // Built at the first call and kept, so the references handed out stay valid while the program
    // runs.
    static const std::array<LineColumnRow, kLineColumns> table = makeTable();
    return *std::find_if(table.begin(), table.end(),
                         [column](const LineColumnRow& row) { return row.column == column; });
}

std::string columnHead(LineColumn column, std::optional<Currency> currency)
{
    const LineColumnRow& row = lineColumn(column);
    // A currency given for a column that is not money is ignored, so a caller may pass it for all
    // columns alike.
    if (!row.money || !currency)
        return row.head;
    return row.head + " (" + std::string(currencyRow(*currency).code) + ')';
}

} // namespace agirlik
