/*
 * Turns an order into the instance the solver works on, and the solver's bars back into a plan
 * laid out cut by cut. Both entry points first refuse bad figures, then build the instance, then
 * refuse pieces that fit no bar; later steps rely on those refusals, as build reads the first
 * stock length without asking whether there is one. Costs run through the solver in small units,
 * and Built keeps what is needed to turn them back into bars or lengths. A plan leaves only
 * through checked, which swaps a faulty one for a problem.
 */
#include "cut_plan.h"

#include "cut_instance.h"
#include "cut_search.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace agirlik::cut {

namespace {

constexpr Length kLongestBar = 20'000 * kPerMillimetre; // 20 m
constexpr Count kMostPieces = 1'000'000;

std::string lineName(std::size_t line) { return std::to_string(line + 1) + ". satır"; }

CutProblem problem(CutProblem::Kind kind, std::size_t line, std::string text)
{
    CutProblem p;
    p.kind = kind;
    p.line = line;
    p.text = std::move(text);
    return p;
}

// The figures an order must have before it can be planned; the first that is wrong, named.
std::optional<CutProblem> badInput(const CutOrder& order)
{
    using K = CutProblem::Kind;
    if (order.kerf < 0 || order.kerf > 100 * kPerMillimetre)
        return problem(K::BadSetting, 0, "Testere payı 0 ile 100 mm arasında olmalı.");
    if (order.trim < 0 || order.trim > kLongestBar)
        return problem(K::BadSetting, 0, "Baş kesimi 0 ile 20000 mm arasında olmalı.");
    if (order.keep < 0 || order.keep > kLongestBar)
        return problem(K::BadSetting, 0,
                       "Saklanacak en kısa artık 0 ile 20000 mm arasında olmalı.");
    Count total = 0;
    for (std::size_t l = 0; l < order.pieces.size(); ++l) {
        const Pieces& p = order.pieces[l];
        if (p.length <= 0)
            return problem(K::BadPiece, l, lineName(l) + ": parça boyu sıfırdan büyük olmalı.");
        if (p.length > kLongestBar)
            return problem(K::BadPiece, l, lineName(l) + ": parça boyu 20000 mm'den uzun olamaz.");
        // A count of 0 is allowed here, unlike for stock and shelf: build and tooLong skip such a
        // line, and only an order whose counts are all 0 is refused below.
        if (p.count < 0 || p.count > kMostPieces)
            return problem(K::BadPiece, l, lineName(l) + ": adet 0 ile 1000000 arasında olmalı.");
        total += p.count;
    }
    if (total == 0)
        return problem(K::NoPiece, 0, "Planlanacak parça yok.");
    if (total > kMostPieces)
        return problem(K::BadPiece, 0, "Bir planda en çok 1000000 parça kesilebilir.");
    if (order.stock.empty())
        return problem(K::NoStock, 0, "Kesilecek stok boyu yok.");
    for (std::size_t l = 0; l < order.stock.size(); ++l) {
        const Stock& s = order.stock[l];
        const std::string name = std::to_string(l + 1) + ". stok boyu";
        if (s.length <= 0 || s.length > kLongestBar)
            return problem(K::BadStock, l, name + " 0 ile 20000 mm arasında olmalı.");
        if (s.count && (*s.count <= 0 || *s.count > kMostPieces))
            return problem(K::BadStock, l, name + ": adet 1 ile 1000000 arasında olmalı.");
    }
    // The shelf is checked even when shelfFirst is off and build would leave it out.
    for (std::size_t l = 0; l < order.shelf.size(); ++l) {
        const Pieces& s = order.shelf[l];
        const std::string name = std::to_string(l + 1) + ". raf parçası";
        if (s.length <= 0 || s.length > kLongestBar)
            return problem(K::BadShelf, l, name + " 0 ile 20000 mm arasında olmalı.");
        if (s.count <= 0 || s.count > kMostPieces)
            return problem(K::BadShelf, l, name + ": adet 1 ile 1000000 arasında olmalı.");
    }
    return std::nullopt;
}

// With a trim of 10 mm and a kerf of 3 mm the head is 13 mm; with no trim it is 0 whatever the
// kerf, as no cut is made there.
Length headOf(const CutOrder& order) { return order.trim > 0 ? order.trim + order.kerf : 0; }

// The order as the solver sees it, and how its costs turn back into the plan's measure.
struct Built {
    Instance instance;
    Objective objective = Objective::Bars;
    Length unit = 1; // the material a cost of 1 stands for
};

Built build(const CutOrder& order, bool withExtra)
{
    Built b;
    Instance& in = b.instance;
    in.kerf = order.kerf;
    in.head = headOf(order);
    // Equal lengths on different lines merge, and the map's order hands the solver its pieces
    // longest first, which firstFitDecreasing needs since it takes them by index. It also makes
    // the result independent of the order of the lines.
    std::map<Length, Count, std::greater<>> pieces;
    for (const Pieces& p : order.pieces)
        if (p.count > 0)
            pieces[p.length] += p.count;
    for (const auto& [length, count] : pieces) {
        in.lengths.push_back(length);
        in.demand.push_back(count);
        in.weights.push_back(length + order.kerf);
    }
    std::map<Length, Count, std::greater<>> stock; // -1: as many as needed
    for (const Stock& s : order.stock) {
        Count& c = stock[s.length];
        // A new entry starts at 0, so counts of 5 and 3 for one length add up to 8. Once a line
        // without a count has made it -1 it stays so; without the test of c, a later 5 would turn
        // it into 4.
        c = (!s.count || c < 0) ? -1 : c + *s.count;
    }
    // Distinct lengths decide, not lines: two lines of the same length still count bars.
    b.objective = stock.size() == 1 ? Objective::Bars : Objective::Material;
    // Starts at 0 because gcd(0, x) is x. Lengths of 6000 and 4500 mm give a unit of 1500 mm and
    // costs of 4 and 3, exact and small. With a single length the unit is that length, so each bar
    // costs 1.
    Length g = 0;
    for (const auto& entry : stock)
        g = std::gcd(g, entry.first);
    b.unit = b.objective == Objective::Bars ? stock.begin()->first : g;
    int source = 0;
    auto addKind = [&](Length length, Count cap, Count cost, bool shelf) {
        Kind kind;
        kind.length = length;
        kind.cap = cap;
        kind.cost = cost;
        kind.shelf = shelf;
        kind.source = source++;
        kind.room = length - in.head;
        // Every piece weighs its length plus a kerf, so a last piece ending at the bar's end
        // carries one kerf too many, which exact gives back. For a 6000 mm bar with a 13 mm head
        // and a 3 mm kerf, room is 5987 and exact 5990: a weight up to 5987 fits, or one of just
        // 5990.
        kind.exact = kind.room + order.kerf;
        if (kind.room > 0)
            in.kinds.push_back(kind);
    };
    for (const auto& [length, cap] : stock)
        addKind(length, cap, length / b.unit, false);
    // To say what stock is missing: each counted length again, as many as needed but at ten
    // times the cost, so that a plan takes of them only what the counted bars cannot hold.
    if (withExtra) {
        // Lengths without a count are passed over, as their own kind can't run out.
        for (const auto& [length, cap] : stock) {
            if (cap < 0)
                continue;
            addKind(length, -1, 10 * (length / b.unit), false);
            in.kinds.back().extra = true;
        }
    }
    // Shelf kinds are added after all stock kinds, an order layOut relies on when it sorts by kind
    // index. Their cost of 0 makes the solver prefer them, and source starts again since it then
    // counts along the shelf list.
    if (order.shelfFirst) {
        std::map<Length, Count, std::greater<>> shelf;
        for (const Pieces& s : order.shelf)
            shelf[s.length] += s.count;
        source = 0;
        for (const auto& [length, cap] : shelf)
            addKind(length, cap, 0, true);
    }
    return b;
}

std::optional<CutProblem> tooLong(const CutOrder& order, const Instance& in)
{
    for (std::size_t l = 0; l < order.pieces.size(); ++l) {
        const Pieces& p = order.pieces[l];
        if (p.count == 0)
            continue;
        // Shelf kinds are among those tried, so a piece that fits only a shelf piece passes when
        // the shelf is in use. The weight includes the kerf, as fits expects.
        const bool fits = std::any_of(in.kinds.begin(), in.kinds.end(), [&](const Kind& kind) {
            return in.fits(kind, p.length + order.kerf);
        });
        if (fits)
            continue;
        Length longest = 0;
        for (const Stock& s : order.stock)
            longest = std::max(longest, s.length);
        std::string text = lineName(l) + ": " + millimetreText(p.length) +
                           " mm'lik parça hiçbir stok boyuna sığmıyor (en uzun boy " +
                           millimetreText(longest) + " mm";
        if (order.trim > 0)
            text += ", baş kesimi " + millimetreText(order.trim) + " mm ve testere payı " +
                    millimetreText(order.kerf) + " mm";
        text += ").";
        return problem(CutProblem::Kind::PieceTooLong, l, std::move(text));
    }
    return std::nullopt;
}

// The bars of a plan, identical ones grouped, each laid out from its head.
CutPlan layOut(const CutOrder& order, const Built& built, const std::vector<Bar>& bars, Count bound)
{
    const Instance& in = built.instance;
    CutPlan plan;
    plan.objective = built.objective;
    plan.kerf = order.kerf;
    // Two bars are identical when they share the kind and the count of every length; the order of
    // pieces within a bar plays no part.
    std::map<std::pair<int, std::vector<Count>>, Count> groups;
    for (const Bar& bar : bars)
        ++groups[{bar.kind, bar.pieces}];
    // Stock kinds first (longest first), then shelf pieces; within a kind the fullest first.
    std::vector<std::pair<std::pair<int, std::vector<Count>>, Count>> order2(groups.begin(),
                                                                             groups.end());
    auto fill = [&](const std::vector<Count>& pieces) {
        Length sum = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            sum += pieces[i] * in.weights[i];
        return sum;
    };
    // Kind indices already run from the longest stock to the shortest, then the shelf. Among
    // equally full bars, the one with more of the longest piece goes first, so no two groups tie
    // and the order is fixed.
    std::stable_sort(order2.begin(), order2.end(), [&](const auto& a, const auto& b) {
        if (a.first.first != b.first.first)
            return a.first.first < b.first.first;
        const Length fa = fill(a.first.second);
        const Length fb = fill(b.first.second);
        if (fa != fb)
            return fa > fb;
        return a.first.second > b.first.second;
    });
    std::map<int, Count> perKind;
    for (const auto& [key, times] : order2) {
        const Kind& kind = in.kinds[static_cast<std::size_t>(key.first)];
        Pattern p;
        p.stock = kind.length;
        p.shelf = kind.shelf;
        p.times = times;
        p.trim = order.trim;
        for (std::size_t i = 0; i < key.second.size(); ++i)
            for (Count c = 0; c < key.second[i]; ++c)
                p.pieces.push_back(in.lengths[i]);
        const Length used = fill(key.second);
        const bool toTheEnd = used == kind.exact; // the last piece ends at the bar's end
        Length at = 0;
        if (order.trim > 0) {
            p.cuts.push_back(order.trim);
            at = order.trim + order.kerf;
        }
        // A 6000 mm bar with a 10 mm trim, a 3 mm kerf and pieces of 2990 and 2994 weighs 5990,
        // its exact fill: cuts begin at 10 and 3003, the last piece ends at 6000 and needs no cut.
        // With 2990 and 2000 the cuts are at 10, 3003 and 5006, leaving 991.
        for (std::size_t j = 0; j < p.pieces.size(); ++j) {
            at += p.pieces[j];
            if (toTheEnd && j + 1 == p.pieces.size())
                break;
            p.cuts.push_back(at);
            at += order.kerf;
        }
        p.offcut = kind.length - at;
        // The second test matters when keep is 0: a bar used up to its end has no offcut to keep.
        p.kept = p.offcut >= order.keep && p.offcut > 0;
        perKind[key.first] += times;
        plan.patterns.push_back(std::move(p));
    }
    for (const auto& [k, count] : perKind) {
        const Kind& kind = in.kinds[static_cast<std::size_t>(k)];
        plan.used.push_back({kind.length, kind.shelf, count});
        if (!kind.shelf)
            plan.value += built.objective == Objective::Bars ? count : count * kind.length;
    }
    // The solver's bound is in cost units. With a unit of 1500 mm, a bound of 7 becomes 10500 mm,
    // comparable with value, which sums whole bar lengths.
    plan.bound = built.objective == Objective::Bars ? bound : bound * built.unit;
    return plan;
}

CutResult checked(const CutOrder& order, CutPlan plan)
{
    if (const auto fault = checkPlan(order, plan))
        return problem(CutProblem::Kind::Unchecked, 0, "Plan denetimden geçmedi: " + *fault);
    return plan;
}

// What more stock the order needs: planned again with more bars of each counted length to
// be had at ten times the cost, the bars of those the plan takes.
CutProblem notEnough(const CutOrder& order, const CutControl& control)
{
    const Built relaxed = build(order, true);
    // The caller's stop flag still works here, but no progress is passed on: these costs include
    // the tenfold bars and would mean nothing to the caller.
    SearchControl search{control.stop, nullptr};
    const Solved solved = solveInstance(relaxed.instance, search);
    std::map<Length, Count, std::greater<>> more;
    for (const Bar& bar : solved.bars) {
        const Kind& kind = relaxed.instance.kinds[static_cast<std::size_t>(bar.kind)];
        if (kind.extra)
            ++more[kind.length];
    }
    CutProblem p = problem(CutProblem::Kind::NotEnoughStock, 0, "Stok yetmiyor: ");
    for (const auto& [length, count] : more) {
        if (!p.missing.empty())
            p.text += ", ";
        p.missing.push_back({length, false, count});
        p.text += millimetreText(length) + " mm boydan " + std::to_string(count) + " boy";
    }
    if (p.missing.empty())
        p.text += "sayılı boylara sığan bir plan bulunamadı.";
    else
        p.text += " daha gerekiyor.";
    return p;
}

} // namespace

