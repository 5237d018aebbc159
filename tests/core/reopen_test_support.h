#pragma once
// What the tests of a quote read back share: seeded panels of every shape, unit, blade and
// grade, each as the panel keeps its last calculation (the texts it read and hesapla's results
// from them), a calculation in one line to compare, and a document or text spoilt in one place.

#include "catalogues.h"
#include "hesapla.h"
#include "quote.h"
#include "seeded_draw.h"

#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace agirlik::testing {

// A calculation in one line, to compare two and see where they differ.
inline std::string describe(const Calculation& c)
{
    const PanelTexts& t = c.texts;
    const PanelResults& r = c.results;
    return std::to_string(panelNumber(c.shape)) + " | grade " + std::to_string(t.material) +
           " | unit " + std::to_string(t.unit) + " | blade " + std::to_string(t.blade) + " | " +
           t.size + " | " + t.thickness + " | " + t.length + " | " + t.count + " | " + t.price +
           " | " + r.weight + " | " + r.waste + " | " + r.total + " | " + r.cost.value_or("-");
}

inline std::vector<std::string> describe(std::span<const Calculation> lines)
{
    std::vector<std::string> all;
    for (const Calculation& c : lines)
        all.push_back(describe(c));
    return all;
}

inline std::vector<Calculation> seededCalculations(unsigned seed)
{
    std::mt19937_64 random(seed);
    SeededDraw draw{random};
    const auto pick = [&draw](long long low, long long high) { return draw.pick(low, high); };
    const auto decimal = [&draw](long long low, long long high) { return draw.decimal(low, high); };
    std::vector<Calculation> all;
    for (Shape shape : kShapes)
        for (UnitIndex unit = 0; unit < static_cast<UnitIndex>(kUnits.size()); ++unit)
            for (BladeIndex blade = 0; blade < static_cast<BladeIndex>(kBlades.size()); ++blade)
                for (MaterialIndex m = 0; m < static_cast<MaterialIndex>(kMaterials.size()); ++m) {
                    PanelTexts texts;
                    texts.material = m;
                    texts.unit = unit;
                    texts.blade = blade;
                    texts.size = decimal(1, 400);
                    if (shape == Shape::Flat)
                        texts.thickness = decimal(1, 100);
                    texts.length = decimal(1, unit == kUnitMM ? 6000 : 60);
                    texts.count = unit == kUnitBoy ? "1" : std::to_string(pick(1, 40));
                    texts.price = pick(0, 1) == 0 ? std::string() : decimal(0, 500);
                    const Outcome out = hesapla(shape, texts);
                    if (out.results && !out.warning)
                        all.push_back({shape, texts, *out.results});
                }
    return all;
}

// The text with the `nth` (from 0) `from` in it replaced; a text without it is an error of
// the test.
inline std::string replaced(std::string text, std::string_view from, std::string_view to,
                            std::size_t nth = 0)
{
    std::size_t at = text.find(from);
    for (; nth > 0 && at != std::string::npos; --nth)
        at = text.find(from, at + 1);
    if (at == std::string::npos)
        throw std::runtime_error("no " + std::string(from));
    return text.replace(at, from.size(), to);
}

} // namespace agirlik::testing
