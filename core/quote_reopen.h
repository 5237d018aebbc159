#pragma once
// A quote read back, from the offer's attached file (quote_file.h) or from F2's text pasted
// (quote_text_reader.h): each line's inputs as the panels would take them, calculated again by
// hesapla. Where a figure calculated now differs from the one the quote showed, the new one is
// kept and the difference is told; a line the panel would refuse is left out and told, by its
// line, in the panel's own warning.

#include "quote.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace agirlik {

// The most lines a quote read back may have; a longer one is refused whole.
inline constexpr std::size_t kMaxReopenedLines = 10'000;

// A figure of a line (from 1), or of the grand total (line 0), as the quote showed it and as it
// is calculated now; empty where there is none (a cost the line showed no more).
struct FigureChange {
    std::size_t line = 0;
    std::string_view figure; // "Miktarı", "Firesi", "Toplam", "Tutarı", "Genel toplam"
    std::string shown;
    std::string now;

    bool operator==(const FigureChange&) const = default;
};
// "2. satırın Toplam değeri teklifte 0,618, yeniden hesapta 0,617; yenisi alındı."
std::string changeMessage(const FigureChange& change);

// A line left out (from 1) and what it says: "3. satır: Lütfen geçerli bir miktar giriniz!".
struct RefusedLine {
    std::size_t line = 0;
    std::string message;

    bool operator==(const RefusedLine&) const = default;
};

struct ReopenedQuote {
    std::vector<Calculation> lines; // the good ones, calculated again, in their order
    std::vector<FigureChange> changes;
    std::vector<RefusedLine> refused;
};

// Takes a line read back: calculated again from its texts; the figures the quote showed are
// compared with the new ones (by value, as exact decimals), and the line is added, or refused
// with the warning the panel gives.
void takeLine(ReopenedQuote& quote, std::size_t line, Shape shape, const PanelTexts& texts,
              const PanelResults& shown, const NumberFormat& format = {});

// Compares the grand total the quote showed with that of the lines taken, by value; a
// difference is told as a change of line 0.
void compareGrandTotal(ReopenedQuote& quote, const GrandTotal& shown,
                       const NumberFormat& format = {});

// Refuses a line for what the reader found ("\"Adet\" yok").
void refuseLine(ReopenedQuote& quote, std::size_t line, std::string_view what);

// The text with each "{name}" replaced by its value.
std::string fillIn(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values);

} // namespace agirlik
