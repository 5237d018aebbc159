#pragma once
// The quote of many lines as the quote window's table: it holds the quote (QuoteLines) and is
// the one way to change it, so that every view of it hears of each change as a row added,
// removed, moved or changed (a reset only when the whole quote is cleared). Its rows are the lines, its
// columns those a customer reads (shape and size, grade, length × count, blade, the four
// results), every text as the copied quote writes it.

#include "line_columns.h"
#include "quote_lines.h"

#include <QAbstractTableModel>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace agirlik {

// The table's columns, in their order (their heads, cells and kinds: line_columns.h).
inline constexpr std::array kQuoteColumns{
    LineColumn::ShapeAndSize, LineColumn::Grade, LineColumn::LengthAndCount, LineColumn::Blade,
    LineColumn::Weight,       LineColumn::Waste, LineColumn::Total,          LineColumn::Cost};
// Where a column stands in the quote's table.
constexpr int quoteColumn(LineColumn column)
{
    for (std::size_t i = 0; i < kQuoteColumns.size(); ++i)
        if (kQuoteColumns[i] == column)
            return static_cast<int>(i);
    return -1;
}
inline constexpr int kLastQuoteColumn = static_cast<int>(kQuoteColumns.size()) - 1;

class QuoteModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QuoteModel(QObject* parent);

    const QuoteLines& lines() const { return m_lines; }

    // The changes of QuoteLines, each told to the views (see there).
    QuoteLines::Added add(const Calculation& calculation);
    // Adds the calculations after the lines, as one block of rows, but those whose bar the
    // quote holds already (or an earlier one of them does): their places (from 0) are given.
    std::vector<std::size_t> addAll(std::span<const Calculation> calculations);
    bool remove(int row);
    // A line changed in place: its row's cells change.
    bool change(int row, const Calculation& calculation);
    // Takes back the last removal (a row comes back) or change (its row's cells change).
    std::optional<QuoteLines::Undo> undo();
    std::optional<int> move(int row, int by);
    void clear();
    // A copy has taken the quote as it stands.
    void markCopied() { m_lines.markCopied(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The length and count cell is edited (the quote window's editor of a line's length, count
    // and price); the change itself goes through change().
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QuoteLines m_lines;
};

} // namespace agirlik
