#pragma once
// The one calculation of the program: from the inputs of one panel, the weight of the ordered
// bars, the saw waste, their total and its cost, as texts; or the first input that stops it.

#include "catalogues.h"
#include "number_text.h"
#include "types.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace agirlik {

// What one calculation reads from a panel. The texts are read as they stand in the boxes.
struct PanelInputs {
    MaterialIndex material = kDefaultMaterial;
    UnitIndex unit = kDefaultUnit;
    BladeIndex blade = kDefaultBlade;
    std::string_view size;      // round, square and hexagon panels
    std::string_view width;     // flat panel
    std::string_view thickness; // flat panel
    std::string_view length;
    std::string_view price; // may be empty: then there is no cost
    std::string_view count;
};

// A panel's inputs as its lists and boxes hold them, in the window's terms: the first size box
// is d1 to d4, the second d5, which only the flat panel has.
struct PanelTexts {
    MaterialIndex material = kDefaultMaterial;
    UnitIndex unit = kDefaultUnit;
    BladeIndex blade = kDefaultBlade;
    std::string size = {};      // d1 to d4: the size, or the flat panel's width
    std::string thickness = {}; // d5: the flat panel's thickness; ignored on the others
    std::string length = {};
    std::string price = {};
    std::string count = {};

    bool operator==(const PanelTexts&) const = default;
};

// The one way from a panel's texts to what a calculation reads: on the flat panel the first
// size box is the width. The inputs point into the texts, which must outlive them.
PanelInputs inputsOf(Shape shape, const PanelTexts& texts);

// The results' names, as the window paints them beside its boxes and a quote writes them.
inline constexpr std::array<std::string_view, 4> kResultNames{"Miktarı", "Firesi", "Toplam",
                                                              "Tutarı"};

// Kilograms with three decimals; the cost with two, absent when the price text is empty or
// cannot be used.
struct PanelResults {
    std::string weight;
    std::string waste;
    std::string total;
    std::optional<std::string> cost;

    bool operator==(const PanelResults&) const = default;
};

// The input a warning is about, where the window moves the focus once the warning is closed.
enum class Field { None, Size, Width, Thickness, Length, Count, Price };

inline constexpr std::string_view kWarningTitle = "Hata";

// Why a calculation stops or cannot give a cost.
enum class Reason {
    Empty,      // a required text is empty
    NotANumber, // a text reads as no number
    TooLarge,   // a result of 10^15 or more, or no finite number
};

struct Warning {
    Reason reason = Reason::Empty;
    Field field = Field::None;
    std::string_view text; // what the warning box says
};

// Either results, or a warning, or both: the kilogram texts stand when only the price is at
// fault.
struct Outcome {
    std::optional<PanelResults> results;
    std::optional<Warning> warning;
};

Outcome hesapla(Shape shape, const PanelInputs& inputs, const NumberFormat& format = {});

// The price text as the calculation reads it: a group separator typed or pasted into the price
// (a point, in Turkish) is taken for the decimal sign, so "12.5" is twelve and a half.
std::string priceAsRead(std::string_view price, const NumberFormat& format = {});

} // namespace agirlik
