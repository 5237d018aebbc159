// Fuzzes the number-text reader against a plain reference, and writing against reading.

#include "fuzz_checks.h"
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

using namespace agirlik;
using agirlik::fuzz::check;

namespace {

// The reading rule, written as plainly as it reads: trim blanks, allow digits, one "," and
// "." before it, need a digit, convert the digits with std::from_chars.
std::optional<double> reference(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::string normal = "0";
    bool comma = false, digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            normal += c;
            digit = true;
        } else if (c == ',' && !comma) {
            normal += '.';
            comma = true;
        } else if (c != '.' || comma) {
            return std::nullopt;
        }
    }
    if (!digit)
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                           std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        const bool tiny = normal.find_first_not_of('0') == normal.find('.');
        return tiny ? std::optional<double>(0.0) : std::nullopt;
    }
    if (ec != std::errc{} || end != normal.data() + normal.size())
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = readNumber(text);
    check(value == reference(text), "reader differs from the reference", text);
    if (!value)
        return 0;
    check(std::isfinite(*value) && *value >= 0, "read value is not a finite size", text);

    // Written with 17 significant digits, read again: the same double.
    if (*value == 0 || *value >= 1e-4) {
        const int magnitude = *value == 0 ? 0 : static_cast<int>(std::floor(std::log10(*value)));
        const int decimals = std::max(0, std::min(kMaxDecimals, 16 - magnitude));
        const std::optional<std::string> written = writeNumber(*value, decimals);
        check(written.has_value(), "no text for a read value", text);
        check(readNumber(*written) == value, "written text reads back to another double", *written);
    }
    // Kilogram and money texts are what they claim, and read back to what they show.
    for (int decimals : {2, 3}) {
        if (*value >= 1e15)
            break;
        const std::string shown = *writeNumber(*value, decimals);
        check(agirlik::fuzz::isResultText(shown, decimals), "malformed text", shown);
        check(writeNumber(*readNumber(shown), decimals) == shown, "shown text does not read back",
              shown);
    }
    return 0;
}
