/*
 * Solves the linear relaxation of the cutting problem by column generation: fractional numbers of
 * bars that cover the demand at the least cost, within the counted kinds' caps. A revised simplex
 * works on the bars known so far; when none of them improves the plan, its duals become
 * whole-number piece values, the knapsack finds the best bar of each kind for them, and bars that
 * pay enter as new columns. The same values give a lower bound in exact integers, so
 * floating-point error in the simplex can weaken a bound but not falsify it. Bars found are kept
 * in the pool for later solves.
 */
#include "cut_lp.h"

#include "cut_knapsack.h"
#include "cut_wide.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace agirlik::cut {

namespace {

// n / d rounded up, d > 0, held below a quarter of the 64-bit range.
Count ceilDiv(Wide n, Wide d)
{
    // The divisor must fit in 64 bits, which holds for the bars' values passed here. A negative n
    // is divided by its magnitude and so rounds towards zero, which is up: -7 / 2 gives -3, while
    // 7 / 2 gives 4.
    const std::int64_t divisor = d.low();
    const Wide q = n.negative() ? n.negated().dividedBy(divisor).negated()
                                : (n + d - Wide(1)).dividedBy(divisor);
    const Count most = std::numeric_limits<Count>::max() / 4;
    return q > Wide(most) ? most : q.low();
}

// The bound from the best bar of each usable kind valued at `values` (kindValues[a] for
// kinds[a]): for a price scale θ at which no uncounted bar is worth more than its cost, every
// plan costs at least θ × (the demand's value) less, for each counted kind, its count times
// what a bar of it is worth above its cost. θ is tried at each kind's cost / best value.
Count boundOf(const Instance& instance, std::span<const Count> demand, std::span<const Count> caps,
              std::span<const std::int64_t> values, std::span<const int> kinds,
              std::span<const std::int64_t> kindValues)
{
    Wide total = 0;
    for (std::size_t i = 0; i < demand.size(); ++i)
        total += Wide(demand[i]) * values[i];
    if (total <= 0)
        return 0;
    // The largest θ allowed by the uncounted kinds, as a fraction cost / value.
    bool limited = false;
    // θ's limit is kept as the fraction limitCost / limitValue and compared by cross
    // multiplication, so nothing is rounded.
    Wide limitCost = 0;
    Wide limitValue = 1;
    Wide countedValue = 0;
    for (std::size_t a = 0; a < kinds.size(); ++a) {
        const Kind& kind = instance.kinds[static_cast<std::size_t>(kinds[a])];
        const Count cap = caps[static_cast<std::size_t>(kinds[a])];
        if (cap >= 0) {
            countedValue += Wide(cap) * kindValues[a];
            continue;
        }
        if (kindValues[a] <= 0)
            continue;
        if (!limited || Wide(kind.cost) * limitValue < limitCost * kindValues[a]) {
            limited = true;
            limitCost = kind.cost;
            limitValue = kindValues[a];
        }
    }
    // No uncounted kind earns any value, and all counted bars together are worth less than the
    // demand, so no plan exists. The huge bound says so.
    if (!limited && total > countedValue)
        return std::numeric_limits<Count>::max() / 4; // the counted bars cannot hold it
    Count best = 0;
    // As a function of θ the bound is made of straight pieces and is concave, bending only where a
    // counted kind's bar begins to be worth more than it costs. Its maximum therefore lies at one
    // of these cost / value ratios or at the uncounted kinds' limit, which is such a ratio too.
    // With one uncounted kind of cost 6000 and best value 10, a demand worth 25 gives 6000 × 25 /
    // 10 = 15000.
    for (std::size_t t = 0; t < kinds.size(); ++t) {
        const Wide vt = kindValues[t];
        if (vt <= 0)
            continue;
        const Wide ct = instance.kinds[static_cast<std::size_t>(kinds[t])].cost;
        if (limited && ct * limitValue > limitCost * vt)
            continue; // θ = ct / vt is too large for an uncounted kind
        Wide n = ct * total;
        for (std::size_t s = 0; s < kinds.size(); ++s) {
            const Count cap = caps[static_cast<std::size_t>(kinds[s])];
            if (cap < 0)
                continue;
            const Wide cs = instance.kinds[static_cast<std::size_t>(kinds[s])].cost;
            // Everything is multiplied by vt to stay in whole numbers. Add to that example a
            // counted kind with cap 2, cost 0 and best value 10: its excess is -60000, n falls
            // from 150000 to 30000, and the bound is 3000, the half bar still needed after the two
            // free ones.
            const Wide excess = cs * vt - ct * kindValues[s];
            if (excess < 0)
                n += Wide(cap) * excess;
        }
        best = std::max(best, ceilDiv(n, vt));
    }
    return best;
}

std::vector<int> usableKinds(const Instance& instance, std::span<const Count> caps)
{
    // A cap of 0 drops the kind here; a negative cap means uncounted and stays. The caps are the
    // caller's, not the instance's own.
    std::vector<int> kinds;
    for (std::size_t k = 0; k < instance.kinds.size(); ++k)
        if (caps[k] != 0)
            kinds.push_back(static_cast<int>(k));
    return kinds;
}

} // namespace

