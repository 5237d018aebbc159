#pragma once
// The regional settings by which number texts are read and written, and the few character
// rules every reader of them shares. Nothing here, or anywhere in the core, reads the
// process's locale: the settings are a value, Turkish by default.

#include <string_view>

namespace agirlik {

enum class NegativeForm {
    Parentheses,        // (1,5)
    LeadingMinus,       // -1,5
    LeadingMinusSpace,  // - 1,5
    TrailingMinus,      // 1,5-
    TrailingSpaceMinus, // 1,5 -
};

// The five regional settings by which number texts are read and written.
struct NumberFormat {
    char decimalSign = ',';
    char groupSeparator = '.';
    int groupSize = 3;       // digits in a group; 0 writes no separators
    bool leadingZero = true; // "0,5" rather than ",5"
    NegativeForm negative = NegativeForm::LeadingMinus;
};

// An ASCII digit; never the locale's idea of one.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks (spaces, tabs) around it, which a reading ignores.
constexpr std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace agirlik
