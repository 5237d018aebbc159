#pragma once
// The columns a line of the quote is shown in: one table, keyed by the column, that the quote
// window's table and the printed offer's both take their columns from. Each column has its
// head, whether its cells are words (on the left, wrapped at their spaces) or figures (on the
// right, never broken), and the room a column of words asks for on the printed page.

#include "amount_words.h"
#include "quote.h"

#include <cstddef>
#include <optional>
#include <string>

namespace agirlik {

enum class LineColumn {
    Number,         // the line's place in the quote, from 1
    Bar,            // "Lama 50 × 10 mm, Demir Alaşımları"
    ShapeAndSize,   // "Lama 50 × 10 mm"
    Grade,          // "Demir Alaşımları"
    LengthAndCount, // "2,5 m × 2 adet", "2 boy"
    Blade,          // "27 x 0.9 mm"
    Weight,
    Waste,
    Total,
    Price, // the price per kilogram, beside a cost only
    Cost,
};
inline constexpr std::size_t kLineColumns = static_cast<std::size_t>(LineColumn::Cost) + 1;

enum class CellKind { Words, Figure };

struct LineColumnRow {
    LineColumn column;
    // The head; a money column's names the currency after it where one is given.
    std::string head;
    bool money = false;
    CellKind kind = CellKind::Words;
    // The width a column of words asks for on the printed page, in points, where the figures
    // leave room for it (a column of figures is as wide as its widest figure and head; a
    // column the page does not show asks for none).
    double pagePoints = 0;
    // The cell's text of a line at its place (from 1).
    std::string (*cell)(const QuoteLineView& line, std::size_t number) = nullptr;
};

const LineColumnRow& lineColumn(LineColumn column);

// "Tutarı", or with a currency "Tutarı (TL)".
std::string columnHead(LineColumn column, std::optional<Currency> currency = std::nullopt);

} // namespace agirlik
