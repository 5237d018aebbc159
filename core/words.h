#pragma once
// The words the window paints at its inputs and results. Its speech says the same words, and a
// quote heads its columns and writes its results with them.

#include "hesapla.h"

#include <array>
#include <string>
#include <string_view>

namespace agirlik {

// The heads painted over the inputs every panel has; the size heads are the shape's own.
inline constexpr std::string_view kHeadMaterial = "Stok Kodu";
inline constexpr std::string_view kHeadLength = "Miktar";
inline constexpr std::string_view kHeadUnit = "Birim";
inline constexpr std::string_view kHeadPrice = "Fiyatı";
inline constexpr std::string_view kHeadBlade = "Testere Ebadı";
inline constexpr std::string_view kHeadCount = "Adet";

// The results' names, painted beside the result boxes: weight, waste, total, cost.
inline constexpr std::array<std::string_view, 4> kResultNames{"Miktarı", "Firesi", "Toplam",
                                                              "Tutarı"};

// The kilogram word. The window paints "Kg" beside the three kilogram results and a screen
// reader says it so; a quote is running text for a customer, where the unit is written "kg".
inline constexpr std::string_view kKilogramWord = "Kg";
inline constexpr std::string_view kKilogramWordInText = "kg";

// The results in those words, each kilogram result followed by the kilogram word given:
// "Miktarı 2,466 Kg, Firesi 0,004 Kg, Toplam 2,470 Kg, Tutarı 12,35".
std::string resultsSentence(const PanelResults& results, std::string_view kilogramWord);
void appendResultsSentence(std::string& to, const PanelResults& results,
                           std::string_view kilogramWord);

} // namespace agirlik
