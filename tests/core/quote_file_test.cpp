/*
 * Writes quotes as UBL documents with writeQuoteFile, reads them back with readQuoteFile and
 * compares the lines, terms and number. The failure tests spoil a written document by replacing a
 * piece of its text, then look at how far the damage reaches. The read result has separate places
 * for this: problem refuses the whole document, termsProblem concerns the terms while the lines
 * still come back, quote.refused names single lines, and quote.changes names figures that came out
 * differently when calculated again. The schema tests parse the same text with readXml instead, to
 * look at its elements.
 */
#include "quote_file.h"

#include "quote_file_words.h"
#include "reopen_test_support.h"
#include "worked_examples.h"
#include "xml.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace agirlik {
namespace {

using examples::calculation;
using testing::describe;
using testing::replaced;

// Parsed elements are looked up by namespace address and local name. The prefixes cac and cbc
// matter just where a test searches or replaces the raw text.
constexpr std::string_view kAggregate =
    "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2";
constexpr std::string_view kBasic =
    "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2";

std::vector<Calculation> workedExamples()
{
    std::vector<Calculation> lines;
    for (const char* name : {"A", "B", "C", "D", "E"})
        lines.push_back(calculation(name));
    return lines;
}

// The number and the moment agree, 5 January 2027 at 10:15:00, so the tests can expect both as
// constants. Without an argument the terms are the defaults: one day, 20 %, and TRY as the
// currency code in the document.
QuoteFileHead head(OfferTerms terms = {})
{
    return {.number = "20270105-101500",
            .dated = {.year = 2027, .month = 1, .day = 5, .hour = 10, .minute = 15, .second = 0},
            .terms = std::move(terms),
            .seller = "Çelik Ticaret"};
}

// The file gives the terms back as texts, the way a user would type them, so they go through
// readOfferTerms again before the numbers are compared.
void expectTermsBack(const QuoteFileRead& read, const OfferTerms& written)
{
    EXPECT_FALSE(read.termsProblem.has_value()) << read.termsProblem.value_or("");
    const auto terms = readOfferTerms(read.terms);
    ASSERT_TRUE(std::holds_alternative<OfferTerms>(terms));
    const OfferTerms& back = std::get<OfferTerms>(terms);
    // Customer and note are compared before that step too. readOfferTerms trims blanks at the
    // ends, so a blank added by the file would not show in the values it returns.
    EXPECT_EQ(read.terms.customer, written.customer);
    EXPECT_EQ(read.terms.note, written.note);
    EXPECT_EQ(back.customer, written.customer);
    EXPECT_EQ(back.validityDays, written.validityDays);
    EXPECT_EQ(back.kdvRateHundredths, written.kdvRateHundredths);
    EXPECT_EQ(back.currency, written.currency);
    EXPECT_EQ(back.note, written.note);
}

// Every line's inputs in their order, the terms and the number, whatever the terms hold.
TEST(QuoteFile, the_worked_examples_and_their_terms_read_back_the_same)
{
    struct Case {
        const char* name;
        OfferTerms terms;
    };
    // These are texts that XML easily alters. The special characters must be escaped and restored,
    // and a parser turns a bare \r\n into \n, so the note's \r survives only if it is written as a
    // character reference. The two blanks in "Demir  Çelik" must not shrink to one. The last case
    // takes the limits, 0 % and 365 days.
    const Case cases[]{
        {"the terms by default", {}},
        {"a customer of specials and turkish letters, a note of lines, USD at 8,5 %",
         {.customer = "Ali & Veli <Ltd> \"Çağrı\" 'Şükrü' İĞÜÖıçş",
          .validityDays = 30,
          .kdvRateHundredths = 850,
          .currency = Currency::USD,
          .note = "Teslim: 3 gün.\r\nÖdeme peşin; <KDV> & nakliye hariç.\n\tSon."}},
        {"no KDV, EUR, 365 days",
         {.customer = "Demir  Çelik Ltd. Şti.",
          .validityDays = 365,
          .kdvRateHundredths = 0,
          .currency = Currency::EUR}},
    };
    const std::vector<Calculation> lines = workedExamples();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuoteFileRead read = readQuoteFile(writeQuoteFile(head(c.terms), lines));
        // An ASSERT in the loop ends the whole test, not just the case; SCOPED_TRACE tells which
        // case it was.
        ASSERT_FALSE(read.problem.has_value()) << *read.problem;
        EXPECT_EQ(read.number, "20270105-101500");
        EXPECT_EQ(read.dated.year, 2027);
        EXPECT_EQ(read.dated.day, 5);
        EXPECT_EQ(read.dated.minute, 15);
        expectTermsBack(read, c.terms);
        EXPECT_EQ(describe(read.quote.lines), describe(lines));
        // The figures in the file were calculated from the same inputs a moment before, so
        // calculating them again must find no difference.
        EXPECT_TRUE(read.quote.changes.empty());
        EXPECT_TRUE(read.quote.refused.empty());
    }
}

