#include "line_editor.h"

#include "core_text.h"
#include "panel_inputs.h"
#include "quote_model.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace agirlik {
namespace {

const PanelInput& inputRow(Input input)
{
    return *std::find_if(kPanelInputs.begin(), kPanelInputs.end(),
                         [input](const PanelInput& row) { return row.input == input; });
}

} // namespace

LineEditor::LineEditor(const PanelTexts& texts, QWidget* parent) : QWidget(parent), m_texts(texts)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    const Input inputs[] = {Input::Miktar, Input::Adet, Input::Fiyat};
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const PanelInput& input = inputRow(inputs[i]);
        auto* edit = new QLineEdit(fromCore(texts.*input.text), this);
        edit->setObjectName(QString::fromLatin1(input.name) + QStringLiteral("Hucre"));
        edit->setAccessibleName(fromCore(input.head));
        edit->setFrame(false);
        edit->installEventFilter(this);
        row->addWidget(edit);
        m_boxes[i] = {edit, input.filter, input.text};
    }
    // Whole bars are counted by the length: one, and no other.
    if (texts.unit == kUnitBoy) {
        m_boxes[1].edit->setText(QStringLiteral("1"));
        m_boxes[1].edit->setEnabled(false);
    }
    setFocusProxy(m_boxes[0].edit);
    m_boxes[0].edit->selectAll();
    // The keyboard gone to another control (of this window or another: a click on the main
    // window, F6 from the table) leaves the line as Escape does: a line changes only by Enter,
    // and the window's keys never act on the table under an open cell. Another program taking
    // the keyboard leaves the cell open, for the keyboard to come back to it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && !isAncestorOf(now))
            close(&LineEditor::left);
    });
}

PanelTexts LineEditor::texts() const
{
    PanelTexts texts = m_texts;
    for (const Box& box : m_boxes)
        texts.*box.text = box.edit->text().toStdString();
    return texts;
}

void LineEditor::moveFocus(QObject* from, int by)
{
    const auto at = std::find_if(m_boxes.begin(), m_boxes.end(),
                                 [from](const Box& box) { return box.edit == from; });
    const int count = static_cast<int>(m_boxes.size());
    int next = static_cast<int>(at - m_boxes.begin());
    do
        next = (next + by + count) % count;
    while (!m_boxes[static_cast<std::size_t>(next)].edit->isEnabled());
    QLineEdit* edit = m_boxes[static_cast<std::size_t>(next)].edit;
    edit->setFocus(by > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    edit->selectAll();
}

void LineEditor::close(void (LineEditor::*how)())
{
    // Once: the keyboard leaving the boxes as the editor closes is no second closing.
    if (std::exchange(m_closed, true))
        return;
    Q_EMIT(this->*how)();
}

bool LineEditor::eventFilter(QObject* watched, QEvent* event)
{
    const auto box = std::find_if(m_boxes.begin(), m_boxes.end(),
                                  [watched](const Box& b) { return b.edit == watched; });
    if (box == m_boxes.end())
        return QWidget::eventFilter(watched, event);
    // Every key is the editor's while it is open: none reaches the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: close(&LineEditor::taken); return true;
    case Qt::Key_Escape: close(&LineEditor::left); return true;
    case Qt::Key_Tab: moveFocus(watched, +1); return true;
    case Qt::Key_Backtab: moveFocus(watched, -1); return true;
    // The rows stay where they are while a line is being changed.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: break;
    }
    // A paste goes into the box; what it brings is read as the panel reads it, on Enter.
    if (key->matches(QKeySequence::Paste))
        return false;
    return dropsKey(box->filter, *key);
}

QWidget* LineEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const
{
    const auto* model = qobject_cast<const QuoteModel*>(index.model());
    if (!model)
        return nullptr;
    const int row = index.row();
    auto* editor =
        new LineEditor(model->lines().lines()[static_cast<std::size_t>(row)].texts, parent);
    connect(editor, &LineEditor::taken, this, [this, editor, row] {
        const PanelTexts texts = editor->texts();
        Q_EMIT const_cast<LineEditDelegate*>(this)->closeEditor(editor, NoHint);
        Q_EMIT const_cast<LineEditDelegate*>(this)->lineTaken(row, texts);
    });
    connect(editor, &LineEditor::left, this, [this, editor] {
        Q_EMIT const_cast<LineEditDelegate*>(this)->closeEditor(editor, RevertModelCache);
    });
    return editor;
}

void LineEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const
{
    QRect place = option.rect;
    place.setWidth(std::max(place.width(), editor->sizeHint().width()));
    editor->setGeometry(place);
}

} // namespace agirlik
