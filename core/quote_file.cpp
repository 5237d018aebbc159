/*
 * Writes an offer as a UBL Quotation document and reads such a document back. writeQuoteFile puts
 * down the head, terms, totals and lines; a line carries standard amounts in plain form and, as
 * item properties, the panel's texts as they were. readQuoteFile checks the document, then takes
 * the terms and rebuilds the lines from those properties, not from the amounts. A fault in the
 * document as a whole refuses it, while one in the terms or a line is recorded and reading goes
 * on. Both directions use the same namespaces, currency table and property names.
 */
#include "quote_file.h"

#include "catalogues.h"
#include "decimal.h"
#include "quote_file_words.h"
#include "shapes.h"
#include "xml.h"

#include <array>
#include <initializer_list>
#include <map>

namespace agirlik {
namespace {

namespace words = reopen_words;
using words::PropertyName;

// The reader matches elements by these namespaces, not by the cac and cbc prefixes, so a file with
// other prefixes reads the same.
constexpr std::string_view kQuotationSpace =
    "urn:oasis:names:specification:ubl:schema:xsd:Quotation-2";
constexpr std::string_view kAggregateSpace =
    "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2";
constexpr std::string_view kBasicSpace =
    "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2";

// The currencies by their ISO 4217 codes, which UBL's currencyID takes.
constexpr std::array<std::pair<Currency, std::string_view>, 3> kCurrencyCodes{{
    {Currency::TL, "TRY"},
    {Currency::USD, "USD"},
    {Currency::EUR, "EUR"},
}};

// A currency missing from the table gets the first entry's code, TRY. readTerms looks codes up in
// the same table, so an entry added there is both written and read.
std::string_view currencyCode(Currency currency)
{
    for (const auto& [c, code] : kCurrencyCodes)
        if (c == currency)
            return code;
    return kCurrencyCodes[0].second;
}

// UN/ECE Recommendation 20 units: kilograms, days.
constexpr std::string_view kKilogramCode = "KGM";
// readTerms also requires this code on the validity it reads.
constexpr std::string_view kDayCode = "DAY";
// KDV in the tax type codes of Turkey's e-documents.
constexpr std::string_view kKdvName = "KDV";
constexpr std::string_view kKdvTypeCode = "0015";

// Pads with zeros on the left: 5 at width 2 gives "05". A longer number is kept whole.
std::string digits(int value, std::size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// Writes an indented document, an element at a time.
class Writer {
public:
    // Each open needs a close with the same tag, innermost first: only the depth is tracked, not
    // the names. The attributes go in as they stand, so they must start with a blank, as
    // attribute() makes them.
    void open(std::string_view tag, std::string_view attributes = {})
    {
        indent();
        m_out.append("<").append(tag).append(attributes).append(">\n");
        ++m_depth;
    }
    void close(std::string_view tag)
    {
        // Lowered before the indent, so that the end tag lines up with its start tag. The depth is
        // unsigned and must not go below zero.
        --m_depth;
        indent();
        m_out.append("</").append(tag).append(">\n");
    }
    // The tags and the text share a line, because a line break or an indent between them would
    // become part of the text when it is read back. The text is escaped here, so callers pass it
    // plain.
    void leaf(std::string_view tag, std::string_view text, std::string_view attributes = {})
    {
        indent();
        m_out.append("<").append(tag).append(attributes).append(">");
        m_out.append(escapeXml(text));
        m_out.append("</").append(tag).append(">\n");
    }
    // Neither indents nor escapes; meant for markup that is already complete, such as the XML
    // declaration.
    void raw(std::string_view text) { m_out.append(text); }
    // Moves the document out, so it is the last call on a writer.
    std::string take() { return std::move(m_out); }

private:
    void indent() { m_out.append(2 * m_depth, ' '); }
    std::string m_out;
    std::size_t m_depth = 0;
};

// The value is not escaped, so it must hold no quote, ampersand or angle bracket; the callers pass
// only the namespaces and codes defined above.
std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + std::string(value) + "\"";
}

// The name a position stands for, which positionOf turns back into a position when reading. With
// names in the file, reordering a list does not change what an existing file means.
template <std::size_t N>
std::string_view entry(const std::array<std::string_view, N>& list, std::int16_t position)
{
    return position >= 0 && static_cast<std::size_t>(position) < N
               ? list[static_cast<std::size_t>(position)]
               : std::string_view{};
}

// A figure as written in a panel's or a result's text, in the plain form an amount takes.
std::string plainOf(std::string_view text, const NumberFormat& format)
{
    // XML decimals take a point and no grouping, so 58.875,36 in a format with a decimal comma
    // becomes 58875.36.
    const std::optional<Decimal> value = Decimal::read(text, format);
    return value ? value->plain() : std::string("0");
}

// The reader finds a property by its ID and ignores the written Name, so it is the ID that must
// not change while files are to be read back.
void writeProperty(Writer& w, const PropertyName& property, std::string_view value)
{
    w.open("cac:AdditionalItemProperty");
    w.leaf("cbc:ID", property.id);
    w.leaf("cbc:Name", property.name);
    w.leaf("cbc:Value", value);
    w.close("cac:AdditionalItemProperty");
}

// `number` counts from 1. `money` is the ready currencyID attribute, the same for the amounts of
// the whole document.
void writeLine(Writer& w, std::size_t number, const Calculation& line, std::string_view money,
               const NumberFormat& format)
{
    const PanelTexts& in = line.texts;
    const PanelResults& out = line.results;
    const ShapeRow& row = shapeRow(line.shape);
    const std::string id = std::to_string(number);
    w.open("cac:QuotationLine");
    w.leaf("cbc:ID", id);
    w.open("cac:LineItem");
    w.leaf("cbc:ID", id);
    // The quantity is the line's total weight, not its number of pieces, so that it has the same
    // unit as the price per kilogram below. The pieces are in the count property.
    w.leaf("cbc:Quantity", plainOf(out.total, format), attribute("unitCode", kKilogramCode));
    // Without a cost both the amount and the price are left out; a zero would read as free of
    // charge.
    if (out.cost) {
        w.leaf("cbc:LineExtensionAmount", plainOf(*out.cost, format), money);
        w.open("cac:Price");
        w.leaf("cbc:PriceAmount", plainOf(priceAsRead(in.price, format), format), money);
        w.leaf("cbc:BaseQuantity", "1", attribute("unitCode", kKilogramCode));
        w.close("cac:Price");
    }
    w.open("cac:Item");
    // A quote of one calculation has no grand total line, so removing its last line end leaves a
    // single line.
    std::string description = makeQuote(std::span(&line, 1), format).text;
    if (!description.empty() && description.back() == '\n')
        description.pop_back();
    w.leaf("cbc:Description", description);
    const QuoteLineView view = quoteLineView(line, format);
    w.leaf("cbc:Name", view.shapeAndSize + (view.grade.empty() ? "" : ", " + view.grade));
    // From here on the texts go in exactly as the panel held them, in the user's number format,
    // since readLine puts them back into a panel. Whatever readLine needs must be written for
    // every line, empty or not.
    writeProperty(w, words::kPropertyShape, row.quoteName);
    writeProperty(w, words::kPropertySize, in.size);
    if (row.hasThickness())
        writeProperty(w, words::kPropertyThickness, in.thickness);
    writeProperty(w, words::kPropertyGrade, entry(kMaterials, in.material));
    writeProperty(w, words::kPropertyLength, in.length);
    writeProperty(w, words::kPropertyUnit, entry(kUnits, in.unit));
    writeProperty(w, words::kPropertyCount, in.count);
    writeProperty(w, words::kPropertyBlade, entry(kBlades, in.blade));
    // Written whenever the text is not empty, even without a cost, so that a price which gave no
    // cost is not lost on reopening. readLine accepts a line without it.
    if (!in.price.empty())
        writeProperty(w, words::kPropertyPrice, in.price);
    writeProperty(w, words::kPropertyWeight, out.weight);
    writeProperty(w, words::kPropertyWaste, out.waste);
    writeProperty(w, words::kPropertyTotal, out.total);
    if (out.cost)
        writeProperty(w, words::kPropertyCost, *out.cost);
    w.close("cac:Item");
    w.close("cac:LineItem");
    w.close("cac:QuotationLine");
}

// The money of the priced lines: their costs summed as shown, the KDV on it rounded as a cost
// is, and their sum; for a quote whose every line has a price, the offer's own totals.
struct Money {
    Decimal subtotal;
    Decimal kdv;
};
Money moneyOf(std::span<const Calculation> lines, int rateHundredths, const NumberFormat& format)
{
    // Zero at two decimals, the scale of a cost, for a quote with no priced line.
    Money money{Decimal::units(0, 2), Decimal::units(0, 2)};
    // A line without a cost adds nothing, so with some lines unpriced this is a partial sum, where
    // the printed offer shows no money totals.
    for (const Calculation& line : lines)
        if (line.results.cost)
            if (const std::optional<Decimal> cost =
                    Decimal::readShown(*line.results.cost, 2, format))
                money.subtotal += *cost;
    // percentOf works on text, so the subtotal goes out in the user's format and the result is
    // read back by it. 59.492,36 at a rate of 2000 is 11.898,472, which rounds to 11.898,47.
    if (const std::optional<std::string> kdv =
            percentOf(money.subtotal.text(format), rateHundredths, format))
        if (const std::optional<Decimal> value = Decimal::readShown(*kdv, 2, format))
            money.kdv = *value;
    return money;
}

} // namespace

// UBL's schema fixes the order of the elements, so a new one belongs at its place in that
// sequence, not at the end. The lines are written in the order given.
std::string writeQuoteFile(const QuoteFileHead& head, std::span<const Calculation> lines,
                           const NumberFormat& format)
{
    const OfferTerms& terms = head.terms;
    const std::string money = attribute("currencyID", currencyCode(terms.currency));
    const LocalTime& t = head.dated;
    Writer w;
    w.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    w.open("Quotation", attribute("xmlns", kQuotationSpace) +
                            attribute("xmlns:cac", kAggregateSpace) +
                            attribute("xmlns:cbc", kBasicSpace));
    w.leaf("cbc:UBLVersionID", "2.1");
    // The format's name and its version form one text. readQuoteFile cuts the name off by its
    // length and takes the rest as the version, so nothing may follow the digits.
    w.leaf("cbc:CustomizationID",
           std::string(kQuoteFileFormat) + std::to_string(kQuoteFileVersion));
    w.leaf("cbc:ID", head.number);
    w.leaf("cbc:IssueDate", digits(t.year, 4) + '-' + digits(t.month, 2) + '-' + digits(t.day, 2));
    w.leaf("cbc:IssueTime",
           digits(t.hour, 2) + ':' + digits(t.minute, 2) + ':' + digits(t.second, 2));
    if (!terms.note.empty())
        w.leaf("cbc:Note", terms.note);
    w.leaf("cbc:PricingCurrencyCode", currencyCode(terms.currency));
    w.leaf("cbc:LineCountNumeric", std::to_string(lines.size()));
    w.open("cac:ValidityPeriod");
    w.leaf("cbc:DurationMeasure", std::to_string(terms.validityDays),
           attribute("unitCode", kDayCode));
    w.close("cac:ValidityPeriod");
    // An empty name gives an empty element. The seller's is written either way, the buyer's only
    // when there is a customer.
    const auto party = [&w](std::string_view tag, std::string_view name) {
        w.open(tag);
        if (!name.empty()) {
            w.open("cac:Party");
            w.open("cac:PartyName");
            w.leaf("cbc:Name", name);
            w.close("cac:PartyName");
            w.close("cac:Party");
        }
        w.close(tag);
    };
    party("cac:SellerSupplierParty", head.seller);
    if (!terms.customer.empty())
        party("cac:BuyerCustomerParty", terms.customer);

    const Money m = moneyOf(lines, terms.kdvRateHundredths, format);
    // Placing the point turns hundredths into a percent: 2000 is 20.00, trimmed to 20, and 850
    // becomes 8.5.
    const std::string rate =
        Decimal::units(static_cast<std::uint64_t>(terms.kdvRateHundredths), 2).trimmed().plain();
    w.open("cac:TaxTotal");
    w.leaf("cbc:TaxAmount", m.kdv.plain(), money);
    w.open("cac:TaxSubtotal");
    w.leaf("cbc:TaxableAmount", m.subtotal.plain(), money);
    w.leaf("cbc:TaxAmount", m.kdv.plain(), money);
    // readTerms takes the rate from this element, directly under the subtotal, not from its repeat
    // in the tax category.
    w.leaf("cbc:Percent", rate);
    w.open("cac:TaxCategory");
    w.leaf("cbc:Percent", rate);
    w.open("cac:TaxScheme");
    w.leaf("cbc:Name", kKdvName);
    w.leaf("cbc:TaxTypeCode", kKdvTypeCode);
    w.close("cac:TaxScheme");
    w.close("cac:TaxCategory");
    w.close("cac:TaxSubtotal");
    w.close("cac:TaxTotal");
    // Added from the two rounded figures, so that the written amounts agree to the last digit:
    // 59492.36 + 11898.47 = 71390.83.
    const std::string grand = (m.subtotal + m.kdv).plain();
    w.open("cac:QuotedMonetaryTotal");
    w.leaf("cbc:LineExtensionAmount", m.subtotal.plain(), money);
    w.leaf("cbc:TaxExclusiveAmount", m.subtotal.plain(), money);
    w.leaf("cbc:TaxInclusiveAmount", grand, money);
    w.leaf("cbc:PayableAmount", grand, money);
    w.close("cac:QuotedMonetaryTotal");
    for (std::size_t i = 0; i < lines.size(); ++i)
        writeLine(w, i + 1, lines[i], money, format);
    w.close("Quotation");
    return w.take();
}

namespace {

// Goes down one child per step and returns null at the first step that is missing, so a caller
// tests only the end. The result points into the tree and is valid as long as the tree is.
const XmlElement* path(const XmlElement& from,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> steps)
{
    const XmlElement* at = &from;
    for (const auto& [space, name] : steps) {
        at = at->child(space, name);
        if (!at)
            return nullptr;
    }
    return at;
}

const XmlElement* basic(const XmlElement& from, std::string_view name)
{
    return from.child(kBasicSpace, name);
}

// An empty text is not digits, so after a true result the text has a first character.
bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!isDigit(c))
            return false;
    return true;
}

