/*
 * Checks the coefficient table behind getkatsayi, which is keyed by shape text, unit position and
 * material position. Single cells are compared with literal values first, then whole groups of
 * cells with each other. The last tests derive the centimetre, metre and bar cells from the
 * millimetre cell in decimal arithmetic, so that the comparison with the stored double can be
 * exact. The helpers cell, decimalOf and nearest carry that path from lookup to decimal and back
 * to double.
 */
#include "catalogues.h"
#include "coefficients.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace agirlik {
namespace {

// Looks up a cell that must exist. A missing one is recorded as a failure and read as -1, which
// equals no expected cell, so the calling loop can go on to the next key.
double cell(std::string_view tip, int unit, int material)
{
    const auto k =
        getkatsayi(tip, static_cast<UnitIndex>(unit), static_cast<MaterialIndex>(material));
    EXPECT_TRUE(k.has_value()) << tip << " " << unit << " " << material;
    return k.value_or(-1);
}

// A cell as a decimal: mantissa × 10^exponent, from its shortest round-trip text.
struct Decimal {
    std::int64_t mantissa;
    int exponent;
};

// For 0.0000061653 the text is 6.1653e-06: the digits join to 61653, four of them stood after the
// point, and the exponent becomes -6 - 4 = -10. A value such as 0.000008 prints as 8e-06 without a
// point and gives 8 and -6.
Decimal decimalOf(double value)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
    const std::string text(buf, end);
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    const std::size_t point = text.find('.');
    const int fractionDigits = point == std::string::npos ? 0 : static_cast<int>(e - point - 1);
    return {std::stoll(digits), std::stoi(text.substr(e + 1)) - fractionDigits};
}

