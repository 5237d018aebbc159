#pragma once
// The quote on the clipboard: the quote of many lines, or with none the quote of every panel
// whose results are on view, as Turkish text for an e-mail or the order system and as a table
// a spreadsheet makes cells of. (What the user is told of it: quote_words.h.)

#include "quote.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QMimeData;

namespace agirlik {

class Panel;

// What the quote key copies from the panels given: each one's last calculation, in their
// order, and the names of those whose inputs changed after it.
struct PanelsToQuote {
    std::vector<Calculation> calculations;
    QStringList changed;
};
PanelsToQuote panelsToQuote(std::span<Panel* const> panels);

// Puts the quote on the clipboard, as text and as a table (quoteMimeData).
void putOnClipboard(const Quote& quote);

// The quote as the clipboard holds it: the text, and an HTML table with a cell for each figure
// whose numbers a spreadsheet reads as numbers (and whose words, "1.2080" too, as words).
QMimeData* quoteMimeData(const Quote& quote);

} // namespace agirlik
