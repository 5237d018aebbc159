#pragma once
// The program's own keys, each named once here; the windows' tables of actions (Form1's and
// the quote window's) say what each does, and every text that names a key writes it from
// here (keyText). F1 in an input calculates its panel, F3 adds its calculation to the quote and
// F5 finds a length or a count from a weight: the panels pass their key codes to the window's
// key dispatcher. The quote key copies the quote from any control; F6 goes between the
// windows; Ctrl+P and Ctrl+S give the printed offer.
// None of them is a key a control already uses (F4 and Alt+Down open a list on Windows).

#include <QKeySequence>
#include <QString>
#include <Qt>

class QKeyEvent;

namespace agirlik {

// The keys of a panel's inputs.
inline constexpr Qt::Key kCalculateKey = Qt::Key_F1;
inline constexpr Qt::Key kAddToQuoteKey = Qt::Key_F3;
inline constexpr Qt::Key kFromWeightKey = Qt::Key_F5;

// The quote key: a function key as F1 is, so it types nothing and clashes with no editing key.
inline constexpr Qt::Key kQuoteKey = Qt::Key_F2;

// From the main window to the quote window and back.
inline constexpr Qt::Key kSwitchWindowKey = Qt::Key_F6;

// The printed offer, from either window: its print preview, and its PDF saved.
inline constexpr QKeyCombination kPrintOfferKey = Qt::CTRL | Qt::Key_P;
inline constexpr QKeyCombination kSaveOfferKey = Qt::CTRL | Qt::Key_S;
// A saved offer opened again from its PDF, from either window.
inline constexpr QKeyCombination kOpenOfferKey = Qt::CTRL | Qt::Key_O;

// The key code the key dispatcher compares with: 112 for F1, 113 for F2 and so on to F24;
// 0 for every other key, which the dispatcher ignores.
inline constexpr int kKeyCodeF1 = 112;
constexpr int keyCode(Qt::Key key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F24 ? kKeyCodeF1 + (key - Qt::Key_F1) : 0;
}
static_assert(keyCode(kCalculateKey) == kKeyCodeF1);
int keyCode(const QKeyEvent& event);

// A key as the program shows and speaks it, in the language of Qt's texts ("Ctrl+Sil").
QString keyText(QKeyCombination key);
// A sentence of a window's spoken help: the key, then what it does ("F1 paneli hesaplar.").
QString keySentence(QKeyCombination key, const char* does);

} // namespace agirlik
