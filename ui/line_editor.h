#pragma once
// A quote line's length, count and price changed in place: the editor that opens in the line's
// "Miktar × Adet" cell of the quote window. Three boxes, spoken by the panel's heads and
// filtered by the panel's own key filters; Tab and Shift+Tab go between them, Enter takes the
// line and Escape leaves it as it was, as the keyboard going to any other control of the
// program does. While it is open the quote window's keys do not act
// (Escape, Delete, Ctrl+Z and Ctrl+V are the boxes'; Ctrl+V pastes into the box).

#include "hesapla.h"
#include "key_filter.h"

#include <QStyledItemDelegate>
#include <QWidget>

#include <array>

class QLineEdit;

namespace agirlik {

class LineEditor : public QWidget {
    Q_OBJECT
public:
    // The boxes start with the line's texts, the length's chosen whole (typing replaces it). A
    // line of whole bars has its count fixed at 1, as the panel fixes it.
    LineEditor(const PanelTexts& texts, QWidget* parent);

    // The line's texts with the boxes' length, count and price.
    PanelTexts texts() const;

Q_SIGNALS:
    void taken();
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        QLineEdit* edit = nullptr;
        CharFilter filter = CharFilter::Decimal;
        std::string PanelTexts::*text = nullptr;
    };
    void moveFocus(QObject* from, int by);
    // Closes the editor the way given (taken or left), once.
    void close(void (LineEditor::*how)());

    PanelTexts m_texts;
    std::array<Box, 3> m_boxes;
    bool m_closed = false;
};

// Makes the editor for the length and count column; a line taken is given by its row and its
// texts, once the editor has closed.
class LineEditDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // The editor holds its own texts: the model's data is not written into it, nor it into the
    // model (a line changes through lineTaken).
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    // As wide as its boxes need, from the cell's left edge.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

Q_SIGNALS:
    void lineTaken(int row, const agirlik::PanelTexts& texts);
};

} // namespace agirlik
