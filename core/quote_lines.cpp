/*
 * Keeps the quote's lines in a vector beside a stack of what was removed or overwritten, which
 * undo() works through from the latest entry back. add() and change() both ask lineOf() first, to
 * turn down a bar already held; adding puts nothing on the stack. nextUndo() settles where the top
 * entry would land, and undo() acts on that answer. Edits that take effect mark the quote
 * uncopied, while clear() drops the mark.
 */
#include "quote_lines.h"

#include <algorithm>
#include <utility>

namespace agirlik {
namespace {

// Nothing else in the two calculations is compared.
bool sameBar(const Calculation& a, const Calculation& b)
{
    return a.shape == b.shape && a.texts == b.texts;
}

} // namespace

std::optional<std::size_t> QuoteLines::lineOf(const Calculation& calculation) const
{
    const auto held = std::find_if(m_lines.begin(), m_lines.end(), [&](const Calculation& line) {
        return sameBar(line, calculation);
    });
    if (held == m_lines.end())
        return std::nullopt;
    return static_cast<std::size_t>(held - m_lines.begin());
}

QuoteLines::Added QuoteLines::add(const Calculation& calculation)
{
    if (const std::optional<std::size_t> held = lineOf(calculation))
        return {*held, false};
    m_lines.push_back(calculation);
    m_uncopied = true;
    return {m_lines.size() - 1, true};
}

bool QuoteLines::remove(std::size_t line)
{
    if (line >= m_lines.size())
        return false;
    const auto at = m_lines.begin() + static_cast<std::ptrdiff_t>(line);
    m_undo.push_back({line, true, std::move(*at)});
    m_lines.erase(at);
    m_uncopied = true;
    return true;
}

bool QuoteLines::change(std::size_t line, const Calculation& calculation)
{
    if (line >= m_lines.size())
        return false;
    // The search takes in `line` itself, so a change that alters nothing leaves no undo entry.
    if (const std::optional<std::size_t> held = lineOf(calculation); held)
        return false;
    m_undo.push_back({line, false, std::exchange(m_lines[line], calculation)});
    m_uncopied = true;
    return true;
}

std::optional<QuoteLines::Undo> QuoteLines::nextUndo() const
{
    if (m_undo.empty())
        return std::nullopt;
    const Undone& last = m_undo.back();
    // A place of 4 with 3 lines held becomes 3, the end, where insert() still accepts it.
    if (last.removed)
        return Undo{std::min(last.line, m_lines.size()), true};
    // A change is taken back in its line's place, which moves follow; the lines after it
    // removed since are brought back before it.
    if (last.line >= m_lines.size())
        return std::nullopt;
    return Undo{last.line, false};
}

std::optional<QuoteLines::Undo> QuoteLines::undo()
{
    const std::optional<Undo> next = nextUndo();
    // An entry with no line to return to is dropped, or it would block the older ones beneath it.
    if (!next) {
        if (!m_undo.empty())
            m_undo.pop_back();
        return std::nullopt;
    }
    Calculation calculation = std::move(m_undo.back().calculation);
    m_undo.pop_back();
    if (next->removed)
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(next->line),
                       std::move(calculation));
    else
        m_lines[next->line] = std::move(calculation);
    m_uncopied = true;
    return next;
}

std::optional<std::size_t> QuoteLines::move(std::size_t line, int by)
{
    if (line >= m_lines.size() || (by != -1 && by != 1))
        return std::nullopt;
    // Checked before the subtraction below, since `line` is unsigned and 0 - 1 would wrap.
    if ((by < 0 && line == 0) || (by > 0 && line + 1 == m_lines.size()))
        return std::nullopt;
    const std::size_t to = by < 0 ? line - 1 : line + 1;
    std::swap(m_lines[line], m_lines[to]);
    for (Undone& undone : m_undo)
        if (!undone.removed && (undone.line == line || undone.line == to))
            undone.line = undone.line == line ? to : line;
    m_uncopied = true;
    return to;
}

void QuoteLines::clear()
{
    m_lines.clear();
    m_undo.clear();
    m_uncopied = false;
}

} // namespace agirlik
