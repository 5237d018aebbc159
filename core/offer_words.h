#pragma once
// Every word of the printed offer: its title, the lines of its terms, the labels of its
// totals, its note, the lines without a price, its page numbers, the messages of terms that
// cannot be printed, and what a screen reader is told of it before it opens. The figures
// they hold are offer.cpp's; the heads of its table are the line columns' (line_columns.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace agirlik {

inline constexpr std::string_view kOfferTitle = "FİYAT TEKLİFİ";

// The terms' messages, each naming its field.
inline constexpr std::string_view kValidityEmpty =
    "Geçerlilik süresi boş. Teklifin kaç gün geçerli olduğunu yazın (0 ile 365 arasında).";
inline constexpr std::string_view kValidityNotANumber =
    "Geçerlilik süresi gün sayısı olmalı: 0 ile 365 arasında bir tam sayı.";
inline constexpr std::string_view kValidityOutOfRange =
    "Geçerlilik süresi 0 ile 365 gün arasında olmalı.";
inline constexpr std::string_view kRateEmpty =
    "KDV oranı boş. Oranı yazın: yüzde 20 için 20, KDV'siz bir teklif için 0.";
inline constexpr std::string_view kRateNotANumber =
    "KDV oranı bir sayı olmalı (virgülden sonra en çok iki basamak), örneğin 20 ya da 0.";
inline constexpr std::string_view kRateOutOfRange = "KDV oranı 0 ile 100 arasında olmalı.";

// The lines under the title: "Teklif No: 20270102-192205", "Tarih: 2 Ocak 2027",
// "Geçerlilik: 3 Ocak 2027 tarihine kadar (1 gün)", "Sayın Demir Çelik Ltd. Şti.".
std::string offerNumberLine(std::string_view number);
std::string offerDateLine(std::string_view date);
std::string validityLine(std::string_view until, int days);
std::string customerLine(std::string_view customer);
// An offer that revises another: "20270105-101500 sayılı teklifin revizyonudur".
std::string revisesLine(std::string_view number);

// The totals' labels.
inline constexpr std::string_view kWeightTotalLabel = "Toplam ağırlık";
inline constexpr std::string_view kSubtotalLabel = "Ara toplam";
inline constexpr std::string_view kGrandTotalLabel = "Genel toplam (KDV dahil)";
// "KDV (%20)", of the rate as the offer writes it.
std::string kdvLabel(std::string_view rate);

// "Yalnız: Elli Dokuz Bin ... Kuruş".
std::string inWordsLine(std::string_view words);
// "Fiyatı olmayan satırlar: 1, 3. Tutarların toplamı her satırın fiyatı girildiğinde
// yazılır.", of the lines' numbers from 1.
std::string noPriceLine(const std::vector<std::size_t>& lines);
// "Not: Nakliye alıcıya aittir."
std::string noteLine(std::string_view note);

// What a screen reader hears of the offer's lines and totals: "3 satır; toplam ağırlık
// 39.270,497 kg; genel toplam (KDV dahil) 71.685,38 TL", or the lines without a price in
// place of the grand total (given empty).
std::string offerSummaryOf(std::size_t lines, std::string_view weight, std::string_view grand,
                           std::string_view noPrice);

struct Offer;
// What a screen reader hears before the preview: "Yazdırılacak teklif: 1 sayfa, 3 satır; ...".
std::string offerSummary(const Offer& offer, int pages);

// "Sayfa 2 / 5".
std::string pageFooter(int page, int pages);

} // namespace agirlik