Count valuedBound(const Instance& instance, std::span<const Count> demand,
                  std::span<const Count> caps, std::span<const std::int64_t> values)
{
    // Any values that are not negative give a true bound, because bestBars finds the exact best
    // bar for them; better values only make it tighter. The demand serves as the piece limit,
    // since pieces beyond it cover nothing.
    const std::vector<int> kinds = usableKinds(instance, caps);
    const std::vector<BestBar> best = bestBars(instance, kinds, values, demand);
    std::vector<std::int64_t> kindValues;
    for (const BestBar& bar : best)
        kindValues.push_back(bar.value);
    return boundOf(instance, demand, caps, values, kinds, kindValues);
}

PatternLp::PatternLp(const Instance& instance) : m_instance(instance) {}

namespace {

// Each length's row reads pieces + artificial - surplus = demand, and each counted kind's row
// reads bars + slack = cap.
enum class ColumnType { Pattern, Artificial, Surplus, Slack };
struct Column {
    ColumnType type;
    std::size_t index; // the pattern, or the row
};

constexpr double kEps = 1e-9;

// A dense inverse of the basis, kept by pivots and rebuilt from the columns now and then.
bool invert(std::vector<double>& m, std::size_t n)
{
    std::vector<double> inv(n * n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        inv[i * n + i] = 1.0;
    // Gauss-Jordan elimination with the largest pivot of each column moved up, which limits
    // round-off. On failure m is left half reduced, so the caller must discard it.
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(m[r * n + c]) > std::abs(m[p * n + c]))
                p = r;
        if (std::abs(m[p * n + c]) < 1e-12)
            return false;
        if (p != c) {
            for (std::size_t k = 0; k < n; ++k) {
                std::swap(m[p * n + k], m[c * n + k]);
                std::swap(inv[p * n + k], inv[c * n + k]);
            }
        }
        const double d = m[c * n + c];
        for (std::size_t k = 0; k < n; ++k) {
            m[c * n + k] /= d;
            inv[c * n + k] /= d;
        }
        for (std::size_t r = 0; r < n; ++r) {
            const double f = m[r * n + c];
            if (r == c || f == 0.0)
                continue;
            for (std::size_t k = 0; k < n; ++k) {
                m[r * n + k] -= f * m[c * n + k];
                inv[r * n + k] -= f * inv[c * n + k];
            }
        }
    }
    m.swap(inv);
    return true;
}

} // namespace

