#pragma once
// What the two readers of a quote read back (the attached file's, the pasted text's) are
// checked on: a quote of panels made from the fuzzer's bytes, and the rules every quote read
// back keeps whatever it was read from.

#include "catalogues.h"
#include "fuzz_checks.h"
#include "hesapla.h"
#include "quote_reopen.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace agirlik::fuzz {

// A text of the characters a panel's box lets in: digits, and the decimal comma but in a count.
inline std::string boxText(FuzzedDataProvider& fuzz, bool decimal)
{
    std::string text = fuzz.ConsumeRandomLengthString(12);
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        c = decimal && byte % 11 == 10 ? ',' : static_cast<char>('0' + byte % 10);
    }
    return text;
}

// Panels as the window keeps their last calculation: positions the lists give, texts the boxes
// take (or, when `anyText`, any bytes), and only those hesapla calculates without a warning.
inline std::vector<Calculation> calculationsFrom(FuzzedDataProvider& fuzz, bool anyText)
{
    std::vector<Calculation> lines;
    const int count = fuzz.ConsumeIntegralInRange<int>(0, 24);
    for (int i = 0; i < count && fuzz.remaining_bytes() > 0; ++i) {
        const auto shape = static_cast<Shape>(fuzz.ConsumeIntegralInRange<int>(1, 4));
        PanelTexts texts;
        texts.material = fuzz.ConsumeIntegralInRange<MaterialIndex>(0, kMaterials.size() - 1);
        texts.unit = fuzz.ConsumeIntegralInRange<UnitIndex>(0, kUnits.size() - 1);
        texts.blade = fuzz.ConsumeIntegralInRange<BladeIndex>(0, kBlades.size() - 1);
        const auto text = [&](bool decimal) {
            return anyText ? fuzz.ConsumeRandomLengthString(16) : boxText(fuzz, decimal);
        };
        texts.size = text(true);
        if (shape == Shape::Flat)
            texts.thickness = text(true);
        texts.length = text(true);
        texts.count = texts.unit == kUnitBoy ? "1" : text(false);
        texts.price = fuzz.ConsumeBool() ? std::string() : text(true);
        const Outcome out = hesapla(shape, texts);
        if (out.results && !out.warning)
            lines.push_back({shape, texts, *out.results});
    }
    return lines;
}

inline bool sameLines(std::span<const Calculation> a, std::span<const Calculation> b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].shape != b[i].shape || a[i].texts != b[i].texts || a[i].results != b[i].results)
            return false;
    return true;
}

// Whatever a quote was read from: every line taken is hesapla's own of its texts, the lines
// taken and refused are numbered in order and within the limit, every message says something.
inline void checkReopened(const ReopenedQuote& quote)
{
    check(quote.lines.size() + quote.refused.size() <= kMaxReopenedLines, "past the limit");
    for (const Calculation& line : quote.lines) {
        const Outcome again = hesapla(line.shape, line.texts);
        check(again.results && !again.warning && *again.results == line.results,
              "a line taken is not calculated anew", line.results.total);
    }
    std::size_t last = 0;
    for (const RefusedLine& refused : quote.refused) {
        check(refused.line > last && !refused.message.empty(), "a refused line out of order");
        last = refused.line;
    }
    for (const FigureChange& change : quote.changes)
        check(change.shown != change.now && !changeMessage(change).empty(), "a change of nothing",
              change.shown);
}

// The first byte chooses: the rest read as it stands, or a quote made from it.
template <typename ReadAnything, typename Made>
int readOrMake(const std::uint8_t* data, std::size_t size, ReadAnything readAnything, Made made)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        readAnything(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
        return 0;
    }
    FuzzedDataProvider fuzz(data + 1, size - 1);
    made(fuzz);
    return 0;
}

} // namespace agirlik::fuzz
