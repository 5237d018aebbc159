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

// What one calculation reads: a panel's inputs as its lists and boxes hold them. The first size
// box is d1 to d4, the second d5, which only the flat panel has (see shapes.h).
struct PanelTexts {
    MaterialIndex material = kDefaultMaterial;
    UnitIndex unit = kDefaultUnit;
    BladeIndex blade = kDefaultBlade;
    std::string size = {};      // d1 to d4: the size, or the flat panel's width
    std::string thickness = {}; // d5: the flat panel's thickness; ignored on the others
    std::string length = {};
    std::string price = {}; // may be empty: then there is no cost
    std::string count = {};

    bool operator==(const PanelTexts&) const = default;
};

// Kilograms with three decimals; the cost with two, absent when the price text is empty or
// cannot be used.
struct PanelResults {
    std::string weight;
    std::string waste;
    std::string total;
    std::optional<std::string> cost;

    bool operator==(const PanelResults&) const = default;
};

inline constexpr std::string_view kWarningTitle = "Hata";

// What stops a result too large to show.
inline constexpr std::string_view kTooLargeText =
    "Sonuç çok büyük, lütfen değerleri kontrol ediniz!";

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

Outcome hesapla(Shape shape, const PanelTexts& texts, const NumberFormat& format = {});

// The price text as the calculation reads it: a group separator typed or pasted into the price
// (a point, in Turkish) is taken for the decimal sign, so "12.5" is twelve and a half.
std::string priceAsRead(std::string_view price, const NumberFormat& format = {});

} // namespace agirlik
