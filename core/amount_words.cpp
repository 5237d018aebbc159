/*
 * Spells an amount from its decimal digits. The text is read as a decimal with two fraction
 * digits; its whole part is cut into groups of three from the right, and each group that isn't
 * zero is spelled and followed by its scale name. The currency's unit comes next, then the
 * hundredths if there are any. All words go through one helper that sets the spaces. Unreadable
 * text, or more groups than there are names for, gives no words.
 */
#include "amount_words.h"

#include "decimal.h"

#include <vector>

namespace agirlik {
namespace {

// Indexed by the digit; the empty entry for 0 adds no word.
constexpr std::array<std::string_view, 10> kOnes{"",    "Bir",  "İki",  "Üç",    "Dört",
                                                 "Beş", "Altı", "Yedi", "Sekiz", "Dokuz"};
constexpr std::array<std::string_view, 10> kTens{"",     "On",     "Yirmi",  "Otuz",   "Kırk",
                                                 "Elli", "Altmış", "Yetmiş", "Seksen", "Doksan"};
constexpr std::string_view kHundred = "Yüz";
constexpr std::string_view kZero = "Sıfır";
// The names of the groups of three digits, from the thousands up.
constexpr std::array<std::string_view, 6> kScales{"Bin",     "Milyon",    "Milyar",
                                                  "Trilyon", "Katrilyon", "Kentilyon"};
// An index into the scales; a group's number is one higher, as group 0 has no scale name.
constexpr int kThousands = 0;

void addWord(std::string& to, std::string_view word)
{
    // Without this, 105 would get a second space where its tens are missing.
    if (word.empty())
        return;
    if (!to.empty())
        to += ' ';
    to.append(word);
}

// 1 to 999; a lone hundred is "Yüz", not "Bir Yüz".
void addGroup(std::string& to, int value)
{
    const int hundreds = value / 100;
    if (hundreds > 1)
        addWord(to, kOnes[static_cast<std::size_t>(hundreds)]);
    if (hundreds > 0)
        addWord(to, kHundred);
    addWord(to, kTens[static_cast<std::size_t>(value / 10 % 10)]);
    addWord(to, kOnes[static_cast<std::size_t>(value % 10)]);
}

// The words of a whole number given by its digits (no leading zeros but a lone "0").
std::optional<std::string> wholeInWords(std::string_view digits)
{
    // The loop below skips zero groups and would leave this text empty.
    if (digits == "0")
        return std::string(kZero);
    const std::size_t groups = (digits.size() + 2) / 3;
    // Six scales and the unnamed lowest group allow 21 digits.
    if (groups > kScales.size() + 1)
        return std::nullopt;
    std::string words;
    std::size_t first = 0;
    // Tests before it decrements, so the unsigned counter ends after group 0.
    for (std::size_t group = groups; group-- > 0;) {
        // The first group takes the odd digits: "59492" gives 5 - 0 - 3 = 2, "59", then 5 - 2 - 0
        // = 3, "492".
        const std::size_t width = digits.size() - first - group * 3;
        int value = 0;
        for (char c : digits.substr(first, width))
            value = value * 10 + (c - '0');
        first += width;
        // Skips the scale name too: 2000000 has no "Bin".
        if (value == 0)
            continue;
        // "Bin", not "Bir Bin"; but "Bir Milyon".
        if (!(group == kThousands + 1 && value == 1))
            addGroup(words, value);
        if (group > 0)
            addWord(words, kScales[group - 1]);
    }
    return words;
}

} // namespace

const CurrencyRow& currencyRow(Currency currency)
{
    for (const CurrencyRow& row : kCurrencies)
        if (row.currency == currency)
            return row;
    return kCurrencies.front();
}

std::optional<std::string> amountInWords(std::string_view amount, Currency currency,
                                         const NumberFormat& format)
{
    const std::optional<Decimal> value = Decimal::readShown(amount, 2, format);
    if (!value)
        return std::nullopt;
    // Both digits are indexed below, so this relies on the two decimals asked for above.
    const std::string cents = value->fractionDigits();
    std::optional<std::string> words = wholeInWords(value->wholeDigits());
    if (!words)
        return std::nullopt;
    const CurrencyRow& row = currencyRow(currency);
    addWord(*words, row.unit);
    const int hundredths = (cents[0] - '0') * 10 + (cents[1] - '0');
    if (hundredths > 0) {
        addGroup(*words, hundredths);
        addWord(*words, row.cents);
    }
    return words;
}

} // namespace agirlik
