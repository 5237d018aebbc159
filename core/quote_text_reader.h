#pragma once
// A quote's text as F2 copies it (quote.h's makeQuote), pasted back: its lines read into the
// panels' texts, each calculated again (quote_reopen.h). The text may come back from an
// e-mail: line ends of any platform, blanks around a line, blank lines, the "> " of a quoted
// reply, and a line wrapped by a mail program at a blank (a line that does not begin as a
// quote's line does continues the one before). Anything else is no quote: the text is refused
// whole, with the line that is not a quote's, and nothing is taken.
//
//   "Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × 1 adet, testere 27 x 0.9 mm: Miktarı 0,617 kg,
//    Firesi 0,001 kg, Toplam 0,617 kg, Tutarı 617,00 (kg fiyatı 1000)"
//   -> round, "Demir Alaşımları", "10", MM, "1000", "1", "27 x 0.9 mm", price "1000"
//
// Whole bars ("2 boy") have no count and no blade in the text: the count is "1", as the panel
// fixes it, and the blade the panel's first choice. A price the text does not show (a line
// without a cost) is empty. The work is one pass over at most kMaxQuoteTextBytes and
// kMaxReopenedLines lines.

#include "quote_reopen.h"

#include <optional>
#include <string>
#include <string_view>

namespace agirlik {

inline constexpr std::size_t kMaxQuoteTextBytes = 4u << 20;

struct PastedQuote {
    // Why the text is no quote; nothing else is set then.
    std::optional<std::string> problem;
    ReopenedQuote quote;
};

PastedQuote readQuoteText(std::string_view text, const NumberFormat& format = {});

} // namespace agirlik
