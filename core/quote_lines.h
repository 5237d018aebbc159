#pragma once
// The quote of many lines the user builds while the program runs: calculations added one by
// one, removed (and brought back), changed in place (and taken back), moved, cleared. It lives
// in memory only.

#include "quote.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace agirlik {

class QuoteLines {
public:
    // Where a calculation stands after add(): the line that holds it (from 0), and whether it
    // was added there. A calculation of the same shape from the same texts is the same bar
    // ordered again by a second press: it is not added, and the line that holds it is given.
    struct Added {
        std::size_t line = 0;
        bool added = false;
    };
    Added add(const Calculation& calculation);
    // The line that holds the same bar as the calculation, if one does.
    std::optional<std::size_t> lineOf(const Calculation& calculation) const;

    // Removes a line; undo() brings the last one removed back to its place (or the end, when
    // the quote has grown shorter since).
    bool remove(std::size_t line);
    // Puts a calculation in a line's place (its length, count or price changed); undo() takes
    // the change back. A calculation of the same bar as another line is refused (false), as
    // F3 does not add a bar twice; so is one the line holds already.
    bool change(std::size_t line, const Calculation& calculation);

    // What undo() takes back last: a line removed, brought back to `line`, or the change of the
    // line at `line`. A changed line that moves keeps its change to take back.
    struct Undo {
        std::size_t line = 0;
        bool removed = true;

        bool operator==(const Undo&) const = default;
    };
    std::optional<Undo> undo();
    bool canUndo() const { return !m_undo.empty(); }
    // What undo() would do, before it does.
    std::optional<Undo> nextUndo() const;

    // Swaps a line with the one above (-1) or below (+1); gives its new place.
    std::optional<std::size_t> move(std::size_t line, int by);

    // Empties the quote, and what could be brought back with it.
    void clear();

    std::span<const Calculation> lines() const { return m_lines; }
    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }

    // Whether the quote holds lines, or an order of them, that no copy has taken since they
    // were added or changed.
    bool hasUncopied() const { return m_uncopied && !m_lines.empty(); }
    void markCopied() { m_uncopied = false; }

private:
    std::vector<Calculation> m_lines;
    // What undo() takes back, last on top: the place and the line removed, or the place and
    // what the line held before a change.
    struct Undone {
        std::size_t line = 0;
        bool removed = true;
        Calculation calculation;
    };
    std::vector<Undone> m_undo;
    bool m_uncopied = false;
};

} // namespace agirlik
