#pragma once
// The worked examples of worked_examples.ini, typed there by hand, as the C++ tests and the
// benchmark use them: a panel's texts, the results it must show, its quote line and what a
// screen reader hears.
//   example("A").results.cost == "617,00"      grandTotal("A D") == "Genel toplam: ...\n"
//   calculation("A"), kExampleA: what panel 1 keeps of example A
//   sentence("lines copied", {{"lines", "3"}}) == "Teklifin 3 satırı kopyalandı."

#include "catalogues.h"
#include "hesapla.h"
#include "quote.h"
#include "weight_to_length.h"
#include "worked_examples_text.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace agirlik::examples {

struct WorkedExample {
    Shape shape = Shape::Round;
    PanelTexts texts;
    PanelResults results;
    std::string quoteLine; // with its line end
    std::string spoken;
};

namespace detail {

using Section = std::map<std::string, std::string, std::less<>>;

inline std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The file's sections: "[A]" and its "key = value" lines; "#" begins a comment line.
inline std::map<std::string, Section, std::less<>> sections()
{
    std::map<std::string, Section, std::less<>> all;
    Section* current = nullptr;
    std::string_view rest = kWorkedExamplesText;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = trimmed(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            current = &all[std::string(line.substr(1, line.size() - 2))];
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos)
            throw std::runtime_error("worked_examples.ini: a line of no section or no '=': " +
                                     std::string(line));
        (*current)[std::string(trimmed(line.substr(0, equals)))] =
            std::string(trimmed(line.substr(equals + 1)));
    }
    return all;
}

inline const std::map<std::string, Section, std::less<>>& file()
{
    static const auto all = sections();
    return all;
}

inline const std::string& value(const Section& section, std::string_view key)
{
    const auto found = section.find(key);
    if (found == section.end())
        throw std::runtime_error("worked_examples.ini: no " + std::string(key));
    return found->second;
}

inline WorkedExample read(const Section& s)
{
    const auto unit = std::find(kUnits.begin(), kUnits.end(), value(s, "unit"));
    if (unit == kUnits.end())
        throw std::runtime_error("worked_examples.ini: no unit " + value(s, "unit"));
    MaterialIndex material = kDefaultMaterial;
    if (const auto grade = s.find("grade"); grade != s.end()) {
        const auto found = std::find(kMaterials.begin(), kMaterials.end(), grade->second);
        if (found == kMaterials.end())
            throw std::runtime_error("worked_examples.ini: no grade " + grade->second);
        material = static_cast<MaterialIndex>(found - kMaterials.begin());
    }
    WorkedExample e;
    e.shape = static_cast<Shape>(std::stoi(value(s, "panel")));
    e.texts = {.material = material,
               .unit = static_cast<UnitIndex>(unit - kUnits.begin()),
               .blade = kDefaultBlade,
               .size = value(s, "size"),
               .thickness = value(s, "thickness"),
               .length = value(s, "length"),
               .price = value(s, "price"),
               .count = value(s, "count")};
    e.results = {value(s, "weight"), value(s, "waste"), value(s, "total"), std::nullopt};
    if (!value(s, "cost").empty())
        e.results.cost = value(s, "cost");
    e.quoteLine = value(s, "quote line") + '\n';
    e.spoken = value(s, "spoken");
    return e;
}

} // namespace detail

// The example of that name, "A" to "E", or one of them changed in its line ("A20").
inline const WorkedExample& example(std::string_view name)
{
    static const auto all = [] {
        std::map<std::string, WorkedExample, std::less<>> read;
        for (const auto& [section, values] : detail::file())
            if (values.contains("panel"))
                read[section] = detail::read(values);
        return read;
    }();
    const auto found = all.find(name);
    if (found == all.end())
        throw std::runtime_error("worked_examples.ini: no example " + std::string(name));
    return found->second;
}

// The example as a panel remembers its calculation: the texts it read, the results it showed.
inline Calculation calculation(std::string_view name)
{
    const WorkedExample& e = example(name);
    return {e.shape, e.texts, e.results};
}

// The examples as panels remember them, for the tests that hold them as they stand.
inline const Calculation kExampleA = calculation("A");
inline const Calculation kExampleB = calculation("B");
inline const Calculation kExampleC = calculation("C");
inline const Calculation kExampleD = calculation("D");
inline const Calculation kExampleE = calculation("E");

// A section of the file by its name ("amounts in words TL"): its keys and values.
inline const std::map<std::string, std::string, std::less<>>& section(std::string_view name)
{
    const auto found = detail::file().find(name);
    if (found == detail::file().end())
        throw std::runtime_error("worked_examples.ini: no section " + std::string(name));
    return found->second;
}

// The last line of the quote of the examples named in order, "A D", with its line end.
inline std::string grandTotal(std::string_view names)
{
    const auto totals = detail::file().find("grand totals");
    if (totals == detail::file().end())
        throw std::runtime_error("worked_examples.ini: no grand totals");
    return detail::value(totals->second, names) + '\n';
}

