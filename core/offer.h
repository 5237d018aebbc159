#pragma once
// The printed offer ("FİYAT TEKLİFİ"): the quote's lines for a customer, with the terms the
// user types (customer, validity, KDV rate, currency, note), the date, a number, the totals
// with KDV and the grand total in words. Everything on the page is written here, exactly; the
// window and the page only show it.
//
// Examples A and D at KDV 20 %:
//   Ara toplam 59.492,36 TL; KDV (%20) 11.898,47 TL (11.898,472 rounded as a cost is);
//   Genel toplam (KDV dahil) 71.390,83 TL;
//   Yalnız: Yetmiş Bir Bin Üç Yüz Doksan Türk Lirası Seksen Üç Kuruş

#include "amount_words.h"
#include "line_columns.h"
#include "offer_words.h"
#include "quote.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace agirlik {

// A steel desk's prices move daily: an offer holds for the day it is given and the next.
inline constexpr std::string_view kDefaultValidityDays = "1";
inline constexpr int kMaxValidityDays = 365;
// The general KDV rate in force.
inline constexpr std::string_view kDefaultKdvRate = "20";

// The terms as the user typed them.
struct OfferTermTexts {
    std::string customer = {};
    std::string validityDays = std::string(kDefaultValidityDays);
    std::string kdvRate = std::string(kDefaultKdvRate);
    Currency currency = Currency::TL;
    std::string note = {};
    // The number of the offer this one revises, when it was brought back from one; none for a
    // new offer. Set by the program, not typed.
    std::string revises = {};
};

enum class OfferField { Customer, Validity, KdvRate, Currency, Note };

// Why the terms cannot be printed: the field at fault and what its message says, naming it.
struct OfferTermProblem {
    OfferField field = OfferField::Validity;
    std::string_view text;
};

// The terms read: the rate in hundredths of a percent (20 % is 2000).
struct OfferTerms {
    std::string customer = {};
    int validityDays = 1;
    int kdvRateHundredths = 2000;
    Currency currency = Currency::TL;
    std::string note = {};
    std::string revises = {}; // "20270105-101500", or none
};

std::variant<OfferTerms, OfferTermProblem> readOfferTerms(const OfferTermTexts& texts,
                                                          const NumberFormat& format = {});

// The rate as the offer writes it: "20", "8,5", "0".
std::string kdvRateText(int hundredths, const NumberFormat& format = {});

// The totals of the lines. The costs' totals only when every line has a cost; otherwise the
// lines without one, numbered from 1.
struct OfferMoney {
    std::string subtotal; // the lines' costs summed as shown
    std::string kdv;      // subtotal × rate, rounded to two decimals as a cost is
    std::string grand;    // subtotal + kdv
    std::string words;    // the grand total in words, with the currency
};
struct OfferTotals {
    std::string weight; // the lines' totals (kg) summed as shown
    std::optional<OfferMoney> money;
    std::vector<std::size_t> linesWithoutCost;
};
std::optional<OfferTotals> offerTotals(std::span<const Calculation> lines, const OfferTerms& terms,
                                       const NumberFormat& format = {});

// The amount × rate (hundredths of a percent), rounded to two decimals, an exact half away
// from zero; from the digits. No text for an amount not written as a cost is.
std::optional<std::string> percentOf(std::string_view amount, int rateHundredths,
                                     const NumberFormat& format = {});

// A moment by the desk's clock.
struct LocalTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// "2 Ocak 2027", for the day `addDays` after the moment's.
std::string turkishDate(const LocalTime& time, int addDays = 0);
// The offer's number, from the moment it is made, to the second: "20270102-192205".
std::string offerNumber(const LocalTime& time);

// The table's columns, in their order (their heads, cells and kinds: line_columns.h).
inline constexpr std::array kOfferColumns{
    LineColumn::Number, LineColumn::Bar,    LineColumn::LengthAndCount,
    LineColumn::Blade,  LineColumn::Weight, LineColumn::Waste,
    LineColumn::Total,  LineColumn::Price,  LineColumn::Cost};
using OfferRow = std::array<std::string, kOfferColumns.size()>;

// The whole offer as the page writes it, every text final.
struct Offer {
    std::string title;        // "FİYAT TEKLİFİ"
    std::string number;       // "Teklif No: 20270102-192205"
    std::string date;         // "Tarih: 2 Ocak 2027"
    std::string validUntil;   // "Geçerlilik: 3 Ocak 2027 tarihine kadar (1 gün)"
    std::string customer;     // "Sayın Demir Çelik Ltd. Şti." (none when no customer is typed)
    std::string revises = {}; // "20270105-101500 sayılı teklifin revizyonudur", or none
    std::string note = {};    // "Not: ..." (none when no note is typed)
    OfferRow heads;
    std::vector<OfferRow> rows;
    // The totals' lines under the table, each a label and its figure.
    std::vector<std::pair<std::string, std::string>> totals;
    std::string inWords; // "Yalnız: ..." when the costs are totalled
    std::string noPrice; // which lines have no price, when some have none
    std::string summary; // its lines and totals, for a screen reader (offerSummary)
};
Offer makeOffer(std::span<const Calculation> lines, const OfferTerms& terms, const LocalTime& now,
                const NumberFormat& format = {});

} // namespace agirlik
