#pragma once
// The quote key: the quote of many lines, or with none the quote of every panel whose results
// are on view, goes to the clipboard, as Turkish text for an e-mail or the order system and as
// a table a spreadsheet makes cells of; and the words the user is told of the quote.

#include "quote.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QMimeData;

namespace agirlik {

class Panel;
class QuoteLines;

// What the quote key copies from the panels given: each one's last calculation, in their
// order, and the names of those whose inputs changed after it.
struct PanelsToQuote {
    std::vector<Calculation> calculations;
    QStringList changed;
};
PanelsToQuote panelsToQuote(std::span<Panel* const> panels);

// Puts the quote on the clipboard, as text and as a table (quoteMimeData).
void putOnClipboard(const Quote& quote);

// What the user is told of it: how many panels were copied and which changed since; or that
// there was nothing to copy.
QString quoteSign(const PanelsToQuote& panels);

// What the user is told when the quote of many lines is copied.
QString quoteLinesSign(std::size_t lines);

// What the user is told of a calculation given to the quote (QuoteLines::add): the line it
// was added as, or the line that already holds it; and the grand total.
QString addedSign(const QuoteLines& quote, std::size_t line, bool added);
// The same, as a screen reader hears it: the whole line too.
QString addedAnnouncement(const QuoteLines& quote, std::size_t line, bool added);

// The quote as the clipboard holds it: the text, and an HTML table with a cell for each figure
// whose numbers a spreadsheet reads as numbers (and whose words, "1.2080" too, as words).
QMimeData* quoteMimeData(const Quote& quote);

} // namespace agirlik