// Expects a short text that has passed allDigits; it checks neither the characters nor the range
// of int. The callers keep it to four digits.
int number(std::string_view text)
{
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

// "2027-01-05" and "10:15:00" (a zone or fraction after it is ignored).
std::optional<LocalTime> readDated(const XmlElement& root)
{
    const XmlElement* date = basic(root, "IssueDate");
    if (!date)
        return std::nullopt;
    const std::string_view d = date->text;
    // The length is tested first, so that the fixed positions read after it exist.
    if (d.size() != 10 || d[4] != '-' || d[7] != '-' || !allDigits(d.substr(0, 4)) ||
        !allDigits(d.substr(5, 2)) || !allDigits(d.substr(8, 2)))
        return std::nullopt;
    LocalTime t{.year = number(d.substr(0, 4)),
                .month = number(d.substr(5, 2)),
                .day = number(d.substr(8, 2))};
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31)
        return std::nullopt;
    // Without a time the moment stays at midnight, LocalTime's default. A time that is present but
    // malformed refuses the whole moment, not just the time.
    if (const XmlElement* time = basic(root, "IssueTime")) {
        const std::string_view s = time->text;
        if (s.size() < 8 || s[2] != ':' || s[5] != ':' || !allDigits(s.substr(0, 2)) ||
            !allDigits(s.substr(3, 2)) || !allDigits(s.substr(6, 2)))
            return std::nullopt;
        t.hour = number(s.substr(0, 2));
        t.minute = number(s.substr(3, 2));
        t.second = number(s.substr(6, 2));
        // Second 60 passes, as a leap second is written.
        if (t.hour > 23 || t.minute > 59 || t.second > 60)
            return std::nullopt;
    }
    return t;
}

