#pragma once
// The quote as a file other software reads, attached to the offer's PDF: an OASIS UBL 2.1
// Quotation document. Its number (cbc:ID), date and time, the terms (cbc:Note, the currency as
// cbc:PricingCurrencyCode and every amount's currencyID, the validity as
// cac:ValidityPeriod/cbc:DurationMeasure in days, the customer as cac:BuyerCustomerParty's
// name, the KDV rate as cac:TaxTotal/cac:TaxSubtotal/cbc:Percent with the KDV of the priced
// lines), the totals (cac:QuotedMonetaryTotal), and a cac:QuotationLine for each line in its
// order: the kilograms sold (cbc:Quantity, unit KGM, the line's Toplam), the cost
// (cbc:LineExtensionAmount), the price per kilogram (cac:Price), the quote's line as the
// item's description, its bar as the item's name, and every input and shown figure as an
// cac:AdditionalItemProperty (cbc:ID a fixed key, cbc:Name the window's head, cbc:Value the
// text as the panel holds it). cbc:CustomizationID names this program's format and its
// version, so a later version is known when it is read.
//
// Reading it back calculates every line again (quote_reopen.h).

#include "offer.h"
#include "quote_reopen.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace agirlik {

// The format's name and version, in cbc:CustomizationID: "urn:agirlik:teklif:1".
inline constexpr std::string_view kQuoteFileFormat = "urn:agirlik:teklif:";
inline constexpr int kQuoteFileVersion = 1;
// The attachment's name and type in the PDF.
inline constexpr std::string_view kQuoteFileName = "teklif.xml";
inline constexpr std::string_view kQuoteFileMimeType = "application/xml";

// What the document says besides its lines.
struct QuoteFileHead {
    std::string number; // "20270105-101500"
    LocalTime dated;
    OfferTerms terms;
    std::string seller = {}; // the maker's name, for cac:SellerSupplierParty; may be empty
};

std::string writeQuoteFile(const QuoteFileHead& head, std::span<const Calculation> lines,
                           const NumberFormat& format = {});

struct QuoteFileRead {
    // Why the whole document is refused (damaged, not ours, a later version, too many lines);
    // nothing else is set then.
    std::optional<std::string> problem;
    std::string number;
    LocalTime dated;
    OfferTermTexts terms;
    // Why the terms as read cannot be printed (readOfferTerms' message, or a currency or rate
    // the file writes in no form known); the texts are given as read all the same.
    std::optional<std::string> termsProblem;
    ReopenedQuote quote;
};

QuoteFileRead readQuoteFile(std::string_view document, const NumberFormat& format = {});

} // namespace agirlik
