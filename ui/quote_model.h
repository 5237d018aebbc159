#pragma once
// The quote of many lines as the quote window's table: it holds the quote (QuoteLines) and is
// the one way to change it, so that every view of it hears of each change as a row added,
// removed or moved (a reset only when the whole quote is cleared). Its rows are the lines, its
// columns those a customer reads (shape and size, grade, length × count, blade, the four
// results), every text as the copied quote writes it.

#include "line_columns.h"
#include "quote_lines.h"

#include <QAbstractTableModel>

#include <array>
#include <cstddef>
#include <optional>

namespace agirlik {

// The table's columns, in their order (their heads, cells and kinds: line_columns.h).
inline constexpr std::array kQuoteColumns{
    LineColumn::ShapeAndSize, LineColumn::Grade, LineColumn::LengthAndCount, LineColumn::Blade,
    LineColumn::Weight,       LineColumn::Waste, LineColumn::Total,          LineColumn::Cost};

class QuoteModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QuoteModel(QObject* parent);

    const QuoteLines& lines() const { return m_lines; }

    // The changes of QuoteLines, each told to the views (see there).
    QuoteLines::Added add(const Calculation& calculation);
    bool remove(int row);
    std::optional<int> undoRemove();
    std::optional<int> move(int row, int by);
    void clear();
    // A copy has taken the quote as it stands.
    void markCopied() { m_lines.markCopied(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QuoteLines m_lines;
};

} // namespace agirlik
