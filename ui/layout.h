#pragma once
// Every pixel number of the window: the places of the controls (client pixels at 96 dpi) and
// the geometry of the painted background they sit on. The drawing program in tools/ paints
// the background from the same numbers, so the heads stay in register with the controls.

#include "types.h"

#include <array>

namespace agirlik::layout {

struct Rect {
    int x, y, w, h;
    constexpr int right() const { return x + w - 1; }
    constexpr int bottom() const { return y + h - 1; }
    constexpr int centreX() const { return x + w / 2; }
};

inline constexpr int kClientWidth = 986;
inline constexpr int kClientHeight = 674;

// What differs from one panel to the next: its shape and control places. The words painted
// at them are the shape's (shapes.h) and the window's (words.h).
struct PanelLayout {
    Shape shape;
    Rect stok, size;
    Rect thickness = {}; // d5; only the flat panel has one
    Rect miktar, birim, fiyat, testere, adet, image;
    std::array<Rect, 4> sonuc; // weight, waste, total, cost
};

// The four panels, top to bottom. Places are x, y, width, height.
inline constexpr std::array<PanelLayout, 4> kPanels{{
    {.shape = Shape::Round,
     .stok = {208, 47, 100, 21},
     .size = {327, 48, 90, 19},
     .miktar = {443, 48, 90, 19},
     .birim = {544, 47, 47, 21},
     .fiyat = {608, 48, 90, 19},
     .testere = {208, 112, 100, 21},
     .adet = {443, 112, 90, 19},
     .image = {607, 107, 92, 28},
     .sonuc = {{{832, 25, 89, 19}, {832, 56, 89, 19}, {832, 88, 89, 19}, {832, 119, 89, 19}}}},
    {.shape = Shape::Square,
     .stok = {208, 200, 100, 21},
     .size = {327, 201, 90, 19},
     .miktar = {443, 201, 90, 19},
     .birim = {544, 200, 47, 21},
     .fiyat = {608, 201, 90, 19},
     .testere = {208, 264, 100, 21},
     .adet = {443, 264, 90, 19},
     .image = {607, 260, 92, 28},
     .sonuc = {{{832, 175, 89, 19}, {832, 207, 89, 19}, {832, 239, 89, 19}, {832, 269, 89, 19}}}},
    {.shape = Shape::Hexagon,
     .stok = {208, 348, 100, 21},
     .size = {327, 349, 90, 19},
     .miktar = {443, 349, 89, 19},
     .birim = {544, 348, 47, 21},
     .fiyat = {608, 349, 90, 19},
     .testere = {208, 413, 100, 21},
     .adet = {443, 415, 90, 19},
     .image = {607, 408, 92, 28},
     .sonuc = {{{832, 327, 89, 19}, {832, 359, 89, 19}, {832, 389, 89, 19}, {832, 420, 89, 19}}}},
    {.shape = Shape::Flat,
     .stok = {208, 500, 100, 21},
     .size = {327, 501, 90, 19},
     .thickness = {327, 567, 90, 19},
     .miktar = {443, 501, 89, 19},
     .birim = {544, 500, 47, 21},
     .fiyat = {608, 501, 90, 19},
     .testere = {208, 565, 100, 21},
     .adet = {443, 567, 90, 19},
     .image = {607, 560, 92, 28},
     .sonuc = {{{832, 477, 89, 19}, {832, 509, 89, 19}, {832, 540, 89, 19}, {832, 571, 89, 19}}}},
}};

// Text in the boxes: 9.75 pt at 96 dpi. The lists use the classic 8 pt dialog size, with a
// slimmer arrow button, so that "Demir Alaşımları" shows whole in their 100 px.
inline constexpr int kBoxFontPixels = 13;
inline constexpr int kListFontPixels = 11;
inline constexpr int kListArrowWidth = 13;

// The transparent area over the maker's name plate.
inline constexpr Rect kLabel1{344, 608, 297, 33};

// The short sign of what the quote key (F2) or F3 did: on the banner right of the name plate,
// where it covers no control, in up to three lines.
inline constexpr Rect kNotice{656, 617, 312, 44};
inline constexpr int kNoticeFontPixels = 12;
inline constexpr int kNoticeMilliseconds = 6000;

// The box that finds a length or a count from a weight (F5): its width, enough for the answer
// of a long bar on two lines; and the pause in typing after which its answer is announced.
inline constexpr int kWeightBoxWidth = 460;
inline constexpr int kWeightAnswerPauseMilliseconds = 700;

// --- The background picture (985 x 674; the rightmost client column shows the back colour).
inline constexpr int kBackgroundWidth = 985;
inline constexpr int kBackgroundHeight = 674;
inline constexpr int kRowStep = 151; // rows 2 to 4 repeat row 1 this much lower
inline constexpr std::array<int, 4> kRowTop{9, 160, 311, 462};
inline constexpr int kRowHeight = 142;
inline constexpr Rect kInputTile{9, 9, 720, kRowHeight};    // row 1; x 9 to 728
inline constexpr Rect kResultTile{738, 9, 238, kRowHeight}; // x 738 to 975
inline constexpr Rect kBanner{9, 613, 967, 52};             // y 613 to 664
inline constexpr Rect kNamePlate{337, 604, 311, 45};        // x 337 to 647, bottom at 648
inline constexpr int kDividerX = 181;                       // 2 px: 181 and 182
inline constexpr int kShapeCentreX = 95;

// Row 1 positions of the painted words; later rows add kRowStep.
inline constexpr int kFirstHeadTop = 30;  // cap tops of the heads over the first line
inline constexpr int kSecondHeadTop = 96; // over the second line
inline constexpr std::array<int, 4> kResultWordTop{30, 61, 92, 123};
inline constexpr int kResultWordX = 766;
inline constexpr int kResultColonX = 822;
inline constexpr int kKgX = 933;

// The back colour and the picture's main colours (RGB).
inline constexpr unsigned kBackColour = 0x0000FF;
inline constexpr unsigned kGroundColour = 0x003466;
inline constexpr unsigned kTileColour = 0x246CB4;

} // namespace agirlik::layout