TEST(QuoteFile, seeded_panels_of_every_shape_unit_blade_and_grade_read_back_the_same)
{
    const std::vector<Calculation> lines = testing::seededCalculations(45);
    // A generator that returned few or no lines would let the comparison below pass while proving
    // little. The count must also stay within the limit on lines, 10000, or the file would be
    // refused whole.
    ASSERT_GT(lines.size(), 2500u);
    const QuoteFileRead read = readQuoteFile(writeQuoteFile(head(), lines));
    ASSERT_FALSE(read.problem.has_value()) << *read.problem;
    EXPECT_EQ(describe(read.quote.lines), describe(lines));
    EXPECT_TRUE(read.quote.changes.empty());
    EXPECT_TRUE(read.quote.refused.empty());
}

// The children of an element, by local name, must come in the order the UBL 2.1 schema's
// sequence gives them (each name at most where the schema allows it).
void expectInSchemaOrder(const XmlElement& element, const std::vector<std::string_view>& order)
{
    SCOPED_TRACE(element.name);
    // The position only moves forward and stays on the name it matched, so a run of the same name,
    // such as several QuotationLine elements, passes. With the order ID, Name and the children
    // Name, ID, the first child moves it to 1 and the second runs it off the end. After one such
    // failure the children that follow fail as well.
    std::size_t at = 0;
    for (const XmlElement& child : element.children) {
        while (at < order.size() && order[at] != child.name)
            ++at;
        EXPECT_LT(at, order.size()) << child.name << " out of the schema's order";
    }
}

TEST(QuoteFile, is_a_ubl_quotation_in_the_schemas_order)
{
    const auto parsed = readXml(writeQuoteFile(head(), workedExamples()));
    ASSERT_TRUE(std::holds_alternative<XmlElement>(parsed));
    const XmlElement& root = std::get<XmlElement>(parsed);
    EXPECT_EQ(root.space, "urn:oasis:names:specification:ubl:schema:xsd:Quotation-2");
    EXPECT_EQ(root.name, "Quotation");
    // The list is longer than what the file has to contain: a name that is absent is stepped over,
    // while a child that is not in the list fails.
    expectInSchemaOrder(root, {"UBLExtensions",
                               "UBLVersionID",
                               "CustomizationID",
                               "ProfileID",
                               "ProfileExecutionID",
                               "ID",
                               "CopyIndicator",
                               "UUID",
                               "IssueDate",
                               "IssueTime",
                               "Note",
                               "PricingCurrencyCode",
                               "LineCountNumeric",
                               "ValidityPeriod",
                               "RequestForQuotationDocumentReference",
                               "AdditionalDocumentReference",
                               "Contract",
                               "Signature",
                               "SellerSupplierParty",
                               "BuyerCustomerParty",
                               "OriginatorCustomerParty",
                               "Delivery",
                               "DeliveryTerms",
                               "PaymentMeans",
                               "TransactionConditions",
                               "AllowanceCharge",
                               "DestinationCountry",
                               "TaxTotal",
                               "QuotedMonetaryTotal",
                               "QuotationLine"});
    // What the schema requires of a Quotation.
    EXPECT_NE(root.child(kBasic, "IssueDate"), nullptr);
    EXPECT_NE(root.child(kAggregate, "SellerSupplierParty"), nullptr);
    // The element is followed on the next line, so a null pointer has to stop the test here.
    ASSERT_NE(root.child(kAggregate, "QuotedMonetaryTotal"), nullptr);
    EXPECT_NE(root.child(kAggregate, "QuotedMonetaryTotal")->child(kBasic, "PayableAmount"),
              nullptr);
    const XmlElement* line = root.child(kAggregate, "QuotationLine");
    ASSERT_NE(line, nullptr);
    const XmlElement* item = line->child(kAggregate, "LineItem");
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->child(kBasic, "ID"), nullptr);
    // From here down the lists leave out some names of the schema. A new child written into one of
    // these elements must be added to its list as well, at its place in the schema's sequence.
    expectInSchemaOrder(*item, {"ID", "SalesOrderID", "UUID", "Note", "LineStatusCode", "Quantity",
                                "LineExtensionAmount", "TotalTaxAmount", "Delivery",
                                "PricingReference", "AllowanceCharge", "Price", "Item"});
    expectInSchemaOrder(*item->child(kAggregate, "Item"),
                        {"Description", "PackQuantity", "PackSizeNumeric", "CatalogueIndicator",
                         "Name", "AdditionalItemProperty"});
    // Each line's inputs and shown figures are kept as such properties; the tests below spoil them
    // through their Value and ID.
    expectInSchemaOrder(
        *item->child(kAggregate, "Item")->child(kAggregate, "AdditionalItemProperty"),
        {"ID", "Name", "NameCode", "TestMethod", "Value"});
    const XmlElement* tax = root.child(kAggregate, "TaxTotal");
    ASSERT_NE(tax, nullptr);
    expectInSchemaOrder(*tax->child(kAggregate, "TaxSubtotal"),
                        {"TaxableAmount", "TaxAmount", "CalculationSequenceNumeric",
                         "TransactionCurrencyTaxAmount", "Percent", "BaseUnitMeasure",
                         "PerUnitAmount", "TierRange", "TierRatePercent", "TaxCategory"});
}