// The double nearest to mantissa × 10^exponent.
double nearest(Decimal d)
{
    // Parsing the decimal text rounds once, straight to the nearest double. Multiplying by a power
    // of ten would round again and could miss the stored cell by its last bit.
    const std::string text = std::to_string(d.mantissa) + "e" + std::to_string(d.exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(Coefficients, CellsNamedInTheTable)
{
    struct Case {
        std::string_view tip;
        int unit;
        int material;
        double expected;
    };
    const Case cases[] = {
        {"yuvarlak", 0, 0, 0.0000061653},
        {"yuvarlak", 3, 0, 0.0369918},
        {"kare", 3, 0, 0.0471},
        {"kare", 3, 3, 0.0156},
        {"kare", 3, 1, 0.0308},
        {"altıgen", 3, 1, 0.026672},
        {"altıgen", 3, 3, 0.013508},
        {"kare", 2, 1, 0.0077},
        {"kare", 1, 15, 0.00008},
        {"lama", 2, 0, 0.00785},
        {"yuvarlak", 0, 22, 0.0000063618},
        {"altıgen", 0, 21, 0.0000071876},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " " + std::to_string(c.unit) + " " +
                     std::to_string(c.material));
        EXPECT_EQ(cell(c.tip, c.unit, c.material), c.expected);
    }
}

TEST(Coefficients, StoredCellsAreNotRunTimeProducts)
{
    // The stored doubles differ from what multiplying the MM cell would give.
    EXPECT_EQ(cell("kare", 2, 1), 0.0077);
    // Guards against replacing the stored cells with a multiplication: the products differ in
    // their last bits, and the exact comparisons in these tests would fail.
    EXPECT_NE(cell("kare", 2, 1), 1000 * cell("kare", 0, 1));
    EXPECT_EQ(cell("kare", 1, 15), 0.00008);
    EXPECT_NE(cell("kare", 1, 15), 10 * cell("kare", 0, 15));
}

TEST(Coefficients, KeysOutsideTheTableGiveNoCoefficient)
{
    struct Case {
        std::string_view tip;
        int unit;
        int material;
    };
    // The shape key must match byte for byte: another case, a plain i for the dotless one, a
    // trailing blank or an English name finds nothing, even with a valid unit and material.
    const Case cases[] = {
        {"kare", 4, 0},    {"kare", -1, 0},        {"kare", 0, 25},     {"kare", 0, -1},
        {"", 0, 0},        {"Kare", 0, 0},         {"altigen", 0, 0},   {"kare ", 0, 0},
        {"square", 3, 24}, {"yuvarlak", 32767, 0}, {"lama", 0, -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " " + std::to_string(c.unit) + " " +
                     std::to_string(c.material));
        EXPECT_EQ(getkatsayi(c.tip, static_cast<UnitIndex>(c.unit),
                             static_cast<MaterialIndex>(c.material)),
                  std::nullopt);
    }
}

TEST(Coefficients, FlatEqualsSquareCellForCell)
{
    // Both loops run one position past each end of the table, so the two shapes must also agree on
    // which keys have no coefficient.
    for (int u = -1; u <= 4; ++u)
        for (int m = -1; m <= 25; ++m)
            EXPECT_EQ(getkatsayi("lama", static_cast<UnitIndex>(u), static_cast<MaterialIndex>(m)),
                      getkatsayi("kare", static_cast<UnitIndex>(u), static_cast<MaterialIndex>(m)))
                << u << " " << m;
}

const char* const kShapeKeys[] = {"yuvarlak", "kare", "altıgen", "lama"};

// The grades by density class: 7.85, 7.7, 7.8, 8.0, 8.3 and 8.1 g/cm³.
const std::vector<std::vector<int>> kDensityClasses = {
    {0, 4, 5, 10, 11, 14, 18, 19, 20},
    {1, 2, 6, 9, 12, 13, 16},
    {3, 7, 8, 17},
    {15},
    {21, 23},
    {22, 24},
};

TEST(Coefficients, GradesOfOneDensityShareTheirLengthCells)
{
    const auto& classes = kDensityClasses;
    // Joins all classes and sorts them; the result must be 0 to 24 without gaps. With 5 listed
    // twice and 6 left out the size would still be 25, but position 6 would hold 5 and fail. The
    // loops below rely on this to reach every grade.
    std::vector<int> seen;
    for (const auto& grades : classes)
        seen.insert(seen.end(), grades.begin(), grades.end());
    std::sort(seen.begin(), seen.end());
    ASSERT_EQ(seen.size(), kMaterials.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        ASSERT_EQ(seen[i], static_cast<int>(i)) << "every grade in exactly one class";

    // Only units 0 to 2 are compared. Bar cells also depend on the bar length, which differs
    // inside a class: grade 0 has 6000 mm bars and grade 4 has 4000 mm bars.
    for (const char* tip : kShapeKeys)
        for (const auto& grades : classes)
            for (int unit = 0; unit <= 2; ++unit)
                for (int m : grades)
                    EXPECT_EQ(cell(tip, unit, m), cell(tip, unit, grades.front()))
                        << tip << " unit " << unit << " grade " << m;
}

TEST(Coefficients, EveryDensityClassHoldsItsPrintedCells)
{
    // Per shape, the MM, CM and M cells that every grade of a density class holds, as printed.
    const auto& classes = kDensityClasses;
    using Cells = std::array<double, 3>; // MM, CM, M
    struct Case {
        std::string_view tip;
        // The order must follow kDensityClasses, since the same index k picks both the grades and
        // their cells. Grade 15 stands alone in class 3, so its square cells are 0.000008, 0.00008
        // and 0.008.
        std::array<Cells, 6> cells; // by class
    };
    // clang-format off
    const Case cases[] = {
        {"yuvarlak", {{{0.0000061653, 0.000061653, 0.0061653}, {0.0000060475, 0.000060475, 0.0060475},
                       {0.0000061261, 0.000061261, 0.0061261}, {0.0000062831, 0.000062831, 0.0062831},
                       {0.0000065188, 0.000065188, 0.0065188}, {0.0000063618, 0.000063618, 0.0063618}}}},
        {"kare",     {{{0.00000785, 0.0000785, 0.00785}, {0.0000077, 0.000077, 0.0077},
                       {0.0000078, 0.000078, 0.0078},    {0.000008, 0.00008, 0.008},
                       {0.0000083, 0.000083, 0.0083},    {0.0000081, 0.000081, 0.0081}}}},
        {"altıgen",  {{{0.000006798, 0.00006798, 0.006798},    {0.0000066681, 0.000066681, 0.0066681},
                       {0.0000067547, 0.000067547, 0.0067547}, {0.0000069278, 0.000069278, 0.0069278},
                       {0.0000071876, 0.000071876, 0.0071876}, {0.0000070144, 0.000070144, 0.0070144}}}},
        {"lama",     {{{0.00000785, 0.0000785, 0.00785}, {0.0000077, 0.000077, 0.0077},
                       {0.0000078, 0.000078, 0.0078},    {0.000008, 0.00008, 0.008},
                       {0.0000083, 0.000083, 0.0083},    {0.0000081, 0.000081, 0.0081}}}},
    };
    // clang-format on
    for (const Case& c : cases)
        for (std::size_t k = 0; k < classes.size(); ++k)
            for (int m : classes[k])
                for (int unit = 0; unit < 3; ++unit)
                    EXPECT_EQ(cell(c.tip, unit, m), c.cells[k][static_cast<std::size_t>(unit)])
                        << c.tip << " unit " << unit << " grade " << m;
}

TEST(Coefficients, CentimetreAndMetreCellsAreTheMillimetreCellShifted)
{
    for (const char* tip : kShapeKeys)
        for (int m = 0; m < 25; ++m) {
            // Only the exponent moves, by 1 for centimetres and 3 for metres. The square cell
            // 0.00000785 is 785 with exponent -8, so its metre cell must be the double nearest to
            // 785 with exponent -5, which is 0.00785.
            const Decimal mm = decimalOf(cell(tip, 0, m));
            EXPECT_EQ(cell(tip, 1, m), nearest({mm.mantissa, mm.exponent + 1})) << tip << " " << m;
            EXPECT_EQ(cell(tip, 2, m), nearest({mm.mantissa, mm.exponent + 3})) << tip << " " << m;
        }
}

TEST(Coefficients, BarCellsAreTheMillimetreCellTimesTheBarLength)
{
    // Bars are 6000 mm of "Demir Alaşımları", 2000 mm of 1.2210, 4000 mm of the rest; the
    // hexagon's millimetre cell is first cut to four significant digits.
    for (const char* tip : kShapeKeys)
        for (int m = 0; m < 25; ++m) {
            const std::int64_t barLength = m == 0 ? 6000 : m == 3 ? 2000 : 4000;
            Decimal mm = decimalOf(cell(tip, 0, m));
            if (std::string_view(tip) == "altıgen")
                while (mm.mantissa >= 10000) {
                    // Integer division drops the digit instead of rounding it. Hexagon grade 3 has
                    // 67547 with exponent -10, cut to 6754 with exponent -9; times 2000 that is
                    // the stored 0.013508, whereas rounding up to 6755 would give 0.01351.
                    mm.mantissa /= 10;
                    ++mm.exponent;
                }
            // The product of integers is exact, so the only rounding happens in nearest. Round
            // grade 0 gives 61653 * 6000 with exponent -10, which is 0.0369918.
            EXPECT_EQ(cell(tip, 3, m), nearest({mm.mantissa * barLength, mm.exponent}))
                << tip << " " << m;
        }
}

} // namespace
} // namespace agirlik
