#pragma once
// Ctrl+O: a saved offer opened again. The standard file dialog chooses its PDF, and the quote
// the PDF carries (teklif.xml, quote_file.h) is read back: every line calculated again, the
// terms as the file gives them, the offer's number for the revision.

#include "quote_file.h"

#include <optional>

class QWidget;

namespace agirlik {

// The quote read from the PDF chosen; nothing when the dialog is cancelled or the file cannot
// be used (no PDF, damaged, without the program's quote, a later version's), which is warned
// of, naming the file, before this returns.
std::optional<QuoteFileRead> openOfferPdf(QWidget* parent);

} // namespace agirlik
