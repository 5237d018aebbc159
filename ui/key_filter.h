#pragma once
// What the text boxes do with keys: which typed characters they keep, which keys they drop.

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

} // namespace agirlik
