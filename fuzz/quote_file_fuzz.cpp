// Fuzzes the quote's attached file: any bytes read as a document never crash and give either
// a reason or lines hesapla calculates as they stand, which written again read back the same;
// and a quote of panels and terms from the fuzzer's bytes (any customer and note, the bytes XML
// cannot carry included) written and read back the same.

#include "quote_file.h"
#include "reopen_fuzz.h"
#include "xml.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

using namespace agirlik;
using agirlik::fuzz::check;

namespace {

// Expects a read without a problem. Its lines must survive a second trip through the writer
// unchanged.
void checkWrittenAgain(const QuoteFileRead& read)
{
    // A document can have good lines and terms that do not parse. Default terms are written then,
    // which is why the terms are not compared below, only the number and the lines.
    const auto terms = readOfferTerms(read.terms);
    const QuoteFileHead head{.number = read.number,
                             .dated = read.dated,
                             .terms = std::holds_alternative<OfferTerms>(terms)
                                          ? std::get<OfferTerms>(terms)
                                          : OfferTerms{}};
    const QuoteFileRead again = readQuoteFile(writeQuoteFile(head, read.quote.lines));
    check(!again.problem, "a quote read does not read back", again.problem.value_or(""));
    check(again.number == read.number, "the number changed", again.number);
    check(fuzz::sameLines(again.quote.lines, read.quote.lines), "the lines changed");
    // The lines come from an earlier read, so reading them again must find nothing to adjust or
    // refuse.
    check(again.quote.changes.empty() && again.quote.refused.empty(), "a line changed");
}

void readAnything(std::string_view document)
{
    const QuoteFileRead read = readQuoteFile(document);
    if (read.problem) {
        check(!read.problem->empty(), "a reason of no words");
        // A refusal covers the whole document: no line, change or refused line may come with it.
        check(read.quote.lines.empty() && read.quote.refused.empty() && read.quote.changes.empty(),
              "lines beside a refused document");
        return;
    }
    fuzz::checkReopened(read.quote);
    checkWrittenAgain(read);
}

void writeAndRead(FuzzedDataProvider& fuzz)
{
    QuoteFileHead head;
    head.number = fuzz.ConsumeRandomLengthString(24);
    if (head.number.empty())
        head.number = "20270105-101500";
    // The day is drawn without regard to the month, so dates such as 31 February occur too, and
    // their year, day and second must still come back as written.
    head.dated = {.year = fuzz.ConsumeIntegralInRange<int>(2000, 2999),
                  .month = fuzz.ConsumeIntegralInRange<int>(1, 12),
                  .day = fuzz.ConsumeIntegralInRange<int>(1, 31),
                  .hour = fuzz.ConsumeIntegralInRange<int>(0, 23),
                  .minute = fuzz.ConsumeIntegralInRange<int>(0, 59),
                  .second = fuzz.ConsumeIntegralInRange<int>(0, 59)};
    head.terms.customer = fuzz.ConsumeRandomLengthString(64);
    head.terms.note = fuzz.ConsumeRandomLengthString(128);
    head.terms.validityDays = fuzz.ConsumeIntegralInRange<int>(0, kMaxValidityDays);
    head.terms.kdvRateHundredths = fuzz.ConsumeIntegralInRange<int>(0, 10000);
    head.terms.currency = static_cast<Currency>(fuzz.ConsumeIntegralInRange<int>(0, 2));
    head.seller = fuzz.ConsumeRandomLengthString(16);
    const std::vector<Calculation> lines = fuzz::calculationsFrom(fuzz, fuzz.ConsumeBool());

    const std::string document = writeQuoteFile(head, lines);
    const QuoteFileRead read = readQuoteFile(document);
    check(!read.problem, "a quote written does not read back", read.problem.value_or(""));
    // Compared with the carried form, not the raw bytes: a number "A" followed by the byte 01 is
    // expected back as "A" and U+FFFD. The customer and the note are held to the same rule.
    check(read.number == xmlCarried(head.number), "the number changed", read.number);
    check(read.dated.year == head.dated.year && read.dated.day == head.dated.day &&
              read.dated.second == head.dated.second,
          "the date changed");
    check(read.terms.customer == xmlCarried(head.terms.customer), "the customer changed",
          read.terms.customer);
    check(read.terms.note == xmlCarried(head.terms.note), "the note changed", read.terms.note);
    check(read.terms.currency == head.terms.currency, "the currency changed");
    // Terms have a problem field of their own, so a document can read without `problem` and still
    // fail here.
    check(!read.termsProblem, "terms written do not read back", read.termsProblem.value_or(""));
    // The terms read are parsed before comparing, so the check is on the validity and rate as
    // numbers, not on how the file spells them.
    const auto terms = readOfferTerms(read.terms);
    check(std::holds_alternative<OfferTerms>(terms) &&
              std::get<OfferTerms>(terms).validityDays == head.terms.validityDays &&
              std::get<OfferTerms>(terms).kdvRateHundredths == head.terms.kdvRateHundredths,
          "the validity or the rate changed", read.terms.kdvRate);
    check(fuzz::sameLines(read.quote.lines, lines), "the lines changed");
    // The lines were made by calculation before writing, so any change or refusal reported here
    // would come from the round trip.
    check(read.quote.changes.empty() && read.quote.refused.empty(), "a line changed");

    // Cut short anywhere before its end, it is refused, never read in part.
    const std::size_t end = document.rfind("</Quotation>");
    // The cut falls at or before the root's end tag, so that tag is missing every time. A cut
    // further on could remove just trailing blanks and leave a complete document. A cut at 0 tries
    // the empty document, which must be refused as well.
    const std::size_t cut = fuzz.ConsumeIntegralInRange<std::size_t>(0, end);
    check(readQuoteFile(std::string_view(document).substr(0, cut)).problem.has_value(),
          "a document cut short is read");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte chooses: any document, or a quote made and written here.
    return fuzz::readOrMake(data, size, readAnything, writeAndRead);
}