CutResult planCuts(const CutOrder& order, const CutControl& control)
{
    if (auto bad = badInput(order))
        return *bad;
    const Built built = build(order, false);
    if (auto bad = tooLong(order, built.instance))
        return *bad;
    SearchControl search;
    search.stop = control.stop;
    if (control.progress) {
        search.progress = [&](Count bound, Count best) {
            CutProgress progress;
            // When bars are counted, a cost is already a number of bars, while built.unit holds
            // the bar's length and would inflate it.
            const Count unit = built.objective == Objective::Bars ? 1 : built.unit;
            progress.bound = bound * unit;
            // Until it has a plan the solver reports a huge cost, this same quarter of the
            // maximum; best then stays empty, and the figure is never multiplied.
            if (best < std::numeric_limits<Count>::max() / 4)
                progress.best = best * unit;
            control.progress(progress);
        };
    }
    const Solved solved = solveInstance(built.instance, search);
    // A stopped search that already holds a plan is complete and goes on to be laid out; notEnough
    // is for a search that ended with no plan.
    if (!solved.complete)
        return notEnough(order, control);
    CutPlan plan = layOut(order, built, solved.bars, solved.bound);
    // layOut leaves this false. The solver sets it only if the plan was still above the bound, so
    // a stop after the proof doesn't show.
    plan.stopped = solved.stopped;
    return checked(order, std::move(plan));
}

CutResult firstFitPlan(const CutOrder& order)
{
    if (auto bad = badInput(order))
        return *bad;
    const Built built = build(order, false);
    if (auto bad = tooLong(order, built.instance))
        return *bad;
    const Instance& in = built.instance;
    std::vector<Count> caps;
    for (const Kind& kind : in.kinds)
        caps.push_back(kind.cap);
    const std::vector<Bar> bars = firstFitDecreasing(in, in.demand, caps);
    // badInput made sure there is at least one piece, so no bars can only mean a piece found no
    // bar left, not an empty order.
    if (bars.empty())
        return problem(CutProblem::Kind::NotEnoughStock, 0, "Stok yetmiyor.");
    // First-fit proves nothing, hence a bound of 0: best() is then true only for a plan that takes
    // no stock bar at all.
    return checked(order, layOut(order, built, bars, 0));
}

} // namespace agirlik::cut