// The inverse of entry(). The match is exact, including case and blanks.
template <std::size_t N>
std::optional<std::int16_t> positionOf(const std::array<std::string_view, N>& list,
                                       std::string_view value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (list[i] == value)
            return static_cast<std::int16_t>(i);
    return std::nullopt;
}

// Each way through ends in one refuseLine or one takeLine, so no line of the file is dropped
// without a word. A refusal ends only this line; readQuoteFile goes on to the next.
void readLine(ReopenedQuote& quote, std::size_t line, const XmlElement& element,
              const NumberFormat& format)
{
    const XmlElement* item =
        path(element, {{kAggregateSpace, "LineItem"}, {kAggregateSpace, "Item"}});
    if (!item) {
        refuseLine(quote, line, fillIn(words::kLineMissing, {{"name", "cac:LineItem/cac:Item"}}));
        return;
    }
    // Views into the parsed document, which readQuoteFile holds until it returns.
    std::map<std::string_view, std::string_view> values;
    for (const XmlElement& property : item->children) {
        if (property.space != kAggregateSpace || property.name != "AdditionalItemProperty")
            continue;
        const XmlElement* id = basic(property, "ID");
        const XmlElement* value = basic(property, "Value");
        // emplace keeps the first of two properties with the same ID. A property without a Value
        // counts as present but empty, so it is not reported as missing.
        if (id)
            values.emplace(id->text, value ? std::string_view(value->text) : std::string_view());
    }
    const auto find = [&values](const PropertyName& p) -> std::optional<std::string_view> {
        const auto found = values.find(p.id);
        if (found == values.end())
            return std::nullopt;
        return found->second;
    };
    // The first name needed and not found. The order of the need() calls therefore decides which
    // property the message names when several are absent.
    std::optional<std::string_view> missing;
    const auto need = [&](const PropertyName& p) -> std::string_view {
        const std::optional<std::string_view> v = find(p);
        if (!v && !missing)
            missing = p.name;
        return v.value_or(std::string_view());
    };
    const std::string_view shapeName = need(words::kPropertyShape);
    const std::string_view grade = need(words::kPropertyGrade);
    const std::string_view unit = need(words::kPropertyUnit);
    const std::string_view blade = need(words::kPropertyBlade);
    PanelTexts texts;
    texts.size = std::string(need(words::kPropertySize));
    texts.length = std::string(need(words::kPropertyLength));
    texts.count = std::string(need(words::kPropertyCount));
    // Looked up without need(), because writeLine leaves out an empty price.
    texts.price = std::string(find(words::kPropertyPrice).value_or(""));
    // Tested before the lookups below; otherwise an absent grade would be reported as an unknown
    // value instead of a missing one.
    if (missing) {
        refuseLine(quote, line, fillIn(words::kLineMissing, {{"name", *missing}}));
        return;
    }
    const ShapeRow* row = nullptr;
    for (const ShapeRow& r : kShapeRows)
        if (r.quoteName == shapeName)
            row = &r;
    const auto unknown = [&](const PropertyName& p, std::string_view value) {
        refuseLine(quote, line, fillIn(words::kLineUnknown, {{"name", p.name}, {"value", value}}));
    };
    if (!row)
        return unknown(words::kPropertyShape, shapeName);
    const auto material = positionOf(kMaterials, grade);
    if (!material)
        return unknown(words::kPropertyGrade, grade);
    const auto unitPosition = positionOf(kUnits, unit);
    if (!unitPosition)
        return unknown(words::kPropertyUnit, unit);
    const auto bladePosition = positionOf(kBlades, blade);
    if (!bladePosition)
        return unknown(words::kPropertyBlade, blade);
    // Asked for only now, since the shape must be known to tell whether the line has a thickness.
    // Nothing was missing up to here, so the message can only name the thickness.
    if (row->hasThickness()) {
        texts.thickness = std::string(need(words::kPropertyThickness));
        if (missing)
            return refuseLine(quote, line, fillIn(words::kLineMissing, {{"name", *missing}}));
    }
    texts.material = *material;
    texts.unit = *unitPosition;
    texts.blade = *bladePosition;
    // The results as the file shows them, handed on beside the inputs. An absent figure becomes an
    // empty text and does not refuse the line; an absent cost stays none, which is not the same as
    // an empty one.
    PanelResults shown;
    shown.weight = std::string(find(words::kPropertyWeight).value_or(""));
    shown.waste = std::string(find(words::kPropertyWaste).value_or(""));
    shown.total = std::string(find(words::kPropertyTotal).value_or(""));
    if (const auto cost = find(words::kPropertyCost))
        shown.cost = std::string(*cost);
    takeLine(quote, line, row->shape, texts, shown, format);
}

