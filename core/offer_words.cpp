/*
 * Joins figures that are already formatted with the fixed Turkish words of the printed offer. The
 * functions keep no state and neither calculate nor check: each returns a new string built from
 * its arguments. offerSummaryOf makes the part about the lines and totals; offerSummary later
 * reads that part back from the finished Offer and puts the page count before it.
 */
#include "offer_words.h"

#include "offer.h"

namespace agirlik {

std::string offerNumberLine(std::string_view number) { return "Teklif No: " + std::string(number); }

std::string offerDateLine(std::string_view date) { return "Tarih: " + std::string(date); }

std::string revisesLine(std::string_view number)
{
    return std::string(number) + " sayılı teklifin revizyonudur";
}

std::string validityLine(std::string_view until, int days)
{
    return "Geçerlilik: " + std::string(until) + " tarihine kadar (" + std::to_string(days) +
           " gün)";
}

std::string customerLine(std::string_view customer) { return "Sayın " + std::string(customer); }

std::string kdvLabel(std::string_view rate) { return "KDV (%" + std::string(rate) + ')'; }

std::string inWordsLine(std::string_view words) { return "Yalnız: " + std::string(words); }

// The numbers are written as given, so they must already count from 1. One line takes the
// singular, "satır: 2"; 1 and 3 give "satırlar: 1, 3".
std::string noPriceLine(const std::vector<std::size_t>& lines)
{
    std::string numbers;
    for (std::size_t line : lines) {
        if (!numbers.empty())
            numbers += ", ";
        numbers += std::to_string(line);
    }
    return (lines.size() == 1 ? "Fiyatı olmayan satır: " : "Fiyatı olmayan satırlar: ") + numbers +
           ". Tutarların toplamı her satırın fiyatı girildiğinde yazılır.";
}

std::string noteLine(std::string_view note) { return "Not: " + std::string(note); }

std::string offerSummaryOf(std::size_t lines, std::string_view weight, std::string_view grand,
                           std::string_view noPrice)
{
    std::string said = std::to_string(lines) + " satır; toplam ağırlık " + std::string(weight);
    // An empty grand total means the costs were not totalled; only then is noPrice used.
    if (!grand.empty())
        return said + "; genel toplam (KDV dahil) " + std::string(grand);
    return said + "; " + std::string(noPrice);
}

std::string offerSummary(const Offer& offer, int pages)
{
    return "Yazdırılacak teklif: " + std::to_string(pages) + " sayfa, " + offer.summary;
}

std::string pageFooter(int page, int pages)
{
    return "Sayfa " + std::to_string(page) + " / " + std::to_string(pages);
}

} // namespace agirlik