LpSolution PatternLp::solve(std::span<const Count> demand, std::span<const Count> caps, Count known,
                            const std::atomic<bool>* stop)
{
    const Instance& in = m_instance;
    const std::size_t n = in.lengths.size();
    LpSolution out;
    // Only lengths still in demand get a row. Rows 0 to items.size() - 1 are theirs, and the
    // counted kinds' rows follow.
    std::vector<std::size_t> rowOf(n, SIZE_MAX);
    std::vector<std::size_t> items;
    for (std::size_t i = 0; i < n; ++i) {
        if (demand[i] > 0) {
            rowOf[i] = items.size();
            items.push_back(i);
        }
    }
    if (items.empty())
        return out;
    const std::vector<int> kinds = usableKinds(in, caps);
    std::vector<std::size_t> capRow(in.kinds.size(), SIZE_MAX);
    std::size_t rows = items.size();
    for (const int k : kinds)
        if (caps[static_cast<std::size_t>(k)] > 0)
            capRow[static_cast<std::size_t>(k)] = rows++;
    Count maxCost = 1;
    for (const Kind& kind : in.kinds)
        maxCost = std::max(maxCost, kind.cost);
    // One piece from an artificial column costs more than four of the dearest bars, so the simplex
    // is pushed to replace it with real ones.
    const double artificialCost = 4.0 * static_cast<double>(maxCost) + 1.0;

    // The patterns of this LP: the pool's, cut down to the demand, and the ones priced here.
    std::vector<Bar> bars;
    std::vector<std::vector<std::pair<std::size_t, double>>> sparse; // each bar's rows and counts
    std::set<std::pair<int, std::vector<Count>>> seen;
    // Adds a bar cut down to the demand, unless nothing is left of it, its kind has a cap of 0, or
    // the same bar is already there. The cut can make two different pool bars equal, hence the
    // check after it. bars and sparse grow together and share their index.
    auto addBar = [&](Bar bar) {
        bool any = false;
        for (std::size_t i = 0; i < n; ++i) {
            bar.pieces[i] = std::min(bar.pieces[i], demand[i]);
            any = any || bar.pieces[i] > 0;
        }
        if (!any || caps[static_cast<std::size_t>(bar.kind)] == 0)
            return false;
        if (!seen.insert({bar.kind, bar.pieces}).second)
            return false;
        std::vector<std::pair<std::size_t, double>> entries;
        for (const std::size_t i : items)
            if (bar.pieces[i] != 0)
                entries.push_back({rowOf[i], static_cast<double>(bar.pieces[i])});
        sparse.push_back(std::move(entries));
        bars.push_back(std::move(bar));
        return true;
    };
    for (const Bar& bar : m_pool)
        addBar(bar);
    // Each length alone on the kind that cuts it cheapest per piece, so the LP starts near.
    for (const std::size_t i : items) {
        int bestKind = -1;
        Count bestPieces = 0;
        for (const int k : kinds) {
            const Kind& kind = in.kinds[static_cast<std::size_t>(k)];
            if (!in.holdsAlone(kind, i))
                continue;
            // The division by the exact fit can land between the room and the exact fit, where a
            // bar does not hold. With room 600000, exact 600155 and weight 100020 it gives 6
            // pieces weighing 600120, so the count drops to 5. holdsAlone guarantees that 1 fits.
            Count fit = kind.exact / in.weights[i];
            while (fit > 1 && !in.fits(kind, fit * in.weights[i]))
                --fit;
            fit = std::min(fit, demand[i]);
            const Kind* was =
                bestKind < 0 ? nullptr : &in.kinds[static_cast<std::size_t>(bestKind)];
            // Cost per piece compared without dividing: kind.cost / fit < was->cost / bestPieces.
            // On a tie the earlier kind stays.
            if (!was || kind.cost * bestPieces < was->cost * fit) {
                bestKind = k;
                bestPieces = fit;
            }
        }
        if (bestKind >= 0) {
            Bar bar{bestKind, std::vector<Count>(n, 0)};
            bar.pieces[i] = bestPieces;
            if (addBar(bar))
                m_pool.push_back(bars.back());
        }
    }

    std::vector<Column> columns;
    for (std::size_t r = 0; r < items.size(); ++r) {
        columns.push_back({ColumnType::Artificial, r});
        columns.push_back({ColumnType::Surplus, r});
    }
    for (const int k : kinds)
        if (capRow[static_cast<std::size_t>(k)] != SIZE_MAX)
            columns.push_back({ColumnType::Slack, capRow[static_cast<std::size_t>(k)]});
    // Patterns must come last and in the order of bars: the starting basis finds a bar's column by
    // its offset from the first pattern, and priced bars are appended after them.
    for (std::size_t p = 0; p < bars.size(); ++p)
        columns.push_back({ColumnType::Pattern, p});

    auto cost = [&](const Column& c) {
        switch (c.type) {
        case ColumnType::Pattern:
            return static_cast<double>(in.kinds[static_cast<std::size_t>(bars[c.index].kind)].cost);
        case ColumnType::Artificial: return artificialCost;
        default: return 0.0;
        }
    };
    auto dense = [&](const Column& c, std::vector<double>& v) {
        std::fill(v.begin(), v.end(), 0.0);
        switch (c.type) {
        case ColumnType::Pattern: {
            const Bar& bar = bars[c.index];
            for (const auto& [row, count] : sparse[c.index])
                v[row] = count;
            // A bar of a counted kind also uses up one of that kind's count.
            const std::size_t cr = capRow[static_cast<std::size_t>(bar.kind)];
            if (cr != SIZE_MAX)
                v[cr] = 1.0;
            break;
        }
        case ColumnType::Artificial: v[c.index] = 1.0; break;
        case ColumnType::Surplus: v[c.index] = -1.0; break;
        case ColumnType::Slack: v[c.index] = 1.0; break;
        }
    };
    std::vector<double> rhs(rows, 0.0);
    // Each demand a little above its own whole number, by a different amount, so that ties
    // in the ratio test, which stall the simplex on these LPs, hardly ever happen.
    for (std::size_t r = 0; r < items.size(); ++r)
        rhs[r] = static_cast<double>(demand[items[r]]) +
                 1e-7 * (1.0 + static_cast<double>((r * 7919) % 1000) / 1000.0);
    for (const int k : kinds)
        if (capRow[static_cast<std::size_t>(k)] != SIZE_MAX)
            rhs[capRow[static_cast<std::size_t>(k)]] =
                static_cast<double>(caps[static_cast<std::size_t>(k)]);

    // The starting basis: an artificial bar per length, a slack per counted kind.
    std::vector<std::size_t> basis(rows);
    // inBasis runs parallel to columns, so it must grow with them whenever a column is added.
    std::vector<char> inBasis(columns.size(), 0);
    for (std::size_t j = 0, r = 0; j < columns.size(); ++j) {
        const Column& c = columns[j];
        if (c.type == ColumnType::Artificial || c.type == ColumnType::Slack) {
            basis[c.index] = j;
            inBasis[j] = 1;
            ++r;
        }
    }
    std::vector<double> binv(rows * rows, 0.0);
    for (std::size_t r = 0; r < rows; ++r)
        binv[r * rows + r] = 1.0;
    std::vector<double> xb = rhs;
    // Better: a length's row held by a bar of that length alone, of an uncounted kind (the
    // cheapest per piece), where there is one; the basis stays diagonal.
    const std::size_t firstPattern = columns.size() - bars.size();
    std::vector<double> perPiece(items.size(), 0.0);
    for (std::size_t p = 0; p < bars.size(); ++p) {
        // A counted kind is left out because its column also has an entry in the cap row, and the
        // inverse would no longer be diagonal.
        if (sparse[p].size() != 1 || capRow[static_cast<std::size_t>(bars[p].kind)] != SIZE_MAX)
            continue;
        const auto [row, count] = sparse[p][0];
        const double price = cost(columns[firstPattern + p]) / count;
        const std::size_t was = basis[row];
        // An artificial bar always gives way; a pattern only to one that is cheaper per piece.
        if (columns[was].type == ColumnType::Pattern && perPiece[row] <= price)
            continue;
        inBasis[was] = 0;
        basis[row] = firstPattern + p;
        inBasis[firstPattern + p] = 1;
        perPiece[row] = price;
        binv[row * rows + row] = 1.0 / count;
        xb[row] = rhs[row] / count;
    }
    std::vector<double> basisCost(rows, 0.0);
    for (std::size_t k = 0; k < rows; ++k)
        basisCost[k] = cost(columns[basis[k]]);
    std::vector<double> y(rows), col(rows), u(rows);
    Count bound = known;
    int sinceRebuild = 0;
    int degenerate = 0;
    std::vector<std::int64_t> values(n, 0);

    // Pivoting piles up round-off, so the inverse and the amounts are worked out afresh from the
    // basis columns. If the matrix cannot be inverted, the pivoted inverse and amounts stay as
    // they are.
    auto rebuild = [&] {
        std::vector<double> b(rows * rows, 0.0);
        for (std::size_t k = 0; k < rows; ++k) {
            dense(columns[basis[k]], col);
            for (std::size_t r = 0; r < rows; ++r)
                b[r * rows + k] = col[r];
        }
        if (!invert(b, rows))
            return;
        binv.swap(b);
        for (std::size_t r = 0; r < rows; ++r) {
            double s = 0;
            for (std::size_t k = 0; k < rows; ++k)
                s += binv[r * rows + k] * rhs[k];
            xb[r] = std::max(0.0, s);
        }
    };
    // The column's cost less what its entries are worth at the duals y; a negative result means
    // that bringing it in lowers the total.
    auto reducedCost = [&](const Column& c) {
        switch (c.type) {
        case ColumnType::Pattern: {
            const Bar& bar = bars[c.index];
            double d = cost(c);
            for (const auto& [row, count] : sparse[c.index])
                d -= y[row] * count;
            const std::size_t cr = capRow[static_cast<std::size_t>(bar.kind)];
            if (cr != SIZE_MAX)
                d -= y[cr];
            return d;
        }
        case ColumnType::Artificial: return artificialCost - y[c.index];
        case ColumnType::Surplus: return y[c.index];
        case ColumnType::Slack: return -y[c.index];
        }
        return 0.0;
    };

    for (std::size_t iteration = 0;; ++iteration) {
        // The flag is checked once per iteration, and a stop still returns the basis reached and
        // the bound proven so far.
        if (stop && stop->load(std::memory_order_relaxed)) {
            out.stopped = true;
            break;
        }
        // The duals: the basis costs times the inverse. Rows of cost 0 add nothing and are
        // skipped.
        std::fill(y.begin(), y.end(), 0.0);
        for (std::size_t k = 0; k < rows; ++k) {
            const double c = basisCost[k];
            if (c == 0.0)
                continue;
            for (std::size_t r = 0; r < rows; ++r)
                y[r] += c * binv[k * rows + r];
        }
        // After more than 50 steps in a row that gained nothing, Bland's rule takes over: the
        // first improving column enters and, on a tie, the lowest column leaves. It is slower but
        // cannot cycle.
        const bool bland = degenerate > 50;
        std::size_t entering = SIZE_MAX;
        double best = -kEps * static_cast<double>(maxCost);
        for (std::size_t j = 0; j < columns.size(); ++j) {
            if (inBasis[j])
                continue;
            const double d = reducedCost(columns[j]);
            if (d < best) {
                best = d;
                entering = j;
                if (bland)
                    break;
            }
        }
        if (entering == SIZE_MAX) {
            // The restricted LP is optimal: price new patterns, and prove a bound with the duals.
            double z = 0;
            for (std::size_t k = 0; k < rows; ++k)
                z += cost(columns[basis[k]]) * xb[k];
            double top = 0;
            for (const std::size_t i : items)
                top = std::max(top, y[rowOf[i]]);
            std::fill(values.begin(), values.end(), 0);
            if (top > 0) {
                // The largest dual becomes about 2^24 and the others keep their proportion,
                // rounded down. The rounding costs a little tightness only, as the bound is then
                // computed exactly from these whole numbers.
                const double scale = static_cast<double>(1 << 24) / top;
                for (const std::size_t i : items)
                    values[i] =
                        static_cast<std::int64_t>(std::floor(std::max(0.0, y[rowOf[i]]) * scale));
            }
            // A counted kind's cap dual is left out here: it is the same for all bars of that
            // kind, so it does not change which is best. reducedCost takes it into account below.
            const std::vector<BestBar> priced = bestBars(in, kinds, values, demand);
            std::vector<std::int64_t> kindValues;
            for (const BestBar& bar : priced)
                kindValues.push_back(bar.value);
            bound = std::max(bound, boundOf(in, demand, caps, values, kinds, kindValues));
            // Costs are whole numbers, so a plan costs at least the LP's value rounded up, and z
            // can only fall as bars are added. The 1e-4 keeps a small excess, such as the raised
            // demands cause, from counting as a whole unit: 12.00002 gives 12, not 13.
            if (static_cast<Count>(std::ceil(z - 1e-4)) <= bound)
                break; // the LP can prove no more than is proven
            for (std::size_t a = 0; a < kinds.size(); ++a) {
                Bar bar{kinds[a], priced[a].pieces};
                // A bar already among the columns was found not to improve, so it is passed over;
                // this also keeps the loop from pricing the same bar forever.
                if (!addBar(bar))
                    continue;
                m_pool.push_back(bars.back());
                columns.push_back({ColumnType::Pattern, bars.size() - 1});
                inBasis.push_back(0);
                const double d = reducedCost(columns.back());
                // Only the best new bar enters now; the others stay as columns for the next
                // iterations.
                if (d < best) {
                    best = d;
                    entering = columns.size() - 1;
                }
            }
            if (entering == SIZE_MAX)
                break; // no bar is worth more than it costs: the LP is solved
        }
        // u is the entering column seen from the basis: how much each basic amount falls per unit
        // of it brought in.
        dense(columns[entering], col);
        for (std::size_t r = 0; r < rows; ++r) {
            double s = 0;
            for (std::size_t k = 0; k < rows; ++k)
                if (col[k] != 0.0)
                    s += binv[r * rows + k] * col[k];
            u[r] = s;
        }
        std::size_t leaving = SIZE_MAX;
        double ratio = 0;
        for (std::size_t r = 0; r < rows; ++r) {
            if (u[r] <= 1e-9)
                continue;
            const double t = xb[r] / u[r];
            // The row that reaches zero first leaves, so that no amount turns negative. Among
            // equal ratios the larger pivot is taken, as dividing by a small one magnifies
            // round-off.
            if (leaving == SIZE_MAX || t < ratio - 1e-12 ||
                (t <= ratio + 1e-12 && (bland ? basis[r] < basis[leaving] : u[r] > u[leaving]))) {
                leaving = r;
                ratio = t;
            }
        }
        if (leaving == SIZE_MAX)
            break; // cannot happen: every column costs at least nothing
        degenerate = ratio < 1e-12 ? degenerate + 1 : 0;
        // The pivot row is divided first because the other rows subtract multiples of the finished
        // row. The amounts go through the same steps, with tiny negatives from round-off set to 0.
        const double pivot = u[leaving];
        for (std::size_t k = 0; k < rows; ++k)
            binv[leaving * rows + k] /= pivot;
        xb[leaving] /= pivot;
        for (std::size_t r = 0; r < rows; ++r) {
            if (r == leaving || u[r] == 0.0)
                continue;
            const double f = u[r];
            for (std::size_t k = 0; k < rows; ++k)
                binv[r * rows + k] -= f * binv[leaving * rows + k];
            xb[r] = std::max(0.0, xb[r] - f * xb[leaving]);
        }
        inBasis[basis[leaving]] = 0;
        basis[leaving] = entering;
        basisCost[leaving] = cost(columns[entering]);
        inBasis[entering] = 1;
        if (++sinceRebuild >= 200) {
            sinceRebuild = 0;
            rebuild();
        }
    }
    // The bound starts from known and only rises, so it is as good as known even when the loop
    // stops early.
    out.bound = bound;
    for (std::size_t k = 0; k < rows; ++k) {
        const Column& c = columns[basis[k]];
        out.value += cost(c) * xb[k];
        // The threshold lies above the 1e-7 to 2e-7 added to each demand, so that excess alone
        // does not count as uncovered. After a stop this tells of the basis reached, not that no
        // plan exists.
        if (c.type == ColumnType::Artificial && xb[k] > 1e-6)
            out.feasible = false;
        // times are fractions of the relaxation, not whole bars; times[i] belongs to bars[i].
        if (c.type == ColumnType::Pattern && xb[k] > 1e-9) {
            out.bars.push_back(bars[c.index]);
            out.times.push_back(xb[k]);
        }
    }
    return out;
}

} // namespace agirlik::cut
