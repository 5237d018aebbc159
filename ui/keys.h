#pragma once
// The program's own keys. F1 in an input calculates its panel, F3 adds its calculation to
// the quote and F5 finds a length or a count from a weight (told by their key codes, which the
// panels pass to the window's key dispatcher); the quote key copies the quote from any
// control; F6 goes between the windows. The quote window's own keys stand in its table of
// actions (quote_window.cpp).
// None of them is a key a control already uses (F4 and Alt+Down open a list on Windows).

#include <Qt>

class QKeyEvent;

namespace agirlik {

// The key code the key dispatcher compares with: 112 for F1, 113 for F2 and so on to F24;
// 0 for every other key, which the dispatcher ignores.
inline constexpr int kKeyCodeF1 = 112;
inline constexpr int kKeyCodeAddToQuote = kKeyCodeF1 + 2; // F3
inline constexpr int kKeyCodeFromWeight = kKeyCodeF1 + 4; // F5
int keyCode(const QKeyEvent& event);

// The quote key: a function key as F1 is, so it types nothing and clashes with no editing key.
inline constexpr Qt::Key kQuoteKey = Qt::Key_F2;

// From the main window to the quote window and back.
inline constexpr Qt::Key kSwitchWindowKey = Qt::Key_F6;

// The printed offer, from either window: its print preview, and its PDF saved.
inline constexpr QKeyCombination kPrintOfferKey = Qt::CTRL | Qt::Key_P;
inline constexpr QKeyCombination kSaveOfferKey = Qt::CTRL | Qt::Key_S;

} // namespace agirlik
