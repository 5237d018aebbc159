#include "quote_text_reader.h"

#include "catalogues.h"
#include "quote_file_words.h"
#include "shapes.h"
#include "words.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace agirlik {
namespace {

namespace words = reopen_words;

// The words of a quote's line, as makeQuote writes them.
constexpr std::string_view kTimes = " × ";
constexpr std::string_view kSizesEnd = " mm, ";
constexpr std::string_view kBladeStart = ", testere ";
constexpr std::string_view kCountSuffix = " adet";
constexpr std::string_view kGrandTotalPrefix = "Genel toplam: ";
constexpr std::string_view kPriceOpen = " (kg fiyatı ";

// A line of the text as pasted, and where it began (from 1).
struct TextLine {
    std::string text;
    std::size_t number = 0;
};

bool isShapeStart(std::string_view line)
{
    for (const ShapeRow& row : kShapeRows)
        if (line.starts_with(row.quoteName) && line.substr(row.quoteName.size()).starts_with(' '))
            return true;
    return false;
}

bool startsLine(std::string_view line)
{
    return isShapeStart(line) || line.starts_with(kGrandTotalPrefix);
}

// The text's lines, unwrapped; the number of a line without a quote's beginning when it has
// no line before it to continue.
std::variant<std::vector<TextLine>, std::size_t> linesOf(std::string_view text)
{
    std::vector<TextLine> lines;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trimBlanks(line);
        while (line.starts_with('>'))
            line = trimBlanks(line.substr(1));
        if (line.empty())
            continue;
        if (startsLine(line)) {
            // Enough to tell a quote of too many lines, its grand total besides.
            if (lines.size() == kMaxReopenedLines + 2)
                break;
            lines.push_back({std::string(line), number});
        } else if (!lines.empty()) {
            lines.back().text.append(" ").append(line);
        } else {
            return number;
        }
    }
    return lines;
}

// Cuts `text` at the first `separator`: what stands before it is given, the rest kept.
std::optional<std::string_view> cut(std::string_view& text, std::string_view separator)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view before = text.substr(0, at);
    text.remove_prefix(at + separator.size());
    return before;
}

bool takePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// A figure as the quote writes one: a non-empty text without blanks (spaces, tabs), which a
// quote trims from the texts it writes.
bool isFigure(std::string_view text)
{
    return !text.empty() && std::none_of(text.begin(), text.end(), isBlank);
}

// "Miktarı 0,617 kg, Firesi 0,001 kg, Toplam 0,617 kg" and ", Tutarı 617,00 (kg fiyatı 1000)",
// the price given where the cost is.
std::optional<PanelResults> readResults(std::string_view text, std::string& price,
                                        const NumberFormat& format)
{
    const std::string kilograms = " " + std::string(kKilogramWordInText);
    PanelResults results;
    std::string* figures[3] = {&results.weight, &results.waste, &results.total};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0 && !takePrefix(text, ", "))
            return std::nullopt;
        if (!takePrefix(text, kResultNames[i]) || !takePrefix(text, " "))
            return std::nullopt;
        const std::optional<std::string_view> figure = cut(text, kilograms);
        if (!figure || !isFigure(*figure))
            return std::nullopt;
        *figures[i] = std::string(*figure);
    }
    if (text.empty())
        return results;
    if (!takePrefix(text, ", ") || !takePrefix(text, kResultNames[3]) || !takePrefix(text, " "))
        return std::nullopt;
    const std::optional<std::string_view> cost = cut(text, kPriceOpen);
    if (!cost || !isFigure(*cost) || !text.ends_with(')'))
        return std::nullopt;
    text.remove_suffix(1);
    if (!isFigure(text))
        return std::nullopt;
    results.cost = std::string(*cost);
    // As the calculation read it, which is how a quote writes it: a point is a decimal sign.
    price = priceAsRead(text, format);
    return results;
}

struct ReadLine {
    Shape shape = Shape::Round;
    PanelTexts texts;
    PanelResults shown;
};

