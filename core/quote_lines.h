#pragma once
// The quote of many lines the user builds while the program runs: calculations added one by
// one, removed (and brought back), moved, cleared. It lives in memory only.

#include "quote.h"

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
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

    // Removes a line; undoRemove() brings the last one removed back to its place (or the end,
    // when the quote has grown shorter since) and gives where it went.
    bool remove(std::size_t line);
    std::optional<std::size_t> undoRemove();
    bool canUndo() const { return !m_removed.empty(); }
    // Where undoRemove() would bring the line back, before it does.
    std::optional<std::size_t> undoPlace() const;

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
    std::vector<std::pair<std::size_t, Calculation>> m_removed; // place and line, last on top
    bool m_uncopied = false;
};

} // namespace agirlik
