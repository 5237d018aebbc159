#pragma once
// An amount of money in Turkish words, as an offer writes its grand total after "Yalnız:",
// written from the digits of the amount's text (never through a binary fraction):
//   amountInWords("59.492,36", Currency::TL)
//       -> "Elli Dokuz Bin Dört Yüz Doksan İki Türk Lirası Otuz Altı Kuruş"
//   amountInWords("1.100,00", Currency::TL)   -> "Bin Yüz Türk Lirası"   (no "Bir" before
//                                                 "Bin" or "Yüz"; no kuruş part when it is 0)
//   amountInWords("0,05", Currency::USD)      -> "Sıfır Amerikan Doları Beş Sent"
//   amountInWords("2.001.000,10", Currency::EUR) -> "İki Milyon Bin Avro On Sent"

#include "number_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace agirlik {

enum class Currency { TL, USD, EUR };

// A currency as the offer names it: its code beside the figures, its unit and hundredth in
// words.
struct CurrencyRow {
    Currency currency;
    std::string_view code;  // "TL"
    std::string_view unit;  // "Türk Lirası"
    std::string_view cents; // "Kuruş"
};

inline constexpr std::array<CurrencyRow, 3> kCurrencies{{
    {Currency::TL, "TL", "Türk Lirası", "Kuruş"},
    {Currency::USD, "USD", "Amerikan Doları", "Sent"},
    {Currency::EUR, "EUR", "Avro", "Sent"},
}};

const CurrencyRow& currencyRow(Currency currency);

// The words of an amount written as writeNumber writes a cost (two decimals, grouped), up to
// 999 kentilyon; no text for any other text.
std::optional<std::string> amountInWords(std::string_view amount, Currency currency,
                                         const NumberFormat& format = {});

} // namespace agirlik
