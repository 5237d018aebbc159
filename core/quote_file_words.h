#pragma once
// The words of reading a quote back: from the offer's attached file (quote_file.h) and from a
// quote's text pasted (quote_text_reader.h). What a refused document, a refused line and a
// figure calculated anew say, and the names the file gives a line's inputs.

#include <string_view>

namespace agirlik::reopen_words {

// Why a document is no well-formed XML of the kind the reader takes, after "bozuk: ".
inline constexpr std::string_view kXmlTooLarge = "dosya çok büyük";
inline constexpr std::string_view kXmlNotUtf8 = "UTF-8 olmayan ya da XML'de yeri olmayan bir bayt";
inline constexpr std::string_view kXmlDeclaration = "XML bildirimi okunamadı";
inline constexpr std::string_view kXmlEncoding = "UTF-8'den başka bir kodlama";
inline constexpr std::string_view kXmlUnsupported =
    "belge tanımı, CDATA ya da işlem talimatı (okunmaz)";
inline constexpr std::string_view kXmlExpectedElement = "bir öğe bekleniyordu";
inline constexpr std::string_view kXmlName = "geçersiz bir ad";
inline constexpr std::string_view kXmlAttribute = "geçersiz bir öznitelik";
inline constexpr std::string_view kXmlDuplicateAttribute = "aynı öznitelik iki kez";
inline constexpr std::string_view kXmlPrefix = "tanımsız bir ad alanı öneki";
inline constexpr std::string_view kXmlReference = "bilinmeyen bir varlık ya da karakter başvurusu";
inline constexpr std::string_view kXmlLessThan = "metin içinde \"<\" ya da \"]]>\"";
inline constexpr std::string_view kXmlEndTag = "kapanış etiketi açılanla eşleşmiyor";
inline constexpr std::string_view kXmlComment = "bitmemiş ya da geçersiz bir açıklama";
inline constexpr std::string_view kXmlMixed = "öğelerin arasında metin";
inline constexpr std::string_view kXmlTooDeep = "öğeler çok derin iç içe";
inline constexpr std::string_view kXmlTooMany = "çok fazla öğe";
inline constexpr std::string_view kXmlTrailing = "belgenin sonundan sonra içerik";
inline constexpr std::string_view kXmlTruncated = "belge yarıda bitiyor";

// The whole attached file refused: "Teklif dosyası bozuk: belge yarıda bitiyor (1234. bayt)."
inline constexpr std::string_view kFileDamaged = "Teklif dosyası bozuk: {what} ({byte}. bayt).";
inline constexpr std::string_view kFileNotAQuote =
    "Bu dosya bu programın yazdığı bir teklif değil: {what}.";
inline constexpr std::string_view kFileLaterVersion =
    "Teklif dosyası programın daha yeni bir sürümüyle yazılmış (biçim sürümü {version}); bu "
    "sürüm onu okuyamaz.";
inline constexpr std::string_view kFileTerms = "Teklifin koşulları okunamadı: {what}";
inline constexpr std::string_view kFileTooManyLines = "Teklifte {count} satırdan fazlası var.";

// What is missing of a quote's document, after "teklif değil: ".
inline constexpr std::string_view kNoQuotation = "kök öğesi UBL Quotation değil";
inline constexpr std::string_view kNoCustomization = "biçimin adı ve sürümü (CustomizationID) yok";
inline constexpr std::string_view kNoNumber = "teklif numarası (ID) yok";
inline constexpr std::string_view kNoDate = "tarihi (IssueDate) okunamadı";

// A line refused: "3. satır: Lütfen geçerli bir miktar giriniz!".
inline constexpr std::string_view kLineRefused = "{line}. satır: {what}";
inline constexpr std::string_view kLineMissing = "\"{name}\" yok";
inline constexpr std::string_view kLineUnknown = "\"{name}\" için \"{value}\" bilinmiyor";
inline constexpr std::string_view kLineNoResults = "hesap sonuç vermedi";

// A figure calculated anew that differs from the one the quote showed; the new one is kept.
inline constexpr std::string_view kFigureChanged =
    "{line}. satırın {figure} değeri teklifte {shown}, yeniden hesapta {now}; yenisi alındı.";
inline constexpr std::string_view kGrandTotalChanged =
    "Genel toplam teklifte {shown}, yeniden hesapta {now}; yenisi alındı.";

// A pasted text refused whole: nothing of it is taken.
inline constexpr std::string_view kTextEmpty = "Yapıştırılan metinde teklif yok.";
inline constexpr std::string_view kTextTooLarge =
    "Yapıştırılan metin bir teklif için çok uzun ({limit} bayttan fazla).";
inline constexpr std::string_view kTextTooManyLines =
    "Yapıştırılan metinde {count} satırdan fazlası var.";
inline constexpr std::string_view kTextNotAQuote =
    "Yapıştırılan metin bir teklif değil: {line}. satırı teklif satırı olarak okunamadı.";

// The names a line's inputs and shown figures carry in the file (cbc:ID of each
// AdditionalItemProperty, then its cbc:Name in Turkish), in the order a line is written.
struct PropertyName {
    std::string_view id;
    std::string_view name;
};
inline constexpr PropertyName kPropertyShape{"shape", "Şekil"};
inline constexpr PropertyName kPropertySize{"size", "Ölçü (mm)"};
inline constexpr PropertyName kPropertyThickness{"thickness", "Kalınlık (mm)"};
inline constexpr PropertyName kPropertyGrade{"grade", "Stok Kodu"};
inline constexpr PropertyName kPropertyLength{"length", "Miktar"};
inline constexpr PropertyName kPropertyUnit{"unit", "Birim"};
inline constexpr PropertyName kPropertyCount{"count", "Adet"};
inline constexpr PropertyName kPropertyBlade{"blade", "Testere Ebadı"};
inline constexpr PropertyName kPropertyPrice{"price", "Fiyatı"};
inline constexpr PropertyName kPropertyWeight{"weight", "Miktarı"};
inline constexpr PropertyName kPropertyWaste{"waste", "Firesi"};
inline constexpr PropertyName kPropertyTotal{"total", "Toplam"};
inline constexpr PropertyName kPropertyCost{"cost", "Tutarı"};

// The offer's terms as the file names them in its messages.
inline constexpr std::string_view kTermCurrency = "para birimi";
inline constexpr std::string_view kTermKdv = "KDV oranı";
inline constexpr std::string_view kTermValidity = "geçerlilik süresi";

} // namespace agirlik::reopen_words