// Examples A and D at KDV 20 %: the offer's own totals, in the plain form of UBL's amounts.
TEST(QuoteFile, carries_the_offers_totals_and_each_lines_kilograms_and_price)
{
    // A costs 617,00. D is 39.250,243 kg at 1,5, which is 58.875,3645 and rounds to 58.875,36.
    // Together they make 59.492,36; 20 % of that is 11.898,472, so the tax is 11.898,47 and the
    // total 71.390,83.
    const std::vector<Calculation> lines{calculation("A"), calculation("D")};
    const std::string document = writeQuoteFile(head(), lines);
    // UBL amounts take a point for the decimals and no group signs, so the 39.250,243 shown to the
    // user is 39250.243 here. The same figure also stands in the document in its shown form, as a
    // property of the line.
    for (std::string_view part :
         {"<cbc:TaxAmount currencyID=\"TRY\">11898.47</cbc:TaxAmount>",
          "<cbc:TaxableAmount currencyID=\"TRY\">59492.36</cbc:TaxableAmount>",
          "<cbc:Percent>20</cbc:Percent>",
          "<cbc:PayableAmount currencyID=\"TRY\">71390.83</cbc:PayableAmount>",
          "<cbc:Quantity unitCode=\"KGM\">39250.243</cbc:Quantity>",
          "<cbc:PriceAmount currencyID=\"TRY\">1.5</cbc:PriceAmount>",
          "<cbc:CustomizationID>urn:agirlik:teklif:1</cbc:CustomizationID>"}) {
        EXPECT_NE(document.find(part), std::string::npos) << part;
    }
    // The description is the example's quote line without its last character, escaped as it must
    // be inside XML.
    EXPECT_NE(document.find("<cbc:Description>" +
                            escapeXml(examples::example("D").quoteLine.substr(
                                0, examples::example("D").quoteLine.size() - 1)) +
                            "</cbc:Description>"),
              std::string::npos);
}

// A line's shown figure another than hesapla's now: the line comes back with the new one and
// the difference named.
TEST(QuoteFile, a_figure_calculated_anew_is_kept_and_the_difference_named)
{
    const std::vector<Calculation> lines{calculation("A"), calculation("B")};
    std::string document = writeQuoteFile(head(), lines);
    // The first replacement changes the value of B's total, the second only the number of decimals
    // in A's cost. Both count as a change. The inputs are left alone, so the lines that come back
    // equal the ones written.
    document = replaced(document, "<cbc:Value>19,637</cbc:Value>", "<cbc:Value>19,640</cbc:Value>");
    document = replaced(document, "<cbc:Value>617,00</cbc:Value>", "<cbc:Value>617,0</cbc:Value>");
    const QuoteFileRead read = readQuoteFile(document);
    ASSERT_FALSE(read.problem.has_value()) << *read.problem;
    EXPECT_EQ(describe(read.quote.lines), describe(lines));
    ASSERT_EQ(read.quote.changes.size(), 2u);
    // Changes come in the order of the lines, although B was altered first. Each holds the line's
    // number counted from 1, the figure's name, the text in the file and the new text.
    EXPECT_EQ(read.quote.changes[0], (FigureChange{1, "Tutarı", "617,0", "617,00"}));
    EXPECT_EQ(read.quote.changes[1], (FigureChange{2, "Toplam", "19,640", "19,637"}));
    EXPECT_EQ(changeMessage(read.quote.changes[1]),
              "2. satırın Toplam değeri teklifte 19,640, yeniden hesapta 19,637; yenisi alındı.");
}

