#pragma once
// The window's two keys of its own: F1 in an input calculates its panel (told by its key code,
// which the panels pass to the window's key dispatcher), and the quote key copies the quote
// from any control (a shortcut of the window).

#include <Qt>

class QKeyEvent;

namespace agirlik {

// The key code the key dispatcher compares with: 112 for F1, 113 for F2 and so on to F24;
// 0 for every other key, which the dispatcher ignores.
inline constexpr int kKeyCodeF1 = 112;
int keyCode(const QKeyEvent& event);

// The quote key: a function key as F1 is, so it types nothing and clashes with no editing key.
inline constexpr Qt::Key kQuoteKey = Qt::Key_F2;

} // namespace agirlik
