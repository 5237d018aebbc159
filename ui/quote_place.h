#pragma once
// Where the quote window opens: a rule over rectangles, of nothing but the screens and the two
// windows' frames, so that a table of screens can try it.
//   screen 1920×1080, main window 986×700 at (467, 190), quote window 900×320:
//   the quote window to the main window's right does not fit, nor to its left; the main
//   window moves to x = 13 and the quote window stands right of it, at x = 1007.

#include <QRect>
#include <QSize>

#include <span>

namespace agirlik {

// The gap between the two windows.
inline constexpr int kQuoteWindowGap = 8;

struct QuotePlaces {
    QRect main;  // the main window's frame: where it stood, or where it moves over to
    QRect quote; // the quote window's frame
};

// The quote window (its frame's size given) beside the main window (its frame), on the screen
// that holds most of the main window (of the screens' available rectangles; the first when
// none does; with none, a room just large enough for both): to its right, or else to its left; where the screen has room for both only once
// the main window moves over, side by side, or else one above the other, the pair centred;
// on a screen too small for both, in the screen's bottom right corner, over the main window.
QuotePlaces quoteWindowPlaces(const QRect& main, const QSize& quote,
                              std::span<const QRect> screens);

} // namespace agirlik
