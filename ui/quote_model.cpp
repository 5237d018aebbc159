#include "quote_model.h"

#include "core_text.h"
#include "words.h"

#include <array>

namespace agirlik {
namespace {

// A column: its head, its cell's text from the line, and how the text stands in the cell
// (words on the left, figures on the right).
struct Column {
    QString head;
    QString (*cell)(const QuoteLineView& line) = nullptr;
    Qt::Alignment alignment;
};

constexpr Qt::Alignment kWords = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kFigures = Qt::AlignRight | Qt::AlignVCenter;

std::array<Column, kQuoteColumns> makeColumns()
{
    std::array<Column, kQuoteColumns> columns;
    const auto set = [&columns](QuoteColumn column, QString head, auto cell,
                                Qt::Alignment alignment) {
        columns[static_cast<std::size_t>(column)] = {std::move(head), cell, alignment};
    };
    const auto perKilogram = [](std::string_view word) {
        return QStringLiteral("%1 (%2)").arg(fromCore(word), fromCore(kKilogramWordInText));
    };
    using L = const QuoteLineView&;
    set(
        QuoteColumn::ShapeAndSize, QStringLiteral("Şekil ve ölçü"),
        +[](L l) { return fromCore(l.shapeAndSize); }, kWords);
    set(
        QuoteColumn::Grade, fromCore(kHeadMaterial), +[](L l) { return fromCore(l.grade); },
        kWords);
    set(
        QuoteColumn::LengthAndCount,
        QStringLiteral("%1 × %2").arg(fromCore(kHeadLength), fromCore(kHeadCount)),
        +[](L l) { return fromCore(l.lengthAndCount); }, kWords);
    set(
        QuoteColumn::Blade, fromCore(kHeadBlade), +[](L l) { return fromCore(l.blade); }, kWords);
    set(
        QuoteColumn::Weight, perKilogram(kResultNames[0]),
        +[](L l) { return fromCore(l.results.weight); }, kFigures);
    set(
        QuoteColumn::Waste, perKilogram(kResultNames[1]),
        +[](L l) { return fromCore(l.results.waste); }, kFigures);
    set(
        QuoteColumn::Total, perKilogram(kResultNames[2]),
        +[](L l) { return fromCore(l.results.total); }, kFigures);
    set(
        QuoteColumn::Cost, fromCore(kResultNames[3]),
        +[](L l) { return l.results.cost ? fromCore(*l.results.cost) : QString(); }, kFigures);
    return columns;
}

const Column* column(int section)
{
    static const std::array<Column, kQuoteColumns> columns = makeColumns();
    return section >= 0 && section < kQuoteColumns ? &columns[static_cast<std::size_t>(section)]
                                                   : nullptr;
}

} // namespace

QuoteModel::QuoteModel(QObject* parent) : QAbstractTableModel(parent) {}

QuoteLines::Added QuoteModel::add(const Calculation& calculation)
{
    // A bar the quote holds already is not added: no row is made for it.
    if (const std::optional<std::size_t> held = m_lines.lineOf(calculation))
        return {*held, false};
    const int end = rowCount();
    beginInsertRows({}, end, end);
    const QuoteLines::Added where = m_lines.add(calculation);
    endInsertRows();
    return where;
}

std::vector<std::size_t> QuoteModel::addAll(std::span<const Calculation> calculations)
{
    std::vector<const Calculation*> coming;
    std::vector<std::size_t> held;
    QuoteLines taken; // the ones coming, to find a bar twice among them
    for (std::size_t i = 0; i < calculations.size(); ++i) {
        if (m_lines.lineOf(calculations[i]) || !taken.add(calculations[i]).added)
            held.push_back(i);
        else
            coming.push_back(&calculations[i]);
    }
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
    if (row < 0 || row >= rowCount() || !m_lines.change(static_cast<std::size_t>(row), calculation))
        return false;
    Q_EMIT dataChanged(index(row, 0), index(row, kQuoteColumns - 1), {Qt::DisplayRole});
    return true;
}

std::optional<QuoteLines::Undo> QuoteModel::undo()
{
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
        Q_EMIT dataChanged(index(row, 0), index(row, kQuoteColumns - 1), {Qt::DisplayRole});
    }
    return next;
}

std::optional<int> QuoteModel::move(int row, int by)
{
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
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int QuoteModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kQuoteColumns;
}

QVariant QuoteModel::data(const QModelIndex& index, int role) const
{
    const Column* c = column(index.column());
    if (!c || index.row() < 0 || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return c->cell(quoteLineView(m_lines.lines()[static_cast<std::size_t>(index.row())]));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(c->alignment);
    return {};
}

Qt::ItemFlags QuoteModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == static_cast<int>(QuoteColumn::LengthAndCount))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant QuoteModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    const Column* c = column(section);
    return c ? c->head : QVariant();
}

} // namespace agirlik
