/*
 * Checks the typed terms of an offer and turns the quote's lines into the texts the offer shows.
 * readOfferTerms gives either terms or the first problem; makeOffer takes such terms, fills heads
 * and rows from the shared column table, and gets the sums from offerTotals. Money is computed in
 * Decimal from the texts shown, not in binary fractions, so the offer's figures add up as a reader
 * would add them. The time is passed in, so the same input gives the same offer.
 */
#include "offer.h"

#include "decimal.h"
#include "words.h"

#include <algorithm>
#include <chrono>

namespace agirlik {
namespace {

constexpr std::array<std::string_view, 12> kMonths{"Ocak",  "Şubat",   "Mart",   "Nisan",
                                                   "Mayıs", "Haziran", "Temmuz", "Ağustos",
                                                   "Eylül", "Ekim",    "Kasım",  "Aralık"};

// A whole number of at most `maxDigits` digits, blanks around it ignored.
std::optional<int> readWhole(std::string_view text, std::size_t maxDigits)
{
    text = trimBlanks(text);
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    // The caller's limit of 9 digits keeps this within an int: the largest value is 999999999.
    int value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A rate of at most two decimals, as typed: "8,5" is 8,5 %. A group separator is no part of a
// rate: "8.5" is a slip for "8,5", not 85 %.
std::optional<Decimal> readRate(std::string_view text, const NumberFormat& format)
{
    if (text.find(format.groupSeparator) != std::string_view::npos)
        return std::nullopt;
    const std::optional<Decimal> rate = Decimal::read(text, format);
    if (!rate || rate->decimals() > 2)
        return std::nullopt;
    return rate;
}

// A rate in hundredths of a percent as a fraction of the whole: 2000 (20 %) is 0,2000.
Decimal rateFraction(int hundredths)
{
    return Decimal::units(static_cast<unsigned>(hundredths), 4);
}

// The KDV of an amount: rounded to two decimals as a cost is, an exact half up.
Decimal kdvOf(const Decimal& amount, int rateHundredths)
{
    // The product is exact and is rounded once: 12,50 at 1 % (100 hundredths) is 0,125, which
    // becomes 0,13.
    return (amount * rateFraction(rateHundredths)).rounded(2);
}

std::string withUnit(std::string figure, std::string_view unit)
{
    return figure.append(" ").append(unit);
}

} // namespace

std::variant<OfferTerms, OfferTermProblem> readOfferTerms(const OfferTermTexts& texts,
                                                          const NumberFormat& format)
{
    OfferTerms terms;
    terms.customer = std::string(trimBlanks(texts.customer));
    terms.note = std::string(trimBlanks(texts.note));
    terms.currency = texts.currency;
    terms.revises = std::string(trimBlanks(texts.revises));

    // The validity is checked before the rate, so when both are wrong the problem returned is the
    // validity's.
    if (trimBlanks(texts.validityDays).empty())
        return OfferTermProblem{OfferField::Validity, kValidityEmpty};
    const std::string_view days = trimBlanks(texts.validityDays);
    const std::optional<int> validity = readWhole(days, 9);
    if (!validity) {
        // Too many digits are out of the range, not "no number".
        const bool digitsOnly = days.find_first_not_of("0123456789") == std::string_view::npos;
        return OfferTermProblem{OfferField::Validity,
                                digitsOnly ? kValidityOutOfRange : kValidityNotANumber};
    }
    // There is no lower limit: 0 days is accepted, and the offer then ends on the day it is made.
    if (*validity > kMaxValidityDays)
        return OfferTermProblem{OfferField::Validity, kValidityOutOfRange};
    terms.validityDays = *validity;

    if (trimBlanks(texts.kdvRate).empty())
        return OfferTermProblem{OfferField::KdvRate, kRateEmpty};
    const std::optional<Decimal> rate = readRate(texts.kdvRate, format);
    if (!rate)
        return OfferTermProblem{OfferField::KdvRate, kRateNotANumber};
    // Compared as decimals, so 100 passes and 100,01 does not.
    if (*rate > Decimal::units(100, 0))
        return OfferTermProblem{OfferField::KdvRate, kRateOutOfRange};
    // At most 100,00 with at most two decimals: a whole number of hundredths up to 10000.
    terms.kdvRateHundredths = static_cast<int>(*(*rate * Decimal::units(100, 0)).wholeNumber());
    return terms;
}

std::string kdvRateText(int hundredths, const NumberFormat& format)
{
    // Trailing zeros go: 2000 gives "20" and 850 gives "8,5". A negative rate counts as 0, since
    // the cast to unsigned would make it a huge one.
    return Decimal::units(static_cast<unsigned>(std::max(hundredths, 0)), 2).trimmed().text(format);
}

std::optional<std::string> percentOf(std::string_view amount, int rateHundredths,
                                     const NumberFormat& format)
{
    // The amount must be a text with two decimals, as a cost is written; otherwise there is no
    // result. The rounding is the one offerTotals uses, so both give the same figure for the same
    // amount and rate.
    const std::optional<Decimal> cost = Decimal::readShown(amount, 2, format);
    if (!cost || rateHundredths < 0 || rateHundredths > 10000)
        return std::nullopt;
    return kdvOf(*cost, rateHundredths).text(format);
}

// Nothing is returned when a sum, the rate or the words fail. Lines without a cost are no failure:
// their places are listed, and when there is no cost sum the totals hold the weight but no money.
std::optional<OfferTotals> offerTotals(std::span<const Calculation> lines, const OfferTerms& terms,
                                       const NumberFormat& format)
{
    const std::optional<GrandTotal> sum = grandTotal(lines, format);
    if (!sum)
        return std::nullopt;
    OfferTotals totals;
    totals.weight = sum->total;
    // Places count from 1, as makeOffer numbers the rows, so a listed place points at the row the
    // reader sees.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].results.cost)
            totals.linesWithoutCost.push_back(i + 1);
    if (!sum->cost)
        return totals;
    const std::optional<Decimal> subtotal = Decimal::readShown(*sum->cost, 2, format);
    if (!subtotal || terms.kdvRateHundredths < 0 || terms.kdvRateHundredths > 10000)
        return std::nullopt;
    // Rounded before it is added, so the grand total is the sum of the two figures shown: 1.000,01
    // at 20 % gives 200,00 (from 200,002) and 1.200,01.
    const Decimal kdv = kdvOf(*subtotal, terms.kdvRateHundredths);
    const std::string grand = (*subtotal + kdv).text(format);
    // The words are made from the grand total's text, so they cannot differ from the figure beside
    // them.
    const std::optional<std::string> words = amountInWords(grand, terms.currency, format);
    if (!words)
        return std::nullopt;
    totals.money = OfferMoney{*sum->cost, kdv.text(format), grand, *words};
    return totals;
}

std::string turkishDate(const LocalTime& time, int addDays)
{
    using namespace std::chrono;
    // The month counts from 1, and the date must be a real one for the day count below to be
    // meaningful.
    const year_month_day given{year{time.year}, month{static_cast<unsigned>(time.month)},
                               day{static_cast<unsigned>(time.day)}};
    // Going through a count of days carries over the ends of months and years: 31 Ocak plus 1 day
    // is 1 Şubat.
    const year_month_day date{sys_days{given} + days{addDays}};
    return std::to_string(static_cast<unsigned>(date.day())) + ' ' +
           std::string(kMonths[static_cast<unsigned>(date.month()) - 1]) + ' ' +
           std::to_string(static_cast<int>(date.year()));
}

std::string offerNumber(const LocalTime& time)
{
    // Two digits with a leading zero, so 7 gives "07"; of a longer value only the last two digits
    // remain.
    const auto two = [](int value) {
        return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
               static_cast<char>('0' + value % 10);
    };
    // The number depends on the time alone, down to the second: two offers made within the same
    // second get the same number.
    return std::to_string(time.year) + two(time.month) + two(time.day) + '-' + two(time.hour) +
           two(time.minute) + two(time.second);
}

Offer makeOffer(std::span<const Calculation> lines, const OfferTerms& terms, const LocalTime& now,
                const NumberFormat& format)
{
    Offer offer;
    offer.title = kOfferTitle;
    // Heads and cells are both filled in the order of kOfferColumns, so index c means the same
    // column in each.
    for (std::size_t c = 0; c < kOfferColumns.size(); ++c)
        offer.heads[c] = columnHead(kOfferColumns[c], terms.currency);
    offer.number = offerNumberLine(offerNumber(now));
    offer.date = offerDateLine(turkishDate(now));
    // The last day and the number of days come from the same term, so the line cannot contradict
    // itself.
    offer.validUntil = validityLine(turkishDate(now, terms.validityDays), terms.validityDays);
    if (!terms.revises.empty())
        offer.revises = revisesLine(terms.revises);
    if (!terms.customer.empty())
        offer.customer = customerLine(terms.customer);
    if (!terms.note.empty())
        offer.note = noteLine(terms.note);

    offer.rows.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QuoteLineView view = quoteLineView(lines[i], format);
        OfferRow& row = offer.rows.emplace_back();
        for (std::size_t c = 0; c < kOfferColumns.size(); ++c)
            row[c] = lineColumn(kOfferColumns[c]).cell(view, i + 1);
    }

    // When the totals fail, the offer is returned with its heads and rows but without totals,
    // words or summary.
    const std::optional<OfferTotals> totals = offerTotals(lines, terms, format);
    if (!totals)
        return offer;
    const std::string_view code = currencyRow(terms.currency).code;
    const std::string weight = withUnit(totals->weight, kKilogramWordInText);
    offer.totals.emplace_back(kWeightTotalLabel, weight);
    // Stays empty when there is no money, and goes to the summary that way.
    std::string grand;
    if (const std::optional<OfferMoney>& money = totals->money) {
        grand = withUnit(money->grand, code);
        offer.totals.emplace_back(kSubtotalLabel, withUnit(money->subtotal, code));
        offer.totals.emplace_back(kdvLabel(kdvRateText(terms.kdvRateHundredths, format)),
                                  withUnit(money->kdv, code));
        offer.totals.emplace_back(kGrandTotalLabel, grand);
        offer.inWords = inWordsLine(money->words);
    } else {
        // Without money, the weight is the only total, and this line names the places that lack a
        // cost.
        offer.noPrice = noPriceLine(totals->linesWithoutCost);
    }
    offer.summary = offerSummaryOf(lines.size(), weight, grand, offer.noPrice);
    return offer;
}

} // namespace agirlik
