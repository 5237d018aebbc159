#pragma once
// The quote's lines as a table of the quote window: a row for each line, the columns a customer
// reads (shape and size, grade, length × count, blade, the four results), every text as the
// copied quote writes it.

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace agirlik {

class QuoteLines;

class QuoteTable : public QAbstractTableModel {
    Q_OBJECT
public:
    QuoteTable(const QuoteLines& lines, QObject* parent);

    // Takes the lines as they now stand.
    void refresh();
    // Takes the quote's last line, just added.
    void lastLineAdded();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The heads of the columns, in their order.
    static const QStringList& heads();

private:
    const QuoteLines& m_lines;
    std::vector<QStringList> m_rows;
};

} // namespace agirlik