// A question from a weight ("[from weight A length]"): the example's panel, what to find and the
// weight wanted; the answer with the results and line the box shows, or the problem it names.
struct FromWeightExample {
    std::string example; // the panel's worked example, "A"
    const WorkedExample* panel = nullptr;
    Sought sought = Sought::Length;
    std::string wanted;
    std::optional<WeightAnswer> answer;
    std::string line;
    std::string problem;
};

inline FromWeightExample fromWeightExample(std::string_view name)
{
    const std::string section = "from weight " + std::string(name);
    const auto found = detail::file().find(section);
    if (found == detail::file().end())
        throw std::runtime_error("worked_examples.ini: no " + section);
    const detail::Section& s = found->second;
    FromWeightExample e;
    e.example = detail::value(s, "example");
    e.panel = &example(e.example);
    e.sought = detail::value(s, "find") == "count" ? Sought::Count : Sought::Length;
    e.wanted = detail::value(s, "wanted");
    if (const auto problem = s.find("problem"); problem != s.end()) {
        e.problem = problem->second;
        return e;
    }
    WeightAnswer& a = e.answer.emplace();
    a.sought = e.sought;
    a.text = detail::value(s, "answer");
    a.texts = e.panel->texts;
    (e.sought == Sought::Length ? a.texts.length : a.texts.count) = a.text;
    a.results = {detail::value(s, "weight"), detail::value(s, "waste"), detail::value(s, "total"),
                 std::nullopt};
    if (!detail::value(s, "cost").empty())
        a.results.cost = detail::value(s, "cost");
    a.left = detail::value(s, "left");
    e.line = detail::value(s, "line");
    return e;
}

// One of the quote's sentences, its {names} given their values; a name left without one is an
// error of the test.
inline std::string
sentence(std::string_view name,
         const std::vector<std::pair<std::string_view, std::string>>& values = {})
{
    const auto sentences = detail::file().find("quote sentences");
    if (sentences == detail::file().end())
        throw std::runtime_error("worked_examples.ini: no quote sentences");
    std::string text = detail::value(sentences->second, name);
    for (const auto& [key, value] : values) {
        const std::string mark = '{' + std::string(key) + '}';
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    if (text.find('{') != std::string::npos)
        throw std::runtime_error("worked_examples.ini: a value missing in " + text);
    return text;
}

// The lines without a price, "1, 3", as an offer names them.
inline std::string noPriceLine(const std::string& lines)
{
    return sentence(lines.find(',') == std::string::npos ? "no price" : "no prices",
                    {{"lines", lines}});
}

// What the page of an offer section ("offer A D B") writes under its table, as typed there: the
// totals, each label and figure on one line, and the amount in words; or the lines without a
// price.
inline std::vector<std::string> offerTotalsAsPrinted(std::string_view name)
{
    const auto& s = section(name);
    std::vector<std::string> lines{"Toplam ağırlık " + detail::value(s, "weight")};
    if (s.find("no price") != s.end()) {
        lines.push_back(noPriceLine(detail::value(s, "no price")));
        return lines;
    }
    lines.push_back("Ara toplam " + detail::value(s, "subtotal"));
    lines.push_back("KDV (%" + detail::value(s, "kdv rate") + ") " + detail::value(s, "kdv"));
    lines.push_back("Genel toplam (KDV dahil) " + detail::value(s, "grand total"));
    lines.push_back("Yalnız: " + detail::value(s, "in words"));
    return lines;
}

// What a screen reader is told of an offer section's offer of `pages` pages.
inline std::string offerSummary(std::string_view name, int pages)
{
    const auto& s = section(name);
    std::size_t lines = 0;
    for (char c : name.substr(name.find(' ')))
        lines += c >= 'A' && c <= 'Z';
    std::vector<std::pair<std::string_view, std::string>> values{
        {"pages", std::to_string(pages)},
        {"lines", std::to_string(lines)},
        {"weight", detail::value(s, "weight")}};
    if (s.find("no price") != s.end()) {
        values.emplace_back("no price", noPriceLine(detail::value(s, "no price")));
        return sentence("offer summary without a price", values);
    }
    values.emplace_back("total", detail::value(s, "grand total"));
    return sentence("offer summary", values);
}

// The heads of an offer's table in a currency ("TL").
inline std::vector<std::string> offerHeads(const std::string& currency)
{
    std::string heads = sentence("offer heads", {{"currency", currency}});
    std::vector<std::string> each;
    for (std::size_t at = 0;;) {
        const std::size_t bar = heads.find(" | ", at);
        each.push_back(heads.substr(at, bar - at));
        if (bar == std::string::npos)
            return each;
        at = bar + 3;
    }
}

} // namespace agirlik::examples
