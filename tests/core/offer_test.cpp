/*
 * Holds the offer's arithmetic, terms, dates and page texts against values typed by hand. Typed
 * terms go through readOfferTerms, which gives either OfferTerms or a problem with its field;
 * makeOffer then joins the terms, the calculations and a moment into finished texts, which the
 * tests compare as strings. The helpers at the top turn a worked example's section into those
 * arguments, and an unknown currency or an unreadable rate throws, so a wrong table fails the
 * test. The moment is passed in, so no expected text hangs on the clock.
 */
#include "offer.h"

#include "worked_examples.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace agirlik {
namespace {

// The examples an offer section names: "offer A D in dollars" holds A and D.
std::vector<Calculation> linesOf(const std::string& section)
{
    std::vector<Calculation> lines;
    std::istringstream words(section);
    // Order and repeats are kept, since both show in the offer: "A D D B" gives four lines, D
    // twice.
    for (std::string word; words >> word;)
        if (word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z')
            lines.push_back(examples::calculation(word));
    return lines;
}

Currency currencyOf(const std::string& code)
{
    for (const CurrencyRow& row : kCurrencies)
        if (row.code == code)
            return row.currency;
    // Falling back to some default currency here would let a mistyped section go on and be
    // compared under the wrong one.
    throw std::runtime_error("no currency " + code);
}

OfferTerms termsOf(const std::string& rate, Currency currency)
{
    // The fields not named here keep their defaults, so each worked example is offered with a
    // validity of one day and no customer.
    const auto read = readOfferTerms({.kdvRate = rate, .currency = currency});
    if (const auto* terms = std::get_if<OfferTerms>(&read))
        return *terms;
    throw std::runtime_error("terms not read: " +
                             std::string(std::get<OfferTermProblem>(read).text));
}

// The one-digit month, day and second make missing zeros show: the number must come out as
// 20270102-192205.
const LocalTime kNow{2027, 1, 2, 19, 22, 5};

// Each offer of the worked examples: its totals under the table as typed by hand.
TEST(Offer, TotalsOfTheWorkedExamples)
{
    // "A B" and "B A" hold the same lines in another order, and "A D D B" repeats one. The offers
    // with C are the ones with a line without a price: its price and cost cells are empty in the
    // row test further down.
    const std::string offers[] = {"offer A D B", "offer A D",   "offer A D in dollars",
                                  "offer A B",   "offer A",     "offer A D D B",
                                  "offer B A",   "offer A C D", "offer C A C"};
    for (const std::string& name : offers) {
        SCOPED_TRACE(name);
        const auto& s = examples::section(name);
        // The first six characters are "offer " with its blank, so "offer A D in dollars" leaves
        // "A D in dollars".
        const std::vector<Calculation> lines = linesOf(name.substr(6));
        const OfferTerms terms = termsOf(examples::detail::value(s, "kdv rate"),
                                         currencyOf(examples::detail::value(s, "currency")));
        const Offer offer = makeOffer(lines, terms, kNow);

        // The weight is expected with and without prices; the money rows are added after it, in
        // the order the offer must show them.
        std::vector<std::pair<std::string, std::string>> expected{
            {"Toplam ağırlık", examples::detail::value(s, "weight")}};
        // Without a price on some line the weight stays the one total. The search includes the
        // colon before and the full stop after the names, so a message listing more or fewer lines
        // than the section does not match.
        if (const auto noPrice = s.find("no price"); noPrice != s.end()) {
            EXPECT_NE(offer.noPrice.find(": " + noPrice->second + "."), std::string::npos)
                << offer.noPrice;
            EXPECT_EQ(offer.inWords, "");
        } else {
            expected.push_back({"Ara toplam", examples::detail::value(s, "subtotal")});
            expected.push_back({"KDV (%" + examples::detail::value(s, "kdv rate") + ")",
                                examples::detail::value(s, "kdv")});
            expected.push_back(
                {"Genel toplam (KDV dahil)", examples::detail::value(s, "grand total")});
            EXPECT_EQ(offer.inWords, "Yalnız: " + examples::detail::value(s, "in words"));
            EXPECT_EQ(offer.noPrice, "");
        }
        // Whole lists are compared, so an extra, missing or displaced row fails as much as a wrong
        // figure.
        EXPECT_EQ(offer.totals, expected);
    }
}

// KDV from the digits: halves go up as a cost's do, where a binary product would go down.
TEST(Offer, PercentOfRoundsAnExactHalfUp)
{
    // The rate is in hundredths of a percent: 50 is 0,5 %, and 617,00 at 0,5 % is 3,085, which
    // rounds up to 3,09.
    struct Case {
        const char* amount;
        int rate;
        const char* kdv;
    };
    // The last two amounts rule out common number types. 999.999.999.999.999,99 is about 10^17
    // hundredths, past the 2^53 up to which a double holds each whole number, and 10^18 with two
    // decimals is 10^20 hundredths, more than 64 bits hold.
    const Case cases[] = {
        {"617,00", 50, "3,09"}, // 3,085
        {"0,25", 1800, "0,05"}, // 0,045
        {"0,05", 1000, "0,01"}, // 0,005
        {"0,04", 1000, "0,00"}, // 0,004
        {"0,00", 2000, "0,00"},
        {"59.492,36", 0, "0,00"},
        {"59.492,36", 10000, "59.492,36"},                          // 100 %
        {"999.999.999.999.999,99", 2000, "200.000.000.000.000,00"}, // 199...999,998
        {"1.000.000.000.000.000.000,00", 2000, "200.000.000.000.000.000,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " at " + std::to_string(c.rate));
        EXPECT_EQ(percentOf(c.amount, c.rate), c.kdv);
    }
    // An amount with one decimal instead of two is answered with no value, not with a guess.
    EXPECT_EQ(percentOf("12,5", 2000), std::nullopt);
}

// The terms' messages name the field they are about; the field comes with them.
TEST(Offer, TermsThatCannotBePrintedNameTheirField)
{
    struct Case {
        std::string name;
        OfferTermTexts texts;
        OfferField field;
        std::string names;
    };
    // Each case spoils one field and leaves the others at their defaults, so the problem can come
    // from that field alone. 366 and 100,01 stand just past their limits. 99999999999 does not fit
    // 32 bits and the twenty digits do not fit 64, yet both must be told the limit like any number
    // too large.
    const Case cases[] = {
        {"validity empty", {.validityDays = " "}, OfferField::Validity, "Geçerlilik süresi"},
        {"validity a word", {.validityDays = "bir"}, OfferField::Validity, "Geçerlilik süresi"},
        {"validity a fraction", {.validityDays = "1,5"}, OfferField::Validity, "Geçerlilik"},
        {"validity negative", {.validityDays = "-1"}, OfferField::Validity, "Geçerlilik"},
        {"validity over a year", {.validityDays = "366"}, OfferField::Validity, "365"},
        {"validity of many digits", {.validityDays = "99999999999"}, OfferField::Validity, "365"},
        {"rate empty", {.kdvRate = ""}, OfferField::KdvRate, "KDV oranı"},
        {"rate a word", {.kdvRate = "yirmi"}, OfferField::KdvRate, "KDV oranı"},
        {"rate with three decimals", {.kdvRate = "8,125"}, OfferField::KdvRate, "KDV oranı"},
        {"rate with a point", {.kdvRate = "8.5"}, OfferField::KdvRate, "KDV oranı"},
        {"rate negative", {.kdvRate = "-20"}, OfferField::KdvRate, "KDV oranı"},
        {"rate over 100", {.kdvRate = "100,01"}, OfferField::KdvRate, "100"},
        {"rate of many digits", {.kdvRate = "1000"}, OfferField::KdvRate, "100"},
        {"rate of many digits and decimals", {.kdvRate = "1000,5"}, OfferField::KdvRate, "100"},
        {"rate of twenty digits", {.kdvRate = "99999999999999999999"}, OfferField::KdvRate, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readOfferTerms(c.texts);
        // std::get on the other alternative would throw, so the test stops here with the case's
        // name instead.
        ASSERT_TRUE(std::holds_alternative<OfferTermProblem>(read));
        const OfferTermProblem& problem = std::get<OfferTermProblem>(read);
        EXPECT_EQ(problem.field, c.field);
        EXPECT_NE(problem.text.find(c.names), std::string::npos) << problem.text;
    }
}

TEST(Offer, TermsReadAsTyped)
{
    struct Case {
        std::string name;
        OfferTermTexts texts;
        int days;
        int rate;
        std::string rateText;
    };
    // Rates are kept in hundredths: " 8,5 " loses its blanks and becomes 850, ",5" becomes 50. The
    // limits 0 and 365 days, and 0 and 100 %, are themselves allowed.
    const Case cases[] = {
        {"the defaults", {}, 1, 2000, "20"},
        {"no KDV", {.kdvRate = "0"}, 1, 0, "0"},
        {"a rate with decimals", {.kdvRate = " 8,5 "}, 1, 850, "8,5"},
        {"a rate of two decimals", {.kdvRate = "0,25"}, 1, 25, "0,25"},
        {"a rate from its comma", {.kdvRate = ",5"}, 1, 50, "0,5"},
        {"the whole of it", {.kdvRate = "100"}, 1, 10000, "100"},
        {"the whole of it with its decimals", {.kdvRate = "100,00"}, 1, 10000, "100"},
        {"a leading zero", {.kdvRate = "08"}, 1, 800, "8"},
        {"decimals written out", {.kdvRate = "20,00"}, 1, 2000, "20"},
        {"today only", {.validityDays = "0"}, 0, 2000, "20"},
        {"a year", {.validityDays = " 365 "}, 365, 2000, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readOfferTerms(c.texts);
        ASSERT_TRUE(std::holds_alternative<OfferTerms>(read));
        const OfferTerms& terms = std::get<OfferTerms>(read);
        EXPECT_EQ(terms.validityDays, c.days);
        EXPECT_EQ(terms.kdvRateHundredths, c.rate);
        // The text is made from the number, not from what was typed, so "08" shows as 8 and
        // "20,00" as 20.
        EXPECT_EQ(kdvRateText(terms.kdvRateHundredths), c.rateText);
    }
    // Blanks at the ends go, those between the words stay.
    const auto named = readOfferTerms(
        {.customer = "  Demir Çelik Ltd. Şti. ", .note = " Nakliye alıcıya aittir. "});
    EXPECT_EQ(std::get<OfferTerms>(named).customer, "Demir Çelik Ltd. Şti.");
    EXPECT_EQ(std::get<OfferTerms>(named).note, "Nakliye alıcıya aittir.");
}

TEST(Offer, DatesInTurkishAndTheNumberFromTheMoment)
{
    struct Case {
        LocalTime time;
        int add;
        std::string date;
    };
    // The added days must cross a month, a year and a leap day: 2028 has a 29 February and 2027
    // has not. From 2 January 2027, 365 days end on 2 January 2028, because that leap day comes
    // later.
    const Case cases[] = {
        {{2027, 1, 2, 19, 22, 5}, 0, "2 Ocak 2027"},
        {{2027, 1, 2, 19, 22, 5}, 1, "3 Ocak 2027"},
        {{2026, 12, 31, 23, 59, 59}, 1, "1 Ocak 2027"},
        {{2028, 2, 28, 8, 0, 0}, 1, "29 Şubat 2028"},
        {{2027, 2, 28, 8, 0, 0}, 1, "1 Mart 2027"},
        {{2027, 8, 15, 8, 0, 0}, 0, "15 Ağustos 2027"},
        {{2027, 1, 2, 8, 0, 0}, 365, "2 Ocak 2028"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(turkishDate(c.time, c.add), c.date);
    }
    // Each part is padded to two digits: 9:05:07 gives 090507.
    EXPECT_EQ(offerNumber({2027, 1, 2, 9, 5, 7}), "20270102-090507");
    EXPECT_EQ(offerNumber({2027, 11, 30, 23, 59, 59}), "20271130-235959");
}

// The page's texts: the head, the customer, the validity as a date, the rows with the quote's
// own cells.
TEST(Offer, HeadAndRowsAsTheQuoteWritesThem)
{
    // Three days from 2 January give the 5 January expected below.
    const OfferTerms terms = std::get<OfferTerms>(
        readOfferTerms({.customer = "Demir Çelik Ltd. Şti.", .validityDays = "3"}));
    const std::vector<Calculation> lines{examples::calculation("B"), examples::calculation("C")};
    const Offer offer = makeOffer(lines, terms, kNow);
    EXPECT_EQ(offer.title, "FİYAT TEKLİFİ");
    EXPECT_EQ(offer.number, "Teklif No: 20270102-192205");
    EXPECT_EQ(offer.date, "Tarih: 2 Ocak 2027");
    EXPECT_EQ(offer.validUntil, "Geçerlilik: 5 Ocak 2027 tarihine kadar (3 gün)");
    EXPECT_EQ(offer.customer, "Sayın Demir Çelik Ltd. Şti.");
    EXPECT_EQ(std::vector<std::string>(offer.heads.begin(), offer.heads.end()),
              examples::offerHeads("TL"));
    // The rows are indexed below, so a wrong count has to stop the test first.
    ASSERT_EQ(offer.rows.size(), 2U);
    // The figures hang together: 19,625 and 0,012 make 19,637, and at 12,5 that is 245,4625, shown
    // as 245,46.
    const OfferRow rowB{"1",
                        "Lama 50 × 10 mm, Demir Alaşımları",
                        "2,5 m × 2 adet",
                        "27 x 0.9 mm",
                        "19,625",
                        "0,012",
                        "19,637",
                        "12,5",
                        "245,46"};
    // Where nothing was given the cells are empty, but a weight of nothing is still written, as
    // 0,000.
    const OfferRow rowC{
        "2", "Yuvarlak 20 mm, Demir Alaşımları", "2 boy", "", "29,593", "0,000", "29,593", "", ""};
    EXPECT_EQ(offer.rows[0], rowB);
    EXPECT_EQ(offer.rows[1], rowC);
    EXPECT_EQ(offerSummary(offer, 1), examples::offerSummary("offer B C", 1));
    // Without a customer the whole line is empty, with no "Sayın" left standing alone.
    EXPECT_EQ(makeOffer(lines, std::get<OfferTerms>(readOfferTerms({})), kNow).customer, "");
    EXPECT_EQ(pageFooter(2, 5), "Sayfa 2 / 5");
}

// An offer brought back and given again: its own number and dates from now, and the number of
// the one it revises in its head; a new offer names none.
TEST(Offer, ARevisionNamesTheOfferItRevises)
{
    const std::vector<Calculation> lines{examples::calculation("A")};
    const LocalTime tuesday{2027, 1, 6, 9, 30, 0};
    const Offer revised = makeOffer(
        lines, std::get<OfferTerms>(readOfferTerms({.revises = " 20270105-101500 "})), tuesday);
    // The blanks around the typed number are gone, and the revised number stays apart from the
    // offer's own, which comes from the moment given.
    EXPECT_EQ(revised.revises, "20270105-101500 sayılı teklifin revizyonudur");
    EXPECT_EQ(revised.number, "Teklif No: 20270106-093000");
    EXPECT_EQ(revised.date, "Tarih: 6 Ocak 2027");
    EXPECT_EQ(revised.validUntil, "Geçerlilik: 7 Ocak 2027 tarihine kadar (1 gün)");
    EXPECT_EQ(makeOffer(lines, std::get<OfferTerms>(readOfferTerms({})), tuesday).revises, "");
}

} // namespace
} // namespace agirlik
