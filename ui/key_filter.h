#pragma once
// What the text boxes do with keys: which typed characters they keep, and the key code that
// the key dispatcher sees for a key.

#include <QObject>

class QKeyEvent;

namespace agirlik {

// Count boxes take digits; size, length and price boxes digits and the decimal comma.
enum class CharFilter { WholeNumber, Decimal };

// Whether a typed character (by its code) passes the filter: Backspace (8), "," (44) in the
// decimal filter, and the digits 48 to 57; anything else is dropped.
bool passes(CharFilter filter, char32_t code);

// Whether the key press must not reach the box: it types a character the filter drops
// (Enter, Escape, a point, a letter, a blank ...) or is Ctrl with a letter (copy, paste, cut,
// undo and the like do nothing). Keys that type nothing (arrows, Home, End, Delete, Tab,
// function keys) pass untouched.
bool dropsKey(CharFilter filter, const QKeyEvent& event);

// The key code the key dispatcher compares with: 112 for F1, 113 for F2 and so on to F24;
// 0 for every other key, which the dispatcher ignores.
inline constexpr int kKeyCodeF1 = 112;
int keyCode(const QKeyEvent& event);

// The quote key: the window's one shortcut of its own, beside F1, a function key as F1 is, so
// it types nothing and clashes with no editing key.
inline constexpr Qt::Key kQuoteKey = Qt::Key_F2;

} // namespace agirlik
