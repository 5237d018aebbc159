/*
 * Answers a screen reader's questions about a text box straight from the QLineEdit, with no copy
 * of its text, caret or selection kept here. What is offered depends on the box: its text can be
 * read at all times, but edited only while it is not read-only. Deleting and inserting are both
 * special cases of replacing a range, so the limits on an edit are kept in one place.
 */
#include "box_accessible.h"

#include "accessible_text.h"

#include <QLineEdit>

#include <algorithm>

namespace agirlik {

BoxAccessible::BoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* BoxAccessible::box() const { return static_cast<QLineEdit*>(widget()); }

void* BoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The caller takes the void pointer for the interface it asked for, so each cast must name
    // that base: with several bases, they lie at different addresses inside the object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString BoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State BoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = box()->isReadOnly();
    s.editable = !box()->isReadOnly();
    s.selectableText = true;
    return s;
}

void BoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The box has at most one selection, index 0; in other cases both offsets stay 0, an empty
    // range.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int BoxAccessible::selectionCount() const { return box()->hasSelectedText() ? 1 : 0; }

void BoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void BoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void BoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length: offsets 2 and 5 become start 2, length 3.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int BoxAccessible::cursorPosition() const { return box()->cursorPosition(); }

void BoxAccessible::setCursorPosition(int position) { box()->setCursorPosition(position); }

QString BoxAccessible::text(int startOffset, int endOffset) const
{
    return accessible_text::substring(box()->text(), startOffset, endOffset);
}

int BoxAccessible::characterCount() const { return static_cast<int>(box()->text().size()); }

// Character places are not offered (no magnifier or mouse review here).
QRect BoxAccessible::characterRect(int) const { return {}; }

int BoxAccessible::offsetAtPoint(const QPoint& point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void BoxAccessible::scrollToSubstring(int startIndex, int) { box()->setCursorPosition(startIndex); }

QString BoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    accessible_text::wholeRun(characterCount(), offset, startOffset, endOffset);
    return {};
}

void BoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void BoxAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void BoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (box()->isReadOnly())
        return;
    QString all = box()->text();
    // The start is clamped first because it is the lower bound for the end. In "1000", 2 to 9
    // becomes 2 to 4; an end below the start, even -1, becomes the start, so nothing is removed,
    // whereas reading takes -1 as the end of the text.
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    box()->setText(all.replace(startOffset, endOffset - startOffset, text));
}

} // namespace agirlik
