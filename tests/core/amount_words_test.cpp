#include "amount_words.h"

#include "worked_examples.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace agirlik {
namespace {

// The hand-typed examples of each currency, from 0,01 to 999.999.999.999,99 and past it.
TEST(AmountWords, WorkedExamples)
{
    const struct {
        Currency currency;
        std::string section;
    } sections[] = {{Currency::TL, "amounts in words TL"},
                    {Currency::USD, "amounts in words USD"},
                    {Currency::EUR, "amounts in words EUR"}};
    for (const auto& [currency, name] : sections)
        for (const auto& [amount, words] : examples::section(name)) {
            SCOPED_TRACE(name + ": " + amount);
            EXPECT_EQ(amountInWords(amount, currency), words);
        }
}

// A reader of our own for the words, that knows Turkish numbers and not the writer's code:
// the amount in hundredths, or nothing for words it does not know.
std::optional<std::uint64_t> readWords(const std::string& words, const CurrencyRow& row)
{
    static const std::map<std::string, std::uint64_t> small{
        {"Sıfır", 0},   {"Bir", 1},     {"İki", 2},     {"Üç", 3},     {"Dört", 4},
        {"Beş", 5},     {"Altı", 6},    {"Yedi", 7},    {"Sekiz", 8},  {"Dokuz", 9},
        {"On", 10},     {"Yirmi", 20},  {"Otuz", 30},   {"Kırk", 40},  {"Elli", 50},
        {"Altmış", 60}, {"Yetmiş", 70}, {"Seksen", 80}, {"Doksan", 90}};
    static const std::map<std::string, std::uint64_t> scales{{"Bin", 1000ULL},
                                                             {"Milyon", 1000000ULL},
                                                             {"Milyar", 1000000000ULL},
                                                             {"Trilyon", 1000000000000ULL}};
    std::string text = " " + words + " ";
    const auto cut = [&text](std::string_view word) {
        const std::size_t at = text.find(" " + std::string(word) + " ");
        if (at == std::string::npos)
            return std::string::npos;
        text.replace(at, word.size() + 2, " | ");
        return at;
    };
    if (cut(row.unit) == std::string::npos)
        return std::nullopt;
    const bool hasCents = cut(row.cents) != std::string::npos;
    std::istringstream in(text);
    std::uint64_t whole = 0, group = 0, cents = 0;
    bool inCents = false;
    for (std::string word; in >> word;) {
        if (word == "|") {
            if (inCents)
                break;
            whole += group;
            group = 0;
            inCents = true;
        } else if (small.count(word)) {
            group += small.at(word);
        } else if (word == "Yüz") {
            group = (group == 0 ? 1 : group) * 100;
        } else if (scales.count(word)) {
            whole += (group == 0 ? 1 : group) * scales.at(word);
            group = 0;
        } else {
            return std::nullopt;
        }
    }
    cents = hasCents ? group : 0;
    return whole * 100 + cents;
}

// "Bir" never before "Yüz", and before "Bin" only as the last digit of a larger group
// ("Yirmi Bir Bin", "Yüz Bir Bin"): a thousand alone is "Bin". The read-back cannot see it.
bool noNeedlessBir(const std::string& words)
{
    static const std::set<std::string> before{"On",     "Yirmi",  "Otuz",   "Kırk",   "Elli",
                                              "Altmış", "Yetmiş", "Seksen", "Doksan", "Yüz"};
    std::istringstream in(words);
    std::string previous, bir, word;
    for (; in >> word; previous = bir, bir = word) {
        if (bir != "Bir")
            continue;
        if (word == "Yüz" || (word == "Bin" && !before.count(previous)))
            return false;
    }
    return true;
}

std::string amountText(std::uint64_t hundredths)
{
    std::string whole = std::to_string(hundredths / 100);
    for (std::size_t at = whole.size(); at > 3; at -= 3)
        whole.insert(at - 3, ".");
    const std::uint64_t cents = hundredths % 100;
    return whole + ',' + static_cast<char>('0' + cents / 10) + static_cast<char>('0' + cents % 10);
}

// Every amount to 2.000,00 and a spread of larger ones, to 999.999.999.999,99: the words read
// back to the same figure, in each currency.
TEST(AmountWords, ReadBackToTheSameFigure)
{
    std::vector<std::uint64_t> amounts;
    for (std::uint64_t h = 0; h <= 200000; ++h)
        amounts.push_back(h);
    std::uint64_t seed = 38;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        amounts.push_back((seed >> 11) % 100000000000000ULL);
    }
    amounts.push_back(99999999999999ULL);
    for (const CurrencyRow& row : kCurrencies)
        for (std::uint64_t amount : amounts) {
            const std::string text = amountText(amount);
            const std::optional<std::string> words = amountInWords(text, row.currency);
            ASSERT_TRUE(words) << text;
            ASSERT_EQ(readWords(*words, row), amount) << text << ": " << *words;
            ASSERT_TRUE(noNeedlessBir(*words)) << *words;
        }
}

TEST(AmountWords, NoWordsForATextNotWrittenAsACost)
{
    for (const char* text : {"", "12", "12,5", "12,345", "-5,00", "1,2,3", "abc", ".5,00"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(amountInWords(text, Currency::TL), std::nullopt);
    }
}

} // namespace
} // namespace agirlik
