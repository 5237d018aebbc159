/*
 * Presents a combo box to a screen reader as the text of its chosen entry, with one child, the
 * view that holds the entries. Text calls read the current entry afresh from the box. The view's
 * selection is separate from the chosen entry, so it has to be brought into line with it.
 */
#include "list_accessible.h"

#include "accessible_text.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace agirlik {

ListAccessible::ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

QComboBox* ListAccessible::list() const { return static_cast<QComboBox*>(widget()); }

void* ListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ListAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return list()->currentText();
    return QAccessibleWidget::text(t);
}

int ListAccessible::childCount() const { return 1; }

QAccessibleInterface* ListAccessible::child(int index) const
{
    if (index != 0)
        return nullptr;
    // A change made while accessibility was inactive did not update the selection, so that is done
    // here before the view is handed out.
    selectChosenEntry(list());
    return QAccessible::queryAccessibleInterface(list()->view());
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child->object() == list()->view() ? 0 : -1;
}

QStringList ListAccessible::actionNames() const
{
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void ListAccessible::doAction(const QString& action)
{
    if (action == showMenuAction())
        list()->showPopup();
    else
        QAccessibleWidget::doAction(action);
}

QString ListAccessible::text(int startOffset, int endOffset) const
{
    return accessible_text::substring(list()->currentText(), startOffset, endOffset);
}

int ListAccessible::characterCount() const
{
    return static_cast<int>(list()->currentText().size());
}

void ListAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

QString ListAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // With "Kare" chosen, offset 2 gives the run 0 to 4, and offset 5 gives -1 for both ends.
    accessible_text::wholeRun(characterCount(), offset, startOffset, endOffset);
    return {};
}

void ListAccessible::selectChosenEntry(QComboBox* list)
{
    // With no chosen entry the row is -1, which gives an invalid index, so the old selection is
    // cleared and nothing new is selected.
    const QModelIndex chosen =
        list->model()->index(list->currentIndex(), list->modelColumn(), list->rootModelIndex());
    list->view()->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
}

} // namespace agirlik
