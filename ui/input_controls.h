#pragma once
// The window's kinds of input, as types of their own: screen readers' interfaces are chosen by
// a control's type (accessibility.cpp), and Qt's own choice goes by the most derived type first.

#include <QComboBox>
#include <QLineEdit>

namespace agirlik {

// A text box the user types a number into.
class InputBox : public QLineEdit {
    Q_OBJECT
public:
    // Spoken with its name and whole text when it gets the focus.
    explicit InputBox(QWidget* parent = nullptr);
};

// A drop-down list of fixed entries: a material, a unit or a saw blade.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    // Keeps its chosen entry selected among its entries for screen readers, and has a new
    // entry spoken where a screen reader would not speak it by itself.
    explicit DropDownList(QWidget* parent = nullptr);

    // Whether the entry now being chosen was found by a typed letter or chosen in the open
    // list, by the mouse or by keys. A screen reader follows both by itself: the first through
    // the list of entries, which reports the entry it finds; the second as the open list
    // closes and the list gets the focus back with its new entry. True from the key or the
    // closing until the change it brings has been made.
    bool choosingInItsEntries() const { return m_inEntries; }

    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_inEntries = false;
};

} // namespace agirlik
