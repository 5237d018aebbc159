#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace agirlik {

// A drop-down list as screen readers read it: named by its painted head ("Kare, Birim"), its
// chosen entry as value and as a read-only text (where screen readers look for it: Qt 6.4
// offers them no selection on the accessibility bus), its entries as a child list with the
// chosen one selected, as Qt's own list offers them, and a "show menu" action that opens it.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListAccessible(QComboBox* list);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // QAccessibleTextInterface: the chosen entry, which cannot be edited or selected.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Selects the chosen entry among the entries, where a client that reads them looks for it;
    // Qt selects it there only while the entries are shown. This makes the list of entries,
    // which a list otherwise makes when it first opens, so it is done when a client first asks
    // for the entries, and from then on when the choice changes.
    static void selectChosenEntry(QComboBox* list);

private:
    QComboBox* list() const;
};

} // namespace agirlik
