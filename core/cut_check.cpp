// The plan's checker: it reads the order and the plan alone, and measures every bar again from
// the saw's rule, so a fault of the solver cannot hide in it.

#include "cut_plan.h"

#include <map>
#include <set>

namespace agirlik::cut {

namespace {

std::string mm(Length length) { return millimetreText(length) + " mm"; }

// Walks along one bar as the saw would and returns the first fault found, or nothing when the
// pattern holds.
std::optional<std::string> checkBar(const CutOrder& order, const Pattern& p)
{
    const std::string name =
        mm(p.stock) + " boyun " + std::to_string(p.pieces.size()) + " parçalı kesimi: ";
    if (p.times <= 0)
        return name + "kaç boy olduğu yok";
    if (p.pieces.empty())
        return name + "parça yok";
    if (p.trim != order.trim)
        return name + "baş kesimi siparişinkinden başka";
    // The distance from the bar's start that is used up so far, kerfs included.
    Length at = 0;
    std::vector<Length> cuts;
    // The trimming cut costs its own kerf, so the first piece starts after both; without a trim
    // there is no such cut.
    if (order.trim > 0) {
        cuts.push_back(order.trim);
        at = order.trim + order.kerf;
    }
    for (std::size_t j = 0; j < p.pieces.size(); ++j) {
        if (p.pieces[j] <= 0)
            return name + "boysuz parça";
        at += p.pieces[j];
        if (at > p.stock)
            return name + "parçalar boya sığmıyor";
        // A cut follows each piece except a last one that ends exactly at the bar's end.
        if (j + 1 < p.pieces.size() || at < p.stock) {
            // The whole kerf must fit: on a 1,000 mm bar with a 2 mm kerf, a last piece ending at
            // 998 passes with no offcut, one ending at 999 fails.
            if (at + order.kerf > p.stock)
                return name + "son kesimin testere payı boya sığmıyor";
            cuts.push_back(at);
            at += order.kerf;
        }
    }
    if (cuts != p.cuts)
        return name + "kesim yerleri ölçüyle tutmuyor";
    const Length offcut = p.stock - at;
    Length sum = 0;
    for (const Length piece : p.pieces)
        sum += piece;
    // Example in mm: stock 1,000, trim 10, kerf 2, pieces 400 and 300 make three cuts and leave
    // 284, and 10 + 6 + 700 + 284 = 1,000.
    if (p.offcut != offcut ||
        p.trim + static_cast<Length>(p.cuts.size()) * order.kerf + sum + p.offcut != p.stock)
        return name + "artan parça boyla tutmuyor";
    // An offcut of zero is never kept, even when the order's limit is 0.
    if (p.kept != (p.offcut > 0 && p.offcut >= order.keep))
        return name + "artık ile hurda karışmış";
    return std::nullopt;
}

} // namespace

std::optional<std::string> checkPlan(const CutOrder& order, const CutPlan& plan)
{
    if (plan.kerf != order.kerf)
        return "testere payı siparişinkinden başka";
    std::map<Length, std::optional<Count>> stock; // none: as many as needed
    for (const Stock& s : order.stock) {
        auto [at, fresh] = stock.try_emplace(s.length, s.count);
        // Repeated entries of one length add up, and one entry without a count makes that length
        // unlimited whatever the order of entries.
        if (!fresh && at->second)
            at->second = s.count ? std::optional<Count>(*at->second + *s.count) : std::nullopt;
    }
    std::map<Length, Count> shelf;
    for (const Pieces& s : order.shelf)
        shelf[s.length] += s.count;
    std::map<Length, Count> wanted;
    for (const Pieces& p : order.pieces)
        if (p.count > 0)
            wanted[p.length] += p.count;

    std::map<Length, Count> cut;
    // The flag is true for shelf pieces, which keeps them apart from stock bars of the same
    // length.
    std::map<std::pair<Length, bool>, Count> used;
    for (const Pattern& p : plan.patterns) {
        if (auto fault = checkBar(order, p))
            return fault;
        // Shelf pieces count as available only if the order asks to use them first.
        if (p.shelf ? !order.shelfFirst || !shelf.count(p.stock) : !stock.count(p.stock))
            return mm(p.stock) + (p.shelf ? " raf parçası" : " stok boyu") + " siparişte yok";
        for (const Length piece : p.pieces)
            cut[piece] += p.times;
        used[{p.stock, p.shelf}] += p.times;
    }
    // The match is exact, so cutting too many is a fault as well as cutting too few.
    for (const auto& [length, count] : wanted)
        if (cut[length] != count)
            return mm(length) + " parçadan " + std::to_string(count) + " istendi, " +
                   std::to_string(cut[length]) + " kesildi";
    for (const auto& [length, count] : cut)
        if (!wanted.count(length))
            return mm(length) + " parça istenmeden kesildi";
    Count value = 0;
    // Counts distinct lengths, so several entries of one length still make the objective bars.
    const bool bars = stock.size() == 1;
    for (const auto& [key, count] : used) {
        const auto& [length, isShelf] = key;
        const std::optional<Count> have =
            isShelf ? std::optional<Count>(shelf[length]) : stock[length];
        if (have && count > *have)
            return mm(length) + (isShelf ? " raf parçasından " : " boydan ") +
                   std::to_string(*have) + " var, plan " + std::to_string(count) + " kullanıyor";
        // Shelf pieces add nothing to the value; stock adds bars, or its length when there are
        // several.
        if (!isShelf)
            value += bars ? count : count * length;
    }
    std::map<std::pair<Length, bool>, Count> told;
    // Summed by key, so the plan may split a length over entries, but an entry of zero bars for an
    // unused length makes the maps differ.
    for (const StockUse& u : plan.used)
        told[{u.length, u.shelf}] += u.bars;
    if (told != used)
        return "boyların sayımı kesimlerle tutmuyor";
    if (plan.objective != (bars ? Objective::Bars : Objective::Material) || plan.value != value)
        return "planın boy ya da malzeme toplamı kesimlerle tutmuyor";
    // The bound isn't worked out again here; a checked plan below it shows that the bound is
    // wrong.
    if (plan.value < plan.bound)
        return "plan kendi alt sınırının altında: sınır yanlış";
    return std::nullopt;
}

} // namespace agirlik::cut
