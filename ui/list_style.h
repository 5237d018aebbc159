#pragma once

#include <QProxyStyle>

namespace agirlik {

// The drop-down lists are 100 px narrow: a slimmer arrow button leaves their text the room
// to show "Demir Alaşımları" whole.
class ListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

} // namespace agirlik
