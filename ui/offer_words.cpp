/*
 * Supplies the Turkish sentences and names for the offer's dialogs, most of them fixed literals
 * and some with the caller's values put in the numbered places. No state is kept between calls.
 * The summary's wording comes from the core and is only converted here.
 */
#include "offer_words.h"

#include "core_text.h"
#include "offer_document.h"

#include <QDir>

namespace agirlik {

QString offerSummaryText(const Offer& offer)
{
    // The pages are counted from the same offer in the same call, so the sentence cannot name
    // another offer's count.
    return fromCore(offerSummary(offer, offerPageCount(offer)));
}

QString noOfferSign()
{
    return QStringLiteral("Teklif için hesaplanmış bir panel ya da teklif satırı yok.");
}

QString saveDialogTitle() { return QStringLiteral("Teklifi PDF olarak kaydet"); }

QString pdfFileType() { return QStringLiteral("PDF dosyası (*.pdf)"); }

QString openDialogTitle() { return QStringLiteral("Kaydedilmiş teklifi aç"); }

QString offerNotOpenedText(const QString& file, const QString& why)
{
    // One arg call with both values fills the places in a single pass: a file name that itself
    // holds "%2" stays as typed, where two chained calls would put the reason into it.
    return QStringLiteral("\u201c%1\u201d açılamadı: %2").arg(file, why);
}

QString suggestedFileName(const QString& number)
{
    return QStringLiteral("Teklif %1.pdf").arg(number);
}

QString offerSavedText(const QString& path)
{
    return QStringLiteral("Teklif kaydedildi: %1").arg(QDir::toNativeSeparators(path));
}

QString offerNotSavedText() { return QStringLiteral("Teklif kaydedilmedi."); }

QString fileNotWrittenText(const QString& path, const QString& why)
{
    return QStringLiteral("Teklif \u201c%1\u201d dosyasına yazılamadı: %2")
        .arg(QDir::toNativeSeparators(path), why);
}

// A lower-case fragment without a full stop, as it goes after the colon in fileNotWrittenText.
QString pageNotDrawnText() { return QStringLiteral("sayfa çizilemedi"); }

QString previewPagesName() { return QStringLiteral("Teklifin sayfaları"); }

QString zoomName() { return QStringLiteral("Yakınlaştırma"); }

QString zoomRateName() { return QStringLiteral("Yakınlaştırma oranı"); }

QString pageNumberName() { return QStringLiteral("Sayfa numarası"); }

QString printerNotStartedText(const QString& printer)
{
    return QStringLiteral("Teklif yazıcıya gönderilemedi: \u201c%1\u201d yazıcısı başlatılamadı.")
        .arg(printer);
}

QString noPreviewText(const QString& saveKey)
{
    return QStringLiteral("Bu yapıda yazdırma önizlemesi yok: teklifi %1 ile PDF olarak "
                          "kaydedip oradan yazdırın.")
        .arg(saveKey);
}

} // namespace agirlik