// Other software may write a figure without its groups: the same value is no change.
TEST(QuoteFile, a_figure_shown_otherwise_of_the_same_value_is_no_change)
{
    const std::vector<Calculation> lines{calculation("D")};
    // Here only the group point is gone. The figures are read as numbers, so 39250,243 equals
    // 39.250,243 and the user is not told of a difference that is none.
    const QuoteFileRead read =
        readQuoteFile(replaced(writeQuoteFile(head(), lines), "<cbc:Value>39.250,243</cbc:Value>",
                               "<cbc:Value>39250,243</cbc:Value>"));
    ASSERT_FALSE(read.problem.has_value()) << *read.problem;
    EXPECT_EQ(describe(read.quote.lines), describe(lines));
    EXPECT_TRUE(read.quote.changes.empty());
}

// The second of three lines spoilt: it is named with what the panel says, the others come back.
TEST(QuoteFile, a_line_the_panel_would_refuse_is_named_and_the_others_come_back)
{
    // The text to replace is a whole element in most cases, so that "2" does not match inside
    // "2,5". The message must be the panel's own sentence, or the property's name with the unknown
    // text, after the number of the line.
    struct Case {
        const char* name;
        std::string_view from;
        std::string_view to;
        std::string_view message;
    };
    // Line 2 is example B, the flat bar 50 × 10 of 2,5 m × 2 at 12,5.
    const Case cases[]{
        {"a width that is no number", "<cbc:Value>50</cbc:Value>", "<cbc:Value>5a0</cbc:Value>",
         "2. satır: Lütfen geçerli bir genişlik değeri giriniz!"},
        {"an empty thickness", "<cbc:Value>10</cbc:Value>", "<cbc:Value></cbc:Value>",
         "2. satır: Lütfen kalınlık değerini giriniz!"},
        {"an empty length", "<cbc:Value>2,5</cbc:Value>", "<cbc:Value/>",
         "2. satır: Lütfen miktarı giriniz!"},
        {"a count of two decimal signs", "<cbc:Value>2</cbc:Value>", "<cbc:Value>2,,</cbc:Value>",
         "2. satır: Lütfen geçerli bir adet giriniz!"},
        {"a price that is no number", "<cbc:Value>12,5</cbc:Value>", "<cbc:Value>x</cbc:Value>",
         "2. satır: Lütfen geçerli bir fiyat giriniz!"},
        {"a result too large", "<cbc:Value>2,5</cbc:Value>",
         "<cbc:Value>99999999999999999999</cbc:Value>",
         "2. satır: Sonuç çok büyük, lütfen değerleri kontrol ediniz!"},
        {"a grade the list has not", "<cbc:Value>Demir Alaşımları</cbc:Value>",
         "<cbc:Value>1.9999</cbc:Value>", "2. satır: \"Stok Kodu\" için \"1.9999\" bilinmiyor"},
        {"a shape of a later program", "<cbc:Value>Lama</cbc:Value>", "<cbc:Value>Boru</cbc:Value>",
         "2. satır: \"Şekil\" için \"Boru\" bilinmiyor"},
        {"a unit the list has not", "<cbc:Value>M</cbc:Value>", "<cbc:Value>KM</cbc:Value>",
         "2. satır: \"Birim\" için \"KM\" bilinmiyor"},
        {"no count", "<cbc:ID>count</cbc:ID>", "<cbc:ID>adet</cbc:ID>", "2. satır: \"Adet\" yok"},
        {"no item", "<cac:Item>", "<cac:Itemx>", "2. satır: \"cac:LineItem/cac:Item\" yok"},
    };
    // B stands between two good lines, so the test shows that reading goes on after a refused line
    // and that the line before it is kept.
    const std::vector<Calculation> lines{calculation("A"), calculation("B"), calculation("D")};
    const std::string document = writeQuoteFile(head(), lines);
    // From the second line on.
    const std::size_t second =
        document.find("<cac:QuotationLine>", document.find("<cac:QuotationLine>") + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string spoilt = document;
        // The search starts at the second QuotationLine. From the start of the document, a value
        // that A shares with B would be spoilt in A instead.
        const std::size_t at = spoilt.find(c.from, second);
        ASSERT_NE(at, std::string::npos);
        spoilt.replace(at, c.from.size(), c.to);
        if (std::string_view(c.to) == "<cac:Itemx>")
            spoilt = replaced(spoilt, "</cac:Item>", "</cac:Itemx>", 1);
        const QuoteFileRead read = readQuoteFile(spoilt);
        ASSERT_FALSE(read.problem.has_value()) << *read.problem;
        EXPECT_EQ(describe(read.quote.lines), describe(std::vector{lines[0], lines[2]}));
        ASSERT_EQ(read.quote.refused.size(), 1u);
        // The refused line keeps its number in the file, 2, although the lines that came back now
        // stand side by side.
        EXPECT_EQ(read.quote.refused[0], (RefusedLine{2, std::string(c.message)}));
    }
}

