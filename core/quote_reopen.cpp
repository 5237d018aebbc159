/*
 * Calculates the lines of a read-back quote again with hesapla and gathers the outcome in one
 * ReopenedQuote: lines taken, figures that changed, lines refused. A reader calls takeLine for
 * each line in order, and each call either adds to the taken lines or ends in refuseLine.
 * compareGrandTotal must come after the last takeLine, because it sums the lines taken so far.
 * changeMessage later turns a recorded difference into a sentence, using fillIn as the refusals
 * do.
 */
#include "quote_reopen.h"

#include "decimal.h"
#include "quote_file_words.h"
#include "words.h"

#include <array>
#include <optional>

namespace agirlik {
namespace {

namespace words = reopen_words;

constexpr std::string_view kNone = "yok";
constexpr std::string_view kGrandTotalName = "Genel toplam";

// Two figures of `decimals` decimals as shown: equal by value where both read as figures,
// else as texts.
bool sameFigure(const std::optional<std::string>& a, const std::optional<std::string>& b,
                int decimals, const NumberFormat& format)
{
    // A figure on one side only is a difference, so a cost that appeared or vanished is told;
    // absent on both sides is equal.
    if (!a || !b)
        return a.has_value() == b.has_value();
    const std::optional<Decimal> x = Decimal::readShown(*a, decimals, format);
    const std::optional<Decimal> y = Decimal::readShown(*b, decimals, format);
    if (x && y)
        return *x == *y;
    return *a == *b;
}

} // namespace

std::string fillIn(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    std::string out;
    out.reserve(text.size() + 32);
    // One pass: a value put in is not scanned again, so braces inside it stay as they are. A name
    // must be followed at once by '}', so "line" does not match "{lines}", and an unknown "{name}"
    // is copied unchanged.
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        if (text[at] == '{')
            for (const auto& [name, value] : values)
                if (text.substr(at + 1).starts_with(name) &&
                    text.substr(at + 1 + name.size()).starts_with('}')) {
                    out += value;
                    // Skips the name and its two braces: 6 characters for "{line}".
                    at += name.size() + 2;
                    replaced = true;
                    break;
                }
        if (!replaced)
            out += text[at++];
    }
    return out;
}

std::string changeMessage(const FigureChange& change)
{
    const std::string_view shown = change.shown.empty() ? kNone : change.shown;
    const std::string_view now = change.now.empty() ? kNone : change.now;
    if (change.line == 0)
        return fillIn(words::kGrandTotalChanged, {{"shown", shown}, {"now", now}});
    const std::string line = std::to_string(change.line);
    return fillIn(words::kFigureChanged,
                  {{"line", line}, {"figure", change.figure}, {"shown", shown}, {"now", now}});
}

void compareGrandTotal(ReopenedQuote& quote, const GrandTotal& shown, const NumberFormat& format)
{
    // One line or none has no grand total to compare, so a total shown over lines since refused is
    // told as changed to "yok".
    const std::optional<GrandTotal> now =
        quote.lines.size() > 1 ? grandTotal(quote.lines, format) : std::nullopt;
    if (now && sameFigure(shown.total, now->total, 3, format) &&
        sameFigure(shown.cost, now->cost, 2, format))
        return;
    // The figures as the quote's last line writes them, after "Genel toplam: ".
    const auto figures = [](const GrandTotal& sum) {
        // Needs the ": " in the text: "Genel toplam: 39.250,860 kg" gives "39.250,860 kg".
        const std::string text = grandTotalText(sum);
        return text.substr(text.find(": ") + 2);
    };
    quote.changes.push_back(
        {0, kGrandTotalName, figures(shown), now ? figures(*now) : std::string()});
}

void refuseLine(ReopenedQuote& quote, std::size_t line, std::string_view what)
{
    const std::string number = std::to_string(line);
    quote.refused.push_back(
        {line, fillIn(words::kLineRefused, {{"line", number}, {"what", what}})});
}

void takeLine(ReopenedQuote& quote, std::size_t line, Shape shape, const PanelTexts& texts,
              const PanelResults& shown, const NumberFormat& format)
{
    const Outcome outcome = hesapla(shape, texts, format);
    // Tested before the results, so a warning refuses the line even where figures came with it.
    if (outcome.warning) {
        refuseLine(quote, line, outcome.warning->text);
        return;
    }
    if (!outcome.results) {
        refuseLine(quote, line, words::kLineNoResults);
        return;
    }
    const PanelResults& now = *outcome.results;
    struct Figure {
        std::string_view name;
        std::optional<std::string> shown;
        std::optional<std::string> now;
        int decimals;
    };
    const std::array<Figure, 4> figures{{
        {kResultNames[0], shown.weight, now.weight, 3},
        {kResultNames[1], shown.waste, now.waste, 3},
        {kResultNames[2], shown.total, now.total, 3},
        {kResultNames[3], shown.cost, now.cost, 2},
    }};
    for (const Figure& f : figures)
        if (!sameFigure(f.shown, f.now, f.decimals, format))
            quote.changes.push_back(
                {line, f.name, f.shown.value_or(std::string()), f.now.value_or(std::string())});
    // The new figures are stored, so the grand total is summed from them.
    quote.lines.push_back({shape, texts, now});
}

} // namespace agirlik
