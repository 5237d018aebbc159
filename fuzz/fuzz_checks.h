#pragma once
// What every fuzz target checks on what the core gives: a broken invariant aborts, and
// libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace agirlik::fuzz {

[[noreturn]] inline void fail(const char* what, std::string_view detail = {})
{
    std::fprintf(stderr, "invariant broken: %s [%.*s]\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void check(bool ok, const char* what, std::string_view detail = {})
{
    if (!ok)
        fail(what, detail);
}

// A Turkish number text of exactly `decimals` decimals: "0" or digits grouped by three with
// ".", at most 15 integer digits, a "," and the decimals; no sign.
inline bool isResultText(std::string_view text, int decimals)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos ||
        text.size() - comma - 1 != static_cast<std::size_t>(decimals))
        return false;
    for (char c : text.substr(comma + 1))
        if (c < '0' || c > '9')
            return false;
    const std::string_view integer = text.substr(0, comma);
    if (integer.empty() || integer.size() > 15 + 4)
        return false;
    if (integer == "0")
        return true;
    if (integer.front() == '0')
        return false;
    // Counted from the right: three digits, a point, three digits ...
    std::size_t digits = 0;
    for (std::size_t i = integer.size(); i-- > 0;) {
        const std::size_t fromRight = integer.size() - 1 - i;
        if (fromRight % 4 == 3) {
            if (integer[i] != '.')
                return false;
        } else {
            if (integer[i] < '0' || integer[i] > '9')
                return false;
            ++digits;
        }
    }
    return integer.front() != '.' && digits <= 15;
}

} // namespace agirlik::fuzz
