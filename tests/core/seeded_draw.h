#pragma once
// Seeded draws for the core's property tests over panels: a whole number in a range, and a
// number text as a user types one (a third of them with a comma and up to two decimals).

#include <random>
#include <string>

namespace agirlik {

struct SeededDraw {
    std::mt19937_64& random;

    long long pick(long long low, long long high)
    {
        return std::uniform_int_distribution<long long>(low, high)(random);
    }
    std::string decimal(long long low, long long high)
    {
        std::string text = std::to_string(pick(low, high));
        if (pick(0, 2) == 0)
            text += "," + std::to_string(pick(0, 99));
        return text;
    }
};

} // namespace agirlik