// The terms as texts the offer's fields take; what cannot be read is said in `problem`.
OfferTermTexts readTerms(const XmlElement& root, std::optional<std::string>& problem,
                         const NumberFormat& format)
{
    // Starts from a new offer's defaults, so a term the file lacks keeps its default: one day, KDV
    // 20, TL.
    OfferTermTexts terms;
    // Keeps the first problem and ignores later ones. Reading continues after it, so the terms
    // that could be read are still returned.
    const auto refuse = [&problem](std::string_view name, std::string_view value) {
        if (!problem)
            problem =
                fillIn(words::kFileTerms,
                       {{"what", fillIn(words::kLineUnknown, {{"name", name}, {"value", value}})}});
    };
    if (const XmlElement* name = path(root, {{kAggregateSpace, "BuyerCustomerParty"},
                                             {kAggregateSpace, "Party"},
                                             {kAggregateSpace, "PartyName"},
                                             {kBasicSpace, "Name"}}))
        terms.customer = name->text;
    // Several notes become one, joined by line ends; writeQuoteFile itself writes at most one.
    for (const XmlElement& note : root.children)
        if (note.space == kBasicSpace && note.name == "Note")
            terms.note += (terms.note.empty() ? "" : "\n") + note.text;
    if (const XmlElement* code = basic(root, "PricingCurrencyCode")) {
        bool known = false;
        for (const auto& [currency, iso] : kCurrencyCodes)
            if (code->text == iso) {
                terms.currency = currency;
                known = true;
            }
        // An unknown code leaves the currency at its default, with the problem telling why.
        if (!known)
            refuse(words::kTermCurrency, code->text);
    }
    if (const XmlElement* days =
            path(root, {{kAggregateSpace, "ValidityPeriod"}, {kBasicSpace, "DurationMeasure"}})) {
        const std::string* unit = days->attribute("unitCode");
        // The number counts days only under the day code: 2 with another unit could mean weeks.
        // The text is taken all the same, beside the problem.
        if (!unit || *unit != kDayCode)
            refuse(words::kTermValidity, unit ? *unit : std::string_view());
        terms.validityDays = days->text;
    }
    if (const XmlElement* percent = path(root, {{kAggregateSpace, "TaxTotal"},
                                                {kAggregateSpace, "TaxSubtotal"},
                                                {kBasicSpace, "Percent"}})) {
        // The file holds the plain form. text(format) rewrites it as the user would type it, "8.5"
        // as "8,5" with a decimal comma, because readOfferTerms reads it by that same format.
        const std::optional<Decimal> rate = Decimal::readPlain(percent->text);
        if (rate && !rate->isNegative())
            terms.kdvRate = rate->text(format);
        else
            refuse(words::kTermKdv, percent->text);
    }
    // Puts the file's terms through the same reading as typed ones, so the limits of the offer's
    // fields hold here too. It is skipped when a problem is already known, which would otherwise
    // be replaced.
    if (!problem) {
        const auto read = readOfferTerms(terms, format);
        if (const OfferTermProblem* p = std::get_if<OfferTermProblem>(&read))
            problem = fillIn(words::kFileTerms, {{"what", p->text}});
    }
    return terms;
}

