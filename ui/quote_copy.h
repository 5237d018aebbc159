#pragma once
// The quote key: the quote of every panel whose results are on view goes to the clipboard, as
// Turkish text for an e-mail or the order system and as a table a spreadsheet makes cells of.

#include "quote.h"

#include <QString>

#include <span>

class QMimeData;

namespace agirlik {

class Panel;

// Copies the quote of the panels that have calculated, in the order given, and gives the
// sentence the user is told. With no panel calculated the clipboard keeps what it had.
QString copyQuote(std::span<Panel* const> panels);

// The quote as the clipboard holds it: the text, and an HTML table with a cell for each figure
// whose numbers a spreadsheet reads as numbers (and whose words, "1.2080" too, as words).
QMimeData* quoteMimeData(const Quote& quote);

} // namespace agirlik
