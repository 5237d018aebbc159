#pragma once

#include <QProxyStyle>

namespace agirlik {

// The drop-down lists are 100 px narrow: a slimmer arrow button leaves their text the room
// to show "Demir Alaşımları" whole.
class ListStyle : public QProxyStyle {
public:
    // Over a style of the application's own kind: a proxy made without one would draw in the
    // platform's default style, which is not the one the program asks for on Windows 11.
    ListStyle();
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

} // namespace agirlik
