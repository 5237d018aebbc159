#pragma once
// Every sentence of the quote: what the banner's sign shows, what a screen reader hears and
// what the user is asked, for the quote of the panels (F2 with no line added) and the quote
// of many lines (F3, F2, the quote window's keys, closing). The words of a line and of the
// grand total are the core's (quote.h); the keys named here are given, as the key table
// writes them. The quote window's buttons and its spoken help are written from its table of
// actions (quote_window.cpp), where each action's words stand beside its key.

#include "quote_reopen.h"

#include <QString>
#include <QStringList>

#include <cstddef>

namespace agirlik {

class QuoteLines;

// The quote window: its title, its table's spoken name, and its total line with no line (which
// names the key that adds one).
QString quoteWindowTitle();
QString quoteTableName();
QString emptyQuoteText(const QString& addKey);

// F2 with no line added: how many panels were copied, and which changed after their
// calculation; or that there was nothing to copy (and which key calculates).
QString panelsCopiedText(std::size_t panels, const QStringList& changed,
                         const QString& calculateKey);
// F2 with lines: how many were copied.
QString linesCopiedText(std::size_t lines);

// F3: the line a calculation was added as, or the line that holds it already; and the grand
// total. The sign shows it short, a screen reader hears the whole line too.
QString addedSign(const QuoteLines& quote, std::size_t line, bool added);
QString addedAnnouncement(const QuoteLines& quote, std::size_t line, bool added);

// The quote window's keys, as a screen reader hears what they did (the grand total after it
// where it changed). A line is named by its shape and size ("Yuvarlak 20 mm").
QString lineRemovedText(std::size_t line, const QString& name, const QString& undoKey);
QString lineBackText(std::size_t line, const QString& name);
QString nothingToBringBackText();
QString lineMovedText(std::size_t line, const QString& name);
QString quoteClearedText();
// A line changed in its cell, heard whole with the grand total after it; a change taken back
// (Ctrl+Z); a change that would make it the bar of another line, which is not made.
QString lineChangedText(const QuoteLines& quote, std::size_t line);
QString changeUndoneText(const QuoteLines& quote, std::size_t line);
QString sameBarText(std::size_t other);
// Lines coming into the quote (F2's text pasted, an offer reopened): the question when the
// quote holds lines already, with its answers (replace them, add after them); what came: how
// many lines were taken, how many the quote held already, each figure calculated anew and
// each line refused, one to a line.
QString incomingQuestion(std::size_t held, std::size_t coming);
QStringList incomingAnswers();
QStringList takenTexts(std::size_t taken, std::size_t alreadyThere, const ReopenedQuote& quote);
// The chosen line as the table is entered (F6): its place and the whole line.
QString chosenLineText(const QuoteLines& quote, std::size_t line);

// A question, and the button that goes ahead ("Vazgeç" keeps what there is).
struct QuoteQuestion {
    QString text;
    QString goAhead;
};
QuoteQuestion clearQuestion(std::size_t lines);
QuoteQuestion closeQuestion(std::size_t uncopiedLines);

} // namespace agirlik
