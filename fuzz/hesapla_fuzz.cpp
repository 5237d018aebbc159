// Fuzzes the panel calculation over arbitrary texts and list positions.

#include "fuzz_checks.h"
#include "hesapla.h"
#include "quote.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

using namespace agirlik;
using agirlik::fuzz::check;

// Decodes one input into a shape and a set of panel texts, calls hesapla and checks rules that
// must hold for whatever came in, since no expected numbers exist for arbitrary texts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider fuzz(data, size);
    const auto shape = static_cast<Shape>(fuzz.ConsumeIntegralInRange<int>(1, 4));
    PanelTexts texts;
    // Mostly the positions the lists produce, sometimes any.
    const bool wild = fuzz.ConsumeIntegralInRange<int>(0, 7) == 0;
    // Position -1 stands before the first entry and 24 is the last of the 25 materials; a wild
    // input may hold any 16-bit position instead.
    texts.material = wild ? fuzz.ConsumeIntegral<std::int16_t>()
                          : fuzz.ConsumeIntegralInRange<std::int16_t>(-1, 24);
    texts.unit = wild ? fuzz.ConsumeIntegral<std::int16_t>()
                      : fuzz.ConsumeIntegralInRange<std::int16_t>(-1, 3);
    texts.blade = wild ? fuzz.ConsumeIntegral<std::int16_t>()
                       : fuzz.ConsumeIntegralInRange<std::int16_t>(-1, 6);
    texts.size = fuzz.ConsumeRandomLengthString(40);
    texts.thickness = fuzz.ConsumeRandomLengthString(40);
    texts.length = fuzz.ConsumeRandomLengthString(40);
    texts.count = fuzz.ConsumeRandomLengthString(40);
    // Takes all that is left of the input, so it must stay the last read; a text read after it
    // would always be empty.
    texts.price = fuzz.ConsumeRemainingBytesAsString();
    const Outcome out = hesapla(shape, texts);
    check(out.results.has_value() || out.warning.has_value(), "neither results nor a warning");
    if (out.warning) {
        check(!out.warning->text.empty(), "a warning without text");
        // Only the price can be at fault beside results; an empty price is no fault.
        if (out.warning->reason == Reason::Empty)
            check(!out.results && out.warning->field != Field::Price &&
                      out.warning->field != Field::None,
                  "an empty input beside results, or not named");
    }
    if (out.results) {
        const PanelResults& r = *out.results;
        if (out.warning)
            check(out.warning->field == Field::Price,
                  "results beside a warning not about the price");
        for (const std::string* text : {&r.weight, &r.waste, &r.total})
            check(fuzz::isResultText(*text, 3), "malformed kilogram text", *text);
        // The text is checked for its form first, because readNumber gives an empty optional for a
        // text it cannot read and the result is dereferenced here.
        check(writeNumber(*readNumber(r.total), 3) == r.total, "total does not read back", r.total);
        if (texts.unit == kUnitBoy)
            check(r.waste == "0,000", "waste of whole bars", r.waste);
        if (r.cost)
            check(fuzz::isResultText(*r.cost, 2), "malformed cost text", *r.cost);
        // Beside results a warning can only concern the price, so a price text without a warning
        // was usable and must have led to a cost.
        check(r.cost.has_value() == (!texts.price.empty() && !out.warning),
              "cost present without a usable price");

        // The quote of this calculation twice: two lines and the grand total, which adds the
        // shown totals exactly.
        const Calculation calculation{shape, texts, r};
        const Quote quote = makeQuote(std::vector{calculation, calculation});
        // Counts newline characters, so the grand total line must end with one as well.
        check(std::count(quote.text.begin(), quote.text.end(), '\n') == 3, "not three lines",
              quote.text);
        check(sumNumbers({r.total, "0,000"}, 3) == r.total, "adding nothing changes a total",
              r.total);
        const std::optional<std::string> twice = sumNumbers({r.total, r.total}, 3);
        // The relative part of the tolerance allows for double rounding in large totals; the
        // absolute part keeps the bound above zero when the total is 0,000.
        check(twice && std::fabs(*readNumber(*twice) - 2 * *readNumber(r.total)) <=
                           1e-12 * *readNumber(*twice) + 1e-9,
              "a total added to itself", twice.value_or("none"));
    }
    // A second run on the same texts must agree, which would expose state carried over from one
    // call to the next.
    const Outcome again = hesapla(shape, texts);
    check(again.results.has_value() == out.results.has_value() &&
              (!out.results || again.results->total == out.results->total),
          "not the same outcome twice");
    return 0;
}
