#pragma once
// A signed 128-bit integer for the bound's exact arithmetic, where a cost times a sum of
// values passes 64 bits: GCC's and clang's own where the compiler has it, else two 64-bit
// halves in two's complement (Microsoft's compiler; the core's tests build this one too).

#include <cstdint>

namespace agirlik::cut {

#if defined(__SIZEOF_INT128__) && !defined(AGIRLIK_NO_INT128)

class Wide {
public:
    constexpr Wide(std::int64_t v = 0) : m_v(v) {}
    friend Wide operator+(Wide a, Wide b) { return Wide(a.m_v + b.m_v, 0); }
    friend Wide operator-(Wide a, Wide b) { return Wide(a.m_v - b.m_v, 0); }
    friend Wide operator*(Wide a, Wide b) { return Wide(a.m_v * b.m_v, 0); }
    Wide& operator+=(Wide b) { return *this = *this + b; }
    friend bool operator<(Wide a, Wide b) { return a.m_v < b.m_v; }
    bool negative() const { return m_v < 0; }
    Wide negated() const { return Wide(-m_v, 0); }
    // The quotient by a positive divisor, of a value not negative; and the value as 64 bits,
    // when it fits.
    Wide dividedBy(std::int64_t d) const { return Wide(m_v / d, 0); }
    std::int64_t low() const { return static_cast<std::int64_t>(m_v); }

private:
    __extension__ typedef __int128 Value;
    Wide(Value v, int) : m_v(v) {}
    Value m_v;
};

#else

class Wide {
public:
    constexpr Wide(std::int64_t v = 0)
        : m_hi(v < 0 ? ~std::uint64_t{0} : 0), m_lo(static_cast<std::uint64_t>(v))
    {
    }
    friend Wide operator+(Wide a, Wide b)
    {
        const std::uint64_t lo = a.m_lo + b.m_lo;
        return Wide(a.m_hi + b.m_hi + (lo < a.m_lo ? 1 : 0), lo);
    }
    friend Wide operator-(Wide a, Wide b) { return a + b.negated(); }
    friend Wide operator*(Wide a, Wide b)
    {
        // The low 128 bits of the product, which is all of it for the values multiplied here.
        std::uint64_t hi = 0;
        const std::uint64_t lo = multiply(a.m_lo, b.m_lo, hi);
        return Wide(hi + a.m_hi * b.m_lo + a.m_lo * b.m_hi, lo);
    }
    Wide& operator+=(Wide b) { return *this = *this + b; }
    friend bool operator<(Wide a, Wide b)
    {
        const auto ah = static_cast<std::int64_t>(a.m_hi);
        const auto bh = static_cast<std::int64_t>(b.m_hi);
        return ah != bh ? ah < bh : a.m_lo < b.m_lo;
    }
    bool negative() const { return static_cast<std::int64_t>(m_hi) < 0; }
    Wide negated() const
    {
        const std::uint64_t lo = ~m_lo + 1;
        return Wide(~m_hi + (lo == 0 ? 1 : 0), lo);
    }
    Wide dividedBy(std::int64_t d) const
    {
        // Long division, a bit at a time: the remainder stays below the divisor.
        const auto divisor = static_cast<std::uint64_t>(d);
        std::uint64_t rest = 0;
        std::uint64_t hi = 0;
        std::uint64_t lo = 0;
        for (int bit = 127; bit >= 0; --bit) {
            const std::uint64_t next = bit >= 64 ? (m_hi >> (bit - 64)) & 1 : (m_lo >> bit) & 1;
            const bool over = rest >> 63 != 0;
            rest = (rest << 1) | next;
            if (over || rest >= divisor) {
                rest -= divisor;
                if (bit >= 64)
                    hi |= std::uint64_t{1} << (bit - 64);
                else
                    lo |= std::uint64_t{1} << bit;
            }
        }
        return Wide(hi, lo);
    }
    std::int64_t low() const { return static_cast<std::int64_t>(m_lo); }

private:
    Wide(std::uint64_t hi, std::uint64_t lo) : m_hi(hi), m_lo(lo) {}
    static std::uint64_t multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& hi)
    {
        constexpr std::uint64_t kLow32 = 0xffffffffU;
        const std::uint64_t ll = (a & kLow32) * (b & kLow32);
        const std::uint64_t lh = (a & kLow32) * (b >> 32);
        const std::uint64_t hl = (a >> 32) * (b & kLow32);
        const std::uint64_t hh = (a >> 32) * (b >> 32);
        const std::uint64_t middle = (ll >> 32) + (lh & kLow32) + (hl & kLow32);
        hi = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
        return (middle << 32) | (ll & kLow32);
    }
    std::uint64_t m_hi;
    std::uint64_t m_lo;
};

#endif

inline bool operator>(Wide a, Wide b) { return b < a; }
inline bool operator<=(Wide a, Wide b) { return !(b < a); }
inline bool operator>=(Wide a, Wide b) { return !(a < b); }
inline bool operator==(Wide a, Wide b) { return !(a < b) && !(b < a); }

} // namespace agirlik::cut
