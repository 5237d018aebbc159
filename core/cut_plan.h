#pragma once
// Kesim planı: how many bars an order of pieces takes and how to cut each, with the bound no
// plan can beat, so the plan says how good it is.
//
// The saw: a bar of length L holds pieces p1..pk, cut one after another from its head, when
//   head + sum(p) + k × kerf <= L, or, the last piece ending exactly at the bar's end,
//   head + sum(p) + (k - 1) × kerf = L,
// where the head is the trim plus the kerf of the cut that takes the trim off (a trim costs a
// cut like any other; a trim of 0 is no cut and costs nothing).
//
// What is minimised: with one stock length, the bars of it pulled; with several, the material
// pulled (the sum of the bars' lengths), as a short bar for a short remainder is cheaper than a
// long one. Shelf pieces, when asked for, are used before any stock bar and cost nothing.
//
// Deterministic: the same order gives the same plan, whatever the order of its lines.

#include "cut_lengths.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace agirlik::cut {

struct Pieces {
    Length length = 0;
    Count count = 0;
};

struct Stock {
    Length length = 0;
    std::optional<Count> count; // none: as many as needed
};

struct CutOrder {
    std::vector<Pieces> pieces; // the lines to cut
    std::vector<Stock> stock;   // the bars they are cut from
    std::vector<Pieces> shelf;  // pieces kept from earlier cuts
    bool shelfFirst = false;    // cut from the shelf pieces before any stock bar
    Length kerf = 0;
    Length trim = 0;                    // taken off the head of every bar
    Length keep = 500 * kPerMillimetre; // the shortest offcut worth keeping
};

// Identical bars, cut the same way.
struct Pattern {
    Length stock = 0;   // the bar's length
    bool shelf = false; // a shelf piece, not a stock bar
    Count times = 0;
    std::vector<Length> pieces; // from the head, longest first
    std::vector<Length> cuts;   // where each cut begins, from the bar's head (the trim's first)
    Length trim = 0;
    Length offcut = 0; // what is left at the end
    bool kept = false; // the offcut is an "artık" (kept), else "hurda" (scrap)
};

struct StockUse {
    Length length = 0;
    bool shelf = false;
    Count bars = 0;
};

enum class Objective { Bars, Material };

struct CutPlan {
    std::vector<Pattern> patterns;
    std::vector<StockUse> used; // each stock length (longest first), then each shelf length
    Objective objective = Objective::Bars;
    Count value = 0; // the plan's stock bars, or their material in hundredths of a millimetre
    Count bound = 0; // in the same measure: no plan of the order takes less
    Length kerf = 0;
    bool stopped = false; // stopped before the plan was proven the best
    bool best() const { return value <= bound; }
};

struct CutProblem {
    enum class Kind {
        NoPiece,
        BadPiece,
        PieceTooLong,
        NoStock,
        BadStock,
        BadShelf,
        BadSetting,
        NotEnoughStock,
        Unchecked,
    };
    Kind kind = Kind::NoPiece;
    std::size_t line = 0;          // the line (from 0) of the order, stock or shelf it names
    std::vector<StockUse> missing; // the bars more it would take, when stock runs short
    std::string text;              // in Turkish, for the window to show
};

struct CutProgress {
    Count bound = 0;
    std::optional<Count> best; // the best plan so far, when there is one
};

// For a window that plans beside itself: the stop flag is read between every step of the
// simplex, every dive and every node of a search; progress is told on the solver's
// own thread each time the bound rises or a better plan is found.
struct CutControl {
    const std::atomic<bool>* stop = nullptr; // set to stop: the best plan so far comes back
    std::function<void(const CutProgress&)> progress;
};

using CutResult = std::variant<CutPlan, CutProblem>;

// The plan, checked by checkPlan before it is given.
CutResult planCuts(const CutOrder& order, const CutControl& control = {});

// First-fit decreasing's plan of the order, the yardstick of a common cutting tool.
CutResult firstFitPlan(const CutOrder& order);

// What is wrong with a plan for the order, found without knowing how the plan was made: a bar
// its pieces, cuts and trim do not fit, a piece not cut exactly as often as ordered, more bars
// of a counted length than there are, figures that do not add up. None when all is right.
std::optional<std::string> checkPlan(const CutOrder& order, const CutPlan& plan);

} // namespace agirlik::cut