TEST(QuoteFile, a_document_not_ours_or_of_a_later_version_is_refused_whole_with_why)
{
    struct Case {
        const char* name;
        std::string_view from;
        std::string_view to;
        std::string_view message;
    };
    // The version is the number at the end of CustomizationID. A higher one is refused and
    // repeated in the message, even at 123456789012, which does not fit 32 bits. An identifier of
    // another form counts as another program's file, not as a later version. The date has the
    // right pattern but a month 13, so its form alone is not enough.
    const Case cases[]{
        {"a later version", "urn:agirlik:teklif:1", "urn:agirlik:teklif:2",
         "Teklif dosyası programın daha yeni bir sürümüyle yazılmış (biçim sürümü 2); bu sürüm "
         "onu okuyamaz."},
        {"a version far later", "urn:agirlik:teklif:1", "urn:agirlik:teklif:123456789012",
         "Teklif dosyası programın daha yeni bir sürümüyle yazılmış (biçim sürümü 123456789012); "
         "bu sürüm onu okuyamaz."},
        {"another program's quotation", "urn:agirlik:teklif:1", "urn:cen.eu:en16931:2017",
         "Bu dosya bu programın yazdığı bir teklif değil: biçimin adı ve sürümü (CustomizationID) "
         "yok."},
        {"another document of UBL", "schema:xsd:Quotation-2\"", "schema:xsd:Invoice-2\"",
         "Bu dosya bu programın yazdığı bir teklif değil: kök öğesi UBL Quotation değil."},
        {"no number", "<cbc:ID>20270105-101500</cbc:ID>", "",
         "Bu dosya bu programın yazdığı bir teklif değil: teklif numarası (ID) yok."},
        {"a date of no calendar", "2027-01-05", "2027-13-05",
         "Bu dosya bu programın yazdığı bir teklif değil: tarihi (IssueDate) okunamadı."},
    };
    const std::string document = writeQuoteFile(head(), workedExamples());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuoteFileRead read = readQuoteFile(replaced(document, c.from, c.to));
        ASSERT_TRUE(read.problem.has_value());
        EXPECT_EQ(*read.problem, c.message);
        // Refused whole means that no line comes back and none is listed as refused; the caller
        // has the one message to show.
        EXPECT_TRUE(read.quote.lines.empty());
        EXPECT_TRUE(read.quote.refused.empty());
    }
}

TEST(QuoteFile, a_damaged_document_is_refused_whole_naming_the_byte)
{
    const std::string document = writeQuoteFile(head(), workedExamples());
    // XML predefines five entities, among them amp and lt; v is not one of them and is not
    // declared, so the reference cannot be resolved.
    const std::string spoilt = replaced(document, "<cbc:UBLVersionID>2.1", "<cbc:UBLVersionID>&v;");
    // The message counts bytes from 1 and points at the ampersand, while find counts from 0.
    const std::size_t byte = spoilt.find("&v;") + 1;
    const QuoteFileRead read = readQuoteFile(spoilt);
    ASSERT_TRUE(read.problem.has_value());
    EXPECT_EQ(*read.problem, "Teklif dosyası bozuk: bilinmeyen bir varlık ya da karakter "
                             "başvurusu (" +
                                 std::to_string(byte) + ". bayt).");
    EXPECT_TRUE(read.quote.lines.empty());
}

