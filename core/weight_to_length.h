#pragma once
// From a weight back to a panel's input: the length that weighs the weight wanted, or the
// number of pieces it buys. Every answer is searched over hesapla's own results, so a panel
// given the answer shows exactly the figures promised here.
//
// Worked example A (round 10 mm, 1000 mm × 1, blade 27 x 0.9 mm):
//   fromWeight(Round, A, Sought::Length, "100")  -> length "162198": Miktarı 100,000 kg
//   fromWeight(Round, A (length 1000), Sought::Count, "100") -> count "161": Toplam 99,415 kg,
//                                                              0,585 kg left over

#include "hesapla.h"

#include <optional>
#include <string>
#include <string_view>

namespace agirlik {

// What to find: the length of the panel's count of pieces (for BOY, the number of whole
// bars), or the number of pieces of the panel's length.
enum class Sought { Length, Count };

// An answer: the text for the panel's length or count box, the panel's texts with it, what
// hesapla gives for them, and for a count the kilograms left of the weight wanted.
struct WeightAnswer {
    Sought sought = Sought::Length;
    std::string text;
    PanelTexts texts;
    PanelResults results;
    std::string left; // the weight wanted less the Toplam; only for a count

    bool operator==(const WeightAnswer&) const = default;
};

// Either an answer or what stands in its way, in words for the user.
struct WeightOutcome {
    std::optional<WeightAnswer> answer;
    std::string problem;
};

// The rules, exact to the shown figures:
// - Count: the largest whole number of pieces whose Toplam, as the panel shows it, is at most
//   the weight wanted.
// - Length: in the unit's own steps (whole millimetres, whole centimetres, metres with three
//   decimals, whole bars), the one whose Miktarı as shown is closest to the weight wanted; of
//   two as close, the shorter.
// The weight wanted is a number text in kilograms, compared digit by digit, never as a binary
// fraction. Problems: no weight, no number, not above zero, too large; the panel's own first
// missing or unreadable input, in hesapla's words; a weight below one step or one piece; an
// answer too large to show; a count asked of whole bars (BOY), whose count is always one.
WeightOutcome fromWeight(Shape shape, const PanelTexts& texts, Sought sought,
                         std::string_view wanted, const NumberFormat& format = {});

// The answer in the words the box shows and a screen reader says: the bar's length and count
// as a quote writes them, and the figures the panel will show:
//   "162198 mm × 1 adet: Miktarı 100,000 Kg, Firesi 0,001 Kg, Toplam 100,001 Kg, Tutarı
//   100.001,00"; a count adds ", kalan 0,585 Kg".
std::string answerSentence(const WeightAnswer& answer, const NumberFormat& format = {});

// The text the panel's box takes for so many of the unit's steps: "162198" (MM, CM, BOY),
// "6,369" (M, steps of a millimetre).
std::string lengthText(UnitIndex unit, long long steps, const NumberFormat& format = {});

} // namespace agirlik
