/*
 * Wraps the quote's lines in a Qt table model, where a row's number is the line's place in m_lines
 * and a column's number its place in kQuoteColumns. Changes to the rows are made between Qt's
 * begin and end calls, and a change within a row is followed by dataChanged. Requests are checked
 * before a begin call, since the views must be told of exactly what then happens to m_lines.
 */
#include "quote_model.h"

#include "core_text.h"

namespace agirlik {
namespace {

// The column at a section of the table, if there is one there.
const LineColumnRow* column(int section)
{
    // The sign is tested before the cast, as -1 would become a huge index.
    return section >= 0 && section < static_cast<int>(kQuoteColumns.size())
               ? &lineColumn(kQuoteColumns[static_cast<std::size_t>(section)])
               : nullptr;
}

} // namespace

QuoteModel::QuoteModel(QObject* parent) : QAbstractTableModel(parent) {}

QuoteLines::Added QuoteModel::add(const Calculation& calculation)
{
    // A bar the quote holds already is not added: no row is made for it.
    if (const std::optional<std::size_t> held = m_lines.lineOf(calculation))
        return {*held, false};
    // The new row's number is the count before the add: with 3 lines it is row 3.
    const int end = rowCount();
    beginInsertRows({}, end, end);
    const QuoteLines::Added where = m_lines.add(calculation);
    endInsertRows();
    return where;
}

std::vector<std::size_t> QuoteModel::addAll(std::span<const Calculation> calculations)
{
    // Sorted out in a first pass, because beginInsertRows needs the exact number of rows before
    // any is added. With A in the quote and A, B, B, C coming, held becomes 0 and 2, and B and C
    // go in as rows 1 and 2. The pointers lead into the caller's span, so they are good for this
    // call only.
    std::vector<const Calculation*> coming;
    std::vector<std::size_t> held;
    QuoteLines taken; // the ones coming, to find a bar twice among them
    for (std::size_t i = 0; i < calculations.size(); ++i) {
        if (m_lines.lineOf(calculations[i]) || !taken.add(calculations[i]).added)
            held.push_back(i);
        else
            coming.push_back(&calculations[i]);
    }
    // With nothing to add, the range below would end before it starts.
    if (coming.empty())
        return held;
    const int end = rowCount();
    beginInsertRows({}, end, end + static_cast<int>(coming.size()) - 1);
    for (const Calculation* calculation : coming)
        m_lines.add(*calculation);
    endInsertRows();
    return held;
}

bool QuoteModel::remove(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    beginRemoveRows({}, row, row);
    m_lines.remove(static_cast<std::size_t>(row));
    endRemoveRows();
    return true;
}

bool QuoteModel::change(int row, const Calculation& calculation)
{
    // The row is checked first, so a negative one never reaches the cast; a change that m_lines
    // refuses emits nothing.
    if (row < 0 || row >= rowCount() || !m_lines.change(static_cast<std::size_t>(row), calculation))
        return false;
    Q_EMIT dataChanged(index(row, 0), index(row, kLastQuoteColumn), {Qt::DisplayRole});
    return true;
}

std::optional<QuoteLines::Undo> QuoteModel::undo()
{
    // Looked up before it is taken back, since the views must hear the returning row's number
    // before the line is there.
    const std::optional<QuoteLines::Undo> next = m_lines.nextUndo();
    if (!next) {
        m_lines.undo(); // one that has nothing to take back any more is dropped
        return std::nullopt;
    }
    const int row = static_cast<int>(next->line);
    if (next->removed) {
        beginInsertRows({}, row, row);
        m_lines.undo();
        endInsertRows();
    } else {
        m_lines.undo();
        Q_EMIT dataChanged(index(row, 0), index(row, kLastQuoteColumn), {Qt::DisplayRole});
    }
    return next;
}

std::optional<int> QuoteModel::move(int row, int by)
{
    // One step only, within the table. Row 1 by 1 gives to = 2 and Qt's destination 3; row 1 by -1
    // gives 0 for both.
    const int to = row + by;
    if (row < 0 || row >= rowCount() || to < 0 || to >= rowCount() || (by != -1 && by != 1))
        return std::nullopt;
    // Qt names the row a moved row goes before: one further on when it moves down.
    beginMoveRows({}, row, row, {}, by < 0 ? to : to + 1);
    m_lines.move(static_cast<std::size_t>(row), by);
    endMoveRows();
    return to;
}

void QuoteModel::clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

int QuoteModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and a table's cells have no rows beneath them.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int QuoteModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kQuoteColumns.size());
}

QVariant QuoteModel::data(const QModelIndex& index, int role) const
{
    const LineColumnRow* c = column(index.column());
    if (!c || index.row() < 0 || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    // Lines count from 0 here, but the cell's text is given the number from 1.
    if (role == Qt::DisplayRole)
        return fromCore(c->cell(quoteLineView(m_lines.lines()[row]), row + 1));
    // Words on the left, figures on the right.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((c->kind == CellKind::Figure ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags QuoteModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == quoteColumn(LineColumn::LengthAndCount))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant QuoteModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    const LineColumnRow* c = column(section);
    return c ? fromCore(c->head) : QVariant();
}

} // namespace agirlik
