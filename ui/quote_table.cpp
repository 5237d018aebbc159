/*
 * Shows the quote's lines to a Qt view from a stored copy, already turned into texts. rowOf and
 * makeHeads list the same eight columns in the same order, so a change to one needs the other. The
 * lines are held by reference and must outlive the model; a change in them shows only after
 * refresh(), or lastLineAdded() for a single appended line.
 */
#include "quote_table.h"

#include "core_text.h"
#include "quote_lines.h"
#include "words.h"

namespace agirlik {
namespace {

// The columns from the fifth on hold the results: numbers, aligned on their right.
constexpr int kFirstResultColumn = 4;

QStringList rowOf(const QuoteLineView& view)
{
    const PanelResults& r = view.results;
    // Without a cost the last text is empty, so the row keeps its eight columns.
    return {fromCore(view.shapeAndSize),
            fromCore(view.grade),
            fromCore(view.lengthAndCount),
            fromCore(view.blade),
            fromCore(r.weight),
            fromCore(r.waste),
            fromCore(r.total),
            r.cost ? fromCore(*r.cost) : QString()};
}

QStringList makeHeads()
{
    const auto perKilogram = [](std::string_view word) {
        return QStringLiteral("%1 (%2)").arg(fromCore(word), fromCore(kKilogramWordInText));
    };
    return {QStringLiteral("Şekil ve ölçü"),
            fromCore(kHeadMaterial),
            QStringLiteral("%1 × %2").arg(fromCore(kHeadLength), fromCore(kHeadCount)),
            fromCore(kHeadBlade),
            perKilogram(kResultNames[0]),
            perKilogram(kResultNames[1]),
            perKilogram(kResultNames[2]),
            fromCore(kResultNames[3])};
}

} // namespace

QuoteTable::QuoteTable(const QuoteLines& lines, QObject* parent)
    : QAbstractTableModel(parent), m_lines(lines)
{
    refresh();
}

const QStringList& QuoteTable::heads()
{
    static const QStringList heads = makeHeads();
    return heads;
}

void QuoteTable::refresh()
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(m_lines.size());
    for (const Calculation& line : m_lines.lines())
        m_rows.push_back(rowOf(quoteLineView(line)));
    endResetModel();
}

void QuoteTable::lastLineAdded()
{
    // The new row's index is the old count: with 3 rows stored, row 3 is inserted. Call this once
    // for each line, after it is in the quote, since only the last line is read.
    const int row = static_cast<int>(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.push_back(rowOf(quoteLineView(m_lines.lines().back())));
    endInsertRows();
}

int QuoteTable::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int QuoteTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(heads().size());
}

QVariant QuoteTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_rows[static_cast<std::size_t>(index.row())].value(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::AlignVCenter |
            (index.column() >= kFirstResultColumn ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

QVariant QuoteTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Rows are numbered from 1, so section 0 reads "1".
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    return heads().value(section);
}

} // namespace agirlik
