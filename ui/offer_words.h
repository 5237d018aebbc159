#pragma once
// Every sentence of the printed offer the user meets outside its page: what a screen reader
// hears before the preview or the file dialog opens, what became of a save, the warnings of a
// file or a printer that could not be used, and the names of the dialogs and their controls.
// The page's own words are the core's (offer_words.h there).

#include "offer.h"

#include <QString>

namespace agirlik {

// "Yazdırılacak teklif: 1 sayfa, 3 satır; ...", with the pages the offer takes.
QString offerSummaryText(const Offer& offer);

// With nothing calculated: nothing to give out.
QString noOfferSign();

// The save: the dialog's title and file type, the name it offers ("Teklif 20270102-192205.pdf"),
// and what became of it.
QString saveDialogTitle();
QString pdfFileType();
QString suggestedFileName(const QString& number);
QString offerSavedText(const QString& path);
QString offerNotSavedText();
// "Teklif “…/teklif.pdf” dosyasına yazılamadı: ...", and why when the page could not be drawn.
QString fileNotWrittenText(const QString& path, const QString& why);
QString pageNotDrawnText();

// Opening an offer again: the dialog's title; where the file's quote could not be used.
QString openDialogTitle();
QString offerNotOpenedText(const QString& file, const QString& why);

// The preview: its pages' and zoom's names, a printer that could not start, a build without it
// (saving the offer with the key given, as the key table writes it).
QString previewPagesName();
QString zoomName();
QString zoomRateName();
QString pageNumberName();
QString printerNotStartedText(const QString& printer);
QString noPreviewText(const QString& saveKey);

} // namespace agirlik