TEST(QuoteFile, terms_that_cannot_be_printed_are_named_and_the_lines_still_come_back)
{
    struct Case {
        const char* name;
        std::string_view from;
        std::string_view to;
        std::string_view message;
    };
    // Each message names the term and the text that was not understood. GBP is a real currency
    // code, but not one of the program's list. In the last case the number 1 stays and the unit
    // alone becomes MON; taking it as one day would shorten the validity unnoticed.
    const Case cases[]{
        {"a currency of no list", "<cbc:PricingCurrencyCode>TRY", "<cbc:PricingCurrencyCode>GBP",
         "Teklifin koşulları okunamadı: \"para birimi\" için \"GBP\" bilinmiyor"},
        {"a rate of no number", "<cbc:Percent>20", "<cbc:Percent>yirmi",
         "Teklifin koşulları okunamadı: \"KDV oranı\" için \"yirmi\" bilinmiyor"},
        {"a validity in months", "unitCode=\"DAY\">1", "unitCode=\"MON\">1",
         "Teklifin koşulları okunamadı: \"geçerlilik süresi\" için \"MON\" bilinmiyor"},
    };
    const std::vector<Calculation> lines = workedExamples();
    const std::string document = writeQuoteFile(head(), lines);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuoteFileRead read = readQuoteFile(replaced(document, c.from, c.to));
        // Bad terms do not make the document unreadable: problem stays empty, and the lines come
        // back complete beside termsProblem.
        ASSERT_FALSE(read.problem.has_value()) << *read.problem;
        EXPECT_EQ(read.termsProblem.value_or(""), c.message);
        EXPECT_EQ(describe(read.quote.lines), describe(lines));
    }
    // A validity past the offer's own limit is named by readOfferTerms' own words.
    const QuoteFileRead read =
        readQuoteFile(replaced(document, "unitCode=\"DAY\">1<", "unitCode=\"DAY\">900<"));
    ASSERT_TRUE(read.termsProblem.has_value());
    // The expected words come from readOfferTerms itself, so a new wording of the limit of 365
    // days does not break this test, while a second wording inside the file's reader would.
    const auto own = readOfferTerms({.validityDays = "900"});
    ASSERT_TRUE(std::holds_alternative<OfferTermProblem>(own));
    EXPECT_EQ(*read.termsProblem,
              "Teklifin koşulları okunamadı: " + std::string(std::get<OfferTermProblem>(own).text));
}

// The document cut short at every length: refused with a message, or, cut only in the blanks
// after its end, read whole. Never a crash or a part of it taken for the whole.
TEST(QuoteFile, a_document_cut_short_at_every_length_is_refused_cleanly)
{
    const std::vector<Calculation> lines = workedExamples();
    // The customer and the note put escapes and Turkish letters into the text. The cuts are made
    // by bytes, so some fall inside an escape and some inside a letter of two bytes.
    const std::string document =
        writeQuoteFile(head({.customer = "Ali & Veli <Ltd>", .note = "Şartlar: peşin."}), lines);
    // One past the last character of the closing root tag. A cut exactly here leaves a complete
    // document, so it belongs to the lengths that must be read whole.
    const std::size_t end =
        document.rfind("</Quotation>") + std::string_view("</Quotation>").size();
    // Length 0, the empty document, is included and must be refused as damaged like the others.
    // Each length is read from its start again, so the time grows with the square of the
    // document's size; a longer example would slow this test quickly.
    for (std::size_t length = 0; length < document.size(); ++length) {
        const QuoteFileRead read = readQuoteFile(std::string_view(document).substr(0, length));
        if (length < end) {
            ASSERT_TRUE(read.problem.has_value()) << length;
            // The beginning of the message is enough here, since the reason and the byte differ
            // with the place of the cut.
            ASSERT_TRUE(read.problem->starts_with("Teklif dosyası bozuk: ")) << *read.problem;
            ASSERT_TRUE(read.quote.lines.empty());
        } else {
            ASSERT_FALSE(read.problem.has_value()) << length;
            ASSERT_EQ(describe(read.quote.lines), describe(lines));
        }
    }
}

TEST(QuoteFile, more_lines_than_the_limit_are_refused_whole)
{
    // One line more than the limit, 10001 copies of A. writeQuoteFile still writes them all, so
    // the refusal comes from the reader.
    const std::vector<Calculation> lines(kMaxReopenedLines + 1, calculation("A"));
    const QuoteFileRead read = readQuoteFile(writeQuoteFile(head(), lines));
    ASSERT_TRUE(read.problem.has_value());
    // The message names the limit in digits, so a new kMaxReopenedLines has to be followed here.
    // The lines are not cut down to the first 10000, which would give back a part of the quote as
    // if it were the whole.
    EXPECT_EQ(*read.problem, "Teklifte 10000 satırdan fazlası var.");
}

} // namespace
} // namespace agirlik
