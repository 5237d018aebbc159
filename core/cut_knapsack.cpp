/*
 * Solves one bounded knapsack for several kinds of bar at once, by dynamic programming over exact
 * weights. The lengths worth something are split into chunks, the chunks fill one table of
 * reachable weights up to the largest exact fit, and each kind then reads its best cell and walks
 * the recorded choices back to piece counts.
 */
#include "cut_knapsack.h"

#include <algorithm>
#include <numeric>

namespace agirlik::cut {

namespace {

// Several pieces of one length taken together: a bounded count becomes a few 0/1 choices of
// 1, 2, 4, ... pieces, which can make every count up to the bound.
struct Chunk {
    std::size_t item;
    Count pieces;
    std::size_t weight; // in steps
    std::int64_t value;
};

} // namespace

std::vector<BestBar> bestBars(const Instance& instance, std::span<const int> kinds,
                              std::span<const std::int64_t> values, std::span<const Count> limits)
{
    const std::size_t n = instance.lengths.size();
    std::vector<BestBar> answers(kinds.size());
    for (BestBar& answer : answers)
        answer.pieces.assign(n, 0);
    Length step = 0;
    Length top = 0;
    for (const int k : kinds) {
        const Kind& kind = instance.kinds[static_cast<std::size_t>(k)];
        // The step must divide the rooms and exact fits as well as the weights, so that each limit
        // falls on a cell. Room 600000, exact 600155 and weight 35155 give a step of 5 and 120032
        // cells.
        step = std::gcd(step, std::gcd(kind.room, kind.exact));
        top = std::max(top, kind.exact);
    }
    std::vector<std::size_t> items;
    for (std::size_t i = 0; i < n; ++i) {
        if (values[i] > 0 && limits[i] > 0 && instance.weights[i] <= top) {
            items.push_back(i);
            step = std::gcd(step, instance.weights[i]);
        }
    }
    if (items.empty() || step <= 0)
        return answers;
    std::vector<Chunk> chunks;
    for (const std::size_t i : items) {
        const Length w = instance.weights[i];
        const Count most = std::min<Count>(limits[i], top / w);
        // A bound of 6 gives chunks of 1, 2 and 3: the last takes only what is left, so no count
        // above the bound can be made.
        for (Count k = 1, left = most; left > 0; k *= 2) {
            const Count take = std::min(k, left);
            chunks.push_back(
                {i, take, static_cast<std::size_t>(take * w / step), take * values[i]});
            left -= take;
        }
    }
    const std::size_t last = static_cast<std::size_t>(top / step);
    // reach[c]: the most value of chunks weighing exactly c steps, -1 where none does.
    std::vector<std::int64_t> reach(last + 1, -1);
    reach[0] = 0;
    std::vector<std::vector<bool>> taken(chunks.size());
    for (std::size_t j = 0; j < chunks.size(); ++j) {
        const std::size_t w = chunks[j].weight;
        if (w > last)
            continue;
        taken[j].assign(last + 1, false);
        const std::int64_t v = chunks[j].value;
        // Downwards, so that reach[c - w] is still the value without this chunk and the chunk is
        // taken at most once.
        for (std::size_t c = last; c >= w; --c) {
            if (reach[c - w] >= 0 && reach[c - w] + v > reach[c]) {
                reach[c] = reach[c - w] + v;
                taken[j][c] = true;
            }
            if (c == w)
                break;
        }
    }
    for (std::size_t a = 0; a < kinds.size(); ++a) {
        const Kind& kind = instance.kinds[static_cast<std::size_t>(kinds[a])];
        const std::size_t most = static_cast<std::size_t>(kind.exact / step);
        std::size_t at = 0;
        // Cell 0 is always reachable, so an unreachable -1 cannot win; on a tie the later, heavier
        // cell does.
        for (std::size_t c = 0; c <= most; ++c)
            if (reach[c] >= reach[at] && instance.fits(kind, static_cast<Length>(c) * step))
                at = c;
        answers[a].value = reach[at];
        // Last chunk first: taken[j] describes the table as it stood after chunk j, before any
        // later chunk changed it.
        for (std::size_t j = chunks.size(); j-- > 0;) {
            if (!taken[j].empty() && taken[j][at]) {
                answers[a].pieces[chunks[j].item] += chunks[j].pieces;
                at -= chunks[j].weight;
            }
        }
    }
    return answers;
}

} // namespace agirlik::cut
