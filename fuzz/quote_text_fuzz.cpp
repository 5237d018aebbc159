// Fuzzes F2's quote pasted back: any text never crashes and gives either a reason or lines
// hesapla calculates as they stand, whose quote read again gives the same lines; and F2's
// quote of panels from the fuzzer's bytes reads back to their inputs, as the text carries them.

#include "quote_text_reader.h"
#include "reopen_fuzz.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

using namespace agirlik;
using agirlik::fuzz::check;

namespace {

void readAnything(std::string_view text)
{
    const PastedQuote pasted = readQuoteText(text);
    if (pasted.problem) {
        check(!pasted.problem->empty(), "a reason of no words");
        check(pasted.quote.lines.empty() && pasted.quote.refused.empty(),
              "lines beside a refused text");
        return;
    }
    fuzz::checkReopened(pasted.quote);
    if (pasted.quote.lines.empty())
        return;
    const PastedQuote again = readQuoteText(makeQuote(pasted.quote.lines).text);
    check(!again.problem, "a quote read does not read back", again.problem.value_or(""));
    check(fuzz::sameLines(again.quote.lines, pasted.quote.lines), "the lines changed");
    check(again.quote.changes.empty() && again.quote.refused.empty(), "a line changed");
}

void copyAndPaste(FuzzedDataProvider& fuzz)
{
    std::vector<Calculation> lines = fuzz::calculationsFrom(fuzz, false);
    if (lines.empty())
        return;
    const std::string text = makeQuote(lines).text;
    const PastedQuote pasted = readQuoteText(text);
    check(!pasted.problem, "F2's quote is refused", pasted.problem.value_or("") + "\n" + text);
    // Whole bars carry no blade; a price shows beside its cost only, as the calculation read it.
    for (Calculation& line : lines) {
        if (line.texts.unit == kUnitBoy)
            line.texts.blade = kDefaultBlade;
        line.texts.price = line.results.cost ? priceAsRead(line.texts.price) : std::string();
    }
    check(fuzz::sameLines(pasted.quote.lines, lines), "the lines changed", text);
    check(pasted.quote.changes.empty() && pasted.quote.refused.empty(), "a line changed", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses: any text, or F2's quote of panels made here.
    return fuzz::readOrMake(data, size, readAnything, copyAndPaste);
}