// Sets only the problem; the other members keep their defaults.
QuoteFileRead refused(std::string text)
{
    QuoteFileRead read;
    read.problem = std::move(text);
    return read;
}

} // namespace

QuoteFileRead readQuoteFile(std::string_view document, const NumberFormat& format)
{
    std::variant<XmlElement, XmlError> parsed = readXml(document);
    // The parser's offset counts from 0, the message's byte from 1.
    if (const XmlError* error = std::get_if<XmlError>(&parsed))
        return refused(fillIn(words::kFileDamaged, {{"what", error->what},
                                                    {"byte", std::to_string(error->offset + 1)}}));
    const XmlElement& root = std::get<XmlElement>(parsed);
    const auto notOurs = [](std::string_view what) {
        return refused(fillIn(words::kFileNotAQuote, {{"what", what}}));
    };
    if (root.space != kQuotationSpace || root.name != "Quotation")
        return notOurs(words::kNoQuotation);
    const XmlElement* customization = basic(root, "CustomizationID");
    if (!customization || !customization->text.starts_with(kQuoteFileFormat))
        return notOurs(words::kNoCustomization);
    const std::string_view version =
        std::string_view(customization->text).substr(kQuoteFileFormat.size());
    // allDigits has ruled out an empty version, so front() has a character to read. A leading zero
    // is refused because std::to_string, which writes the version, gives none.
    if (!allDigits(version) || version.front() == '0')
        return notOurs(words::kNoCustomization);
    // The length is tested first, so number() gets at most four digits and cannot overflow. A
    // later version has its own message, apart from a file that is no quote; an earlier one is
    // read.
    if (version.size() > 4 || number(version) > kQuoteFileVersion)
        return refused(fillIn(words::kFileLaterVersion, {{"version", version}}));
    const XmlElement* id = basic(root, "ID");
    if (!id || id->text.empty())
        return notOurs(words::kNoNumber);
    const std::optional<LocalTime> dated = readDated(root);
    if (!dated)
        return notOurs(words::kNoDate);

    // Counted before any line is read, so a file over the limit is refused whole instead of being
    // cut off at it.
    std::size_t lines = 0;
    for (const XmlElement& child : root.children)
        if (child.space == kAggregateSpace && child.name == "QuotationLine")
            ++lines;
    if (lines > kMaxReopenedLines)
        return refused(
            fillIn(words::kFileTooManyLines, {{"count", std::to_string(kMaxReopenedLines)}}));

    QuoteFileRead read;
    read.number = id->text;
    read.dated = *dated;
    // A problem here goes into termsProblem and does not stop the lines from being read.
    read.terms = readTerms(root, read.termsProblem, format);
    // Lines are numbered from 1 by their place in the file, whatever ID they carry. A refused line
    // uses up its number, so messages about later lines still point at the right one.
    std::size_t line = 0;
    for (const XmlElement& child : root.children)
        if (child.space == kAggregateSpace && child.name == "QuotationLine")
            readLine(read.quote, ++line, child, format);
    return read;
}

} // namespace agirlik