// "Lama 50 × 10 mm, Demir Alaşımları, 2,5 m × 2 adet, testere 27 x 0.9 mm: Miktarı ...".
std::optional<ReadLine> readLine(std::string_view text, const NumberFormat& format)
{
    ReadLine read;
    std::optional<std::string_view> bar = cut(text, ": ");
    if (!bar)
        return std::nullopt;
    std::optional<PanelResults> shown = readResults(text, read.texts.price, format);
    if (!shown)
        return std::nullopt;
    read.shown = std::move(*shown);

    std::string_view rest = *bar;
    const ShapeRow* row = nullptr;
    for (const ShapeRow& r : kShapeRows)
        if (rest.starts_with(r.quoteName) && rest.substr(r.quoteName.size()).starts_with(' '))
            row = &r;
    if (!row)
        return std::nullopt;
    rest.remove_prefix(row->quoteName.size() + 1);
    read.shape = row->shape;
    // The figures may end in a decimal sign ("10," as typed), so the words around them are
    // what the line is cut at: " mm, ", the grade's name, ", testere ".
    std::optional<std::string_view> sizes = cut(rest, kSizesEnd);
    if (!sizes)
        return std::nullopt;
    if (row->hasThickness()) {
        const std::optional<std::string_view> width = cut(*sizes, kTimes);
        if (!width || !isFigure(*width) || !isFigure(*sizes))
            return std::nullopt;
        read.texts.size = std::string(*width);
        read.texts.thickness = std::string(*sizes);
    } else {
        if (!isFigure(*sizes))
            return std::nullopt;
        read.texts.size = std::string(*sizes);
    }

    bool gradeFound = false;
    for (std::size_t i = 0; i < kMaterials.size() && !gradeFound; ++i)
        if (rest.starts_with(kMaterials[i]) &&
            rest.substr(kMaterials[i].size()).starts_with(", ")) {
            read.texts.material = static_cast<MaterialIndex>(i);
            rest.remove_prefix(kMaterials[i].size() + 2);
            gradeFound = true;
        }
    if (!gradeFound)
        return std::nullopt;

    // "2,5 m × 2 adet, testere 27 x 0.9 mm", or "2 boy".
    std::string_view lengthAndCount = rest;
    std::string_view blade;
    if (const std::size_t at = rest.find(kBladeStart); at != std::string_view::npos) {
        lengthAndCount = rest.substr(0, at);
        blade = rest.substr(at + kBladeStart.size());
    }
    const std::optional<std::string_view> length = cut(lengthAndCount, " ");
    if (!length || !isFigure(*length))
        return std::nullopt;
    read.texts.length = std::string(*length);
    std::string_view unit = lengthAndCount;
    std::string_view count;
    if (const std::size_t at = lengthAndCount.find(kTimes); at != std::string_view::npos) {
        unit = lengthAndCount.substr(0, at);
        count = lengthAndCount.substr(at + kTimes.size());
        if (!count.ends_with(kCountSuffix))
            return std::nullopt;
        count.remove_suffix(kCountSuffix.size());
        if (!isFigure(count))
            return std::nullopt;
    }
    bool unitFound = false;
    for (std::size_t i = 0; i < kUnits.size(); ++i) {
        std::string word(kUnits[i]);
        for (char& c : word)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (word == unit) {
            read.texts.unit = static_cast<UnitIndex>(i);
            unitFound = true;
        }
    }
    if (!unitFound)
        return std::nullopt;
    const bool boy = read.texts.unit == kUnitBoy;
    // Whole bars have neither a count nor a blade; cut bars have both.
    if (boy != count.empty() || boy != blade.empty())
        return std::nullopt;
    if (boy) {
        read.texts.count = "1";
        read.texts.blade = kDefaultBlade;
        return read;
    }
    read.texts.count = std::string(count);
    bool bladeFound = false;
    for (std::size_t i = 0; i < kBlades.size(); ++i)
        if (kBlades[i] == blade) {
            read.texts.blade = static_cast<BladeIndex>(i);
            bladeFound = true;
        }
    if (!bladeFound)
        return std::nullopt;
    return read;
}

// "Genel toplam: 39.250,860 kg, Tutarı 59.492,36": its figures.
std::optional<GrandTotal> readGrandTotal(std::string_view text)
{
    if (!takePrefix(text, kGrandTotalPrefix))
        return std::nullopt;
    const std::optional<std::string_view> total = cut(text, " " + std::string(kKilogramWordInText));
    if (!total || !isFigure(*total))
        return std::nullopt;
    GrandTotal sum{std::string(*total), std::nullopt};
    if (text.empty())
        return sum;
    if (!takePrefix(text, ", ") || !takePrefix(text, kResultNames[3]) || !takePrefix(text, " ") ||
        !isFigure(text))
        return std::nullopt;
    sum.cost = std::string(text);
    return sum;
}

PastedQuote refused(std::string text)
{
    PastedQuote pasted;
    pasted.problem = std::move(text);
    return pasted;
}

} // namespace

PastedQuote readQuoteText(std::string_view text, const NumberFormat& format)
{
    if (text.size() > kMaxQuoteTextBytes)
        return refused(
            fillIn(words::kTextTooLarge, {{"limit", std::to_string(kMaxQuoteTextBytes)}}));
    std::variant<std::vector<TextLine>, std::size_t> split = linesOf(text);
    if (const std::size_t* bad = std::get_if<std::size_t>(&split)) {
        const std::string number = std::to_string(*bad);
        return refused(fillIn(words::kTextNotAQuote, {{"line", number}}));
    }
    const std::vector<TextLine>& lines = std::get<std::vector<TextLine>>(split);
    if (lines.empty())
        return refused(std::string(words::kTextEmpty));
    const bool total = readGrandTotal(lines.back().text).has_value();
    if (lines.size() - (total ? 1 : 0) > kMaxReopenedLines)
        return refused(
            fillIn(words::kTextTooManyLines, {{"count", std::to_string(kMaxReopenedLines)}}));

    // Every line read first: one that is no quote's refuses the whole text.
    std::vector<ReadLine> read;
    read.reserve(lines.size());
    std::optional<GrandTotal> grandTotalShown;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i].text;
        const bool last = i + 1 == lines.size();
        if (last && !read.empty())
            if ((grandTotalShown = readGrandTotal(line)))
                continue;
        std::optional<ReadLine> one = readLine(line, format);
        if (!one)
            return refused(
                fillIn(words::kTextNotAQuote, {{"line", std::to_string(lines[i].number)}}));
        read.push_back(std::move(*one));
    }

    PastedQuote pasted;
    for (std::size_t i = 0; i < read.size(); ++i)
        takeLine(pasted.quote, i + 1, read[i].shape, read[i].texts, read[i].shown, format);
    if (grandTotalShown)
        compareGrandTotal(pasted.quote, *grandTotalShown, format);
    return pasted;
}

} // namespace agirlik
