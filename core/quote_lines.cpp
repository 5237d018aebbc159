#include "quote_lines.h"

#include <algorithm>

namespace agirlik {
namespace {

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
    m_removed.emplace_back(line, std::move(*at));
    m_lines.erase(at);
    m_uncopied = true;
    return true;
}

std::optional<std::size_t> QuoteLines::undoPlace() const
{
    if (m_removed.empty())
        return std::nullopt;
    return std::min(m_removed.back().first, m_lines.size());
}

std::optional<std::size_t> QuoteLines::undoRemove()
{
    const std::optional<std::size_t> place = undoPlace();
    if (!place)
        return std::nullopt;
    const std::size_t line = *place;
    Calculation calculation = std::move(m_removed.back().second);
    m_removed.pop_back();
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(line), std::move(calculation));
    m_uncopied = true;
    return line;
}

std::optional<std::size_t> QuoteLines::move(std::size_t line, int by)
{
    if (line >= m_lines.size() || (by != -1 && by != 1))
        return std::nullopt;
    if ((by < 0 && line == 0) || (by > 0 && line + 1 == m_lines.size()))
        return std::nullopt;
    const std::size_t to = by < 0 ? line - 1 : line + 1;
    std::swap(m_lines[line], m_lines[to]);
    m_uncopied = true;
    return to;
}

void QuoteLines::clear()
{
    m_lines.clear();
    m_removed.clear();
    m_uncopied = false;
}

} // namespace agirlik
