#pragma once
// A quote: the last calculations of some panels written out for a customer, an order system
// or a spreadsheet, in Turkish, with every number exactly as the window shows it.
//
// Example A of a round bar, then example D of a square bar:
//   Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × 1 adet, testere 27 x 0.9 mm: Miktarı 0,617 kg,
//     Firesi 0,001 kg, Toplam 0,617 kg, Tutarı 617,00 (kg fiyatı 1000)
//   Kare 100 mm, Demir Alaşımları, 250 m × 2 adet, testere 27 x 0.9 mm: Miktarı 39.250,000 kg,
//     Firesi 0,243 kg, Toplam 39.250,243 kg, Tutarı 58.875,36 (kg fiyatı 1,5)
//   Genel toplam: 39.250,860 kg, Tutarı 59.492,36
// (each on one line).

#include "hesapla.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace agirlik {

// What a panel calculated last: the texts it read and the results it showed from them. A quote
// is made from these, never from what the boxes hold now, so its inputs and results belong
// together.
struct Calculation {
    Shape shape = Shape::Round;
    PanelTexts texts;
    PanelResults results;
};

// One cell for a spreadsheet; a number is written as the window writes it (plainNumber gives
// it in the form a spreadsheet reads whatever its locale).
struct QuoteCell {
    std::string text;
    bool number = false;

    bool operator==(const QuoteCell&) const = default;
};

struct Quote {
    // A line for each calculation, and below them the grand total when there are two or more:
    // the sum of the totals, and of the costs when every calculation has one. Each line ends
    // with "\n".
    std::string text;
    // The same as a table: a head row, a row for each calculation, the grand total row.
    std::vector<std::vector<QuoteCell>> rows;
    // The settings its number texts are written in (plainNumber reads them back by these).
    NumberFormat format;
};

// The quote of the calculations, in the order given. Nothing for no calculation.
Quote makeQuote(std::span<const Calculation> calculations, const NumberFormat& format = {});

// The sum of the calculations' totals as shown, and of their costs when every one has a cost,
// digit by digit; nothing for no calculation.
struct GrandTotal {
    std::string total;
    std::optional<std::string> cost;
};
std::optional<GrandTotal> grandTotal(std::span<const Calculation> calculations,
                                     const NumberFormat& format = {});

// "Genel toplam: 39.250,860 kg, Tutarı 59.492,36", as a quote's last line writes it.
std::string grandTotalText(const GrandTotal& sum);

// One calculation in the quote window's columns, each text as the quote's line writes it.
struct QuoteLineView {
    std::string shapeAndSize;   // "Lama 50 × 10 mm"
    std::string grade;          // "Demir Alaşımları"
    std::string lengthAndCount; // "2,5 m × 2 adet", "2 boy"
    std::string blade;          // "27 x 0.9 mm", none for whole bars
    std::string price;          // "12,5": the price per kilogram as read, beside a cost only
    PanelResults results;
};
QuoteLineView quoteLineView(const Calculation& calculation, const NumberFormat& format = {});

} // namespace agirlik
