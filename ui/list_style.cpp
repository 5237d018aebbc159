/*
 * Narrows the arrow of combo boxes and gives the room to their text, leaving other controls and
 * parts to the base style.
 */
#include "list_style.h"

#include "layout.h"

#include <QApplication>
#include <QStyleOptionComplex>

namespace agirlik {

// The name makes a base style of its own; handed the application's style object, the proxy would
// take ownership of it.
ListStyle::ListStyle() : QProxyStyle(QApplication::style()->name()) {}

QRect ListStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const
{
    if (control != CC_ComboBox)
        return QProxyStyle::subControlRect(control, option, part, widget);
    constexpr int kArrowWidth = layout::kListArrowWidth;
    const QRect r = option->rect;
    switch (part) {
    case SC_ComboBoxArrow:
        // In a list 100 px wide right() is 99, so the arrow takes x 86 to 98 and the frame keeps
        // 99; the text below takes 2 to 85.
        return visualRect(option->direction, r,
                          QRect(r.right() - kArrowWidth, r.top() + 1, kArrowWidth, r.height() - 2));
    case SC_ComboBoxEditField:
        // From inside the 1 px frame up to the arrow (the label keeps a pixel in on each side).
        return visualRect(
            option->direction, r,
            QRect(r.left() + 2, r.top() + 2, r.width() - kArrowWidth - 3, r.height() - 4));
    default: return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

} // namespace agirlik
