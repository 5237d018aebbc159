/*
 * Picks a Turkish sentence template by outcome and puts the file's name where it says %1; done
 * gives an empty text.
 */
#include "pdf_attachment_words.h"

namespace agirlik {

QString pdfOutcomeText(PdfOutcome outcome, const QString& file)
{
    // For notPdf and "a.pdf" the result is “a.pdf” bir PDF dosyası değil.
    const auto named = [&file](const char* sentence) {
        return QString::fromUtf8(sentence).arg(file);
    };
    switch (outcome) {
    case PdfOutcome::done: return {};
    case PdfOutcome::cannotRead: return named("\u201c%1\u201d dosyası açılamadı ya da okunamadı.");
    case PdfOutcome::notPdf: return named("\u201c%1\u201d bir PDF dosyası değil.");
    case PdfOutcome::damaged:
        return named("\u201c%1\u201d PDF dosyası bozuk ya da eksik; okunamadı.");
    case PdfOutcome::noAttachment:
        return named("\u201c%1\u201d PDF dosyasında teklif bilgisi yok.");
    case PdfOutcome::tooLarge: return named("\u201c%1\u201d dosyası okunamayacak kadar büyük.");
    case PdfOutcome::cannotWrite:
        return named(
            "Teklif bilgisi \u201c%1\u201d dosyasına eklenemedi; dosya olduğu gibi kaldı.");
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so a
    // compiler can warn of an outcome left out.
    return {};
}

} // namespace agirlik
