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
    using QLineEdit::QLineEdit;
};

// A drop-down list of fixed entries: a material, a unit or a saw blade.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

} // namespace agirlik
