#include "offer_output.h"

#include "core_text.h"
#include "identity.h"
#include "keys.h"
#include "offer_document.h"
#include "offer_words.h"
#include "quote_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QtPrintSupport/qtprintsupportglobal.h>
#if QT_CONFIG(printpreviewdialog)
#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolButton>
#endif
#include <QStandardPaths>

namespace agirlik {
namespace {

LocalTime now()
{
    const QDateTime time = QDateTime::currentDateTime();
    const QDate d = time.date();
    const QTime t = time.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

// After a dialog, the window that opened it gets the keyboard back (a desk without a window
// manager would leave it nowhere).
void giveBack(QWidget* parent)
{
    if (parent)
        parent->activateWindow();
}

void warn(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, fromCore(kWarningTitle), text, QMessageBox::Ok, parent);
    box.exec();
    giveBack(parent);
}

// The name the dialog offers: "Teklif 20270102-192205.pdf" in the user's documents, or in the
// home folder where there is no documents folder (a name offered in a missing folder could
// not be written).
QString suggestedFile(const LocalTime& time)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(suggestedFileName(fromCore(offerNumber(time))));
}

// The quote the offer shows, as a file other software reads, carried inside the saved PDF so
// that the offer can be opened again from it.
PdfAttachment quoteAttachment(const std::vector<Calculation>& lines, const OfferTerms& terms,
                              const LocalTime& time)
{
    const QuoteFileHead head{.number = offerNumber(time),
                             .dated = time,
                             .terms = terms,
                             .seller = identity::kMakerPlate};
    return {.name = std::string(kQuoteFileName),
            .mimeType = std::string(kQuoteFileMimeType),
            .content = writeQuoteFile(head, lines),
            .relation = PdfAttachmentRelation::Data};
}

void savePdf(const Offer& offer, const PdfAttachment& quote, const QString& summary,
             const LocalTime& time, QWidget* parent,
             const std::function<void(const QString&)>& tell)
{
    QFileDialog dialog(parent, saveDialogTitle());
    // A screen reader says it as the dialog opens, after its title (an announcement made just
    // before may be cut short by the new window).
    dialog.setAccessibleDescription(summary);
    dialog.setObjectName(QStringLiteral("teklifKaydet"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(pdfFileType());
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedFile(time));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveBack(parent);
    // A cancelled dialog writes nothing.
    if (!accepted || dialog.selectedFiles().isEmpty())
        return tell(offerNotSavedText());
    const QString path = dialog.selectedFiles().constFirst();
    if (const std::optional<QString> failed = writeOfferPdf(offer, path, &quote)) {
        warn(parent, *failed);
        return tell(*failed);
    }
    tell(offerSavedText(path));
}

// A Qt built without the print dialog (which needs the date edit and so the calendar widget)
// has no preview dialog either: the offer is then saved and printed from its PDF.
#if QT_CONFIG(printpreviewdialog)
// Qt's preview keeps its tool buttons ("Yazdır", "Sayfa ayarı", ...) out of the Tab chain,
// leaves its pages, its zoom and its page number unnamed, and has its pages take the focus
// twice on the way round: a keyboard reaches every button (Tab, then Space) and a screen
// reader names every control the focus comes to.
void openToKeys(QPrintPreviewDialog& dialog)
{
    for (QToolButton* button : dialog.findChildren<QToolButton*>())
        button->setFocusPolicy(Qt::TabFocus);
    const QString pages = previewPagesName();
    for (QPrintPreviewWidget* view : dialog.findChildren<QPrintPreviewWidget*>()) {
        view->setAccessibleName(pages);
        // One stop of the Tab chain for the pages, not the widget and then its view.
        for (QGraphicsView* inside : view->findChildren<QGraphicsView*>()) {
            inside->setAccessibleName(pages);
            inside->viewport()->setAccessibleName(pages);
            view->setFocusProxy(inside);
        }
    }
    for (QComboBox* zoom : dialog.findChildren<QComboBox*>()) {
        zoom->setAccessibleName(zoomName());
        if (QLineEdit* typed = zoom->lineEdit())
            typed->setAccessibleName(zoomRateName());
    }
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
        if (box->accessibleName().isEmpty())
            box->setAccessibleName(pageNumberName());
}

void preview(const Offer& offer, const QString& summary, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // The PDF's resolution, where the printer keeps it (the pages break alike at any: every
    // device's offer is measured on the same metrics).
    printer.setResolution(kOfferDotsPerInch);
    printer.setDocName(fromCore(offer.title) + QLatin1Char(' ') + fromCore(offer.number));
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("teklifOnizleme"));
    dialog.setAccessibleDescription(summary);
    openToKeys(dialog);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&offer, &dialog](QPrinter* device) {
                         if (paintOffer(*device, offer) == 0)
                             warn(&dialog, printerNotStartedText(device->printerName()));
                     });
    dialog.exec();
    giveBack(parent);
}

#else
void preview(const Offer&, const QString&, QWidget* parent)
{
    warn(parent, noPreviewText(keyText(kSaveOfferKey)));
}
#endif

} // namespace

std::optional<OfferField> giveOffer(OfferOutput output, const std::vector<Calculation>& lines,
                                    const OfferTermTexts& texts, QWidget* parent,
                                    const std::function<void(const QString&)>& tell)
{
    const auto read = readOfferTerms(texts);
    if (const auto* problem = std::get_if<OfferTermProblem>(&read)) {
        warn(parent, fromCore(problem->text));
        return problem->field;
    }
    const LocalTime time = now();
    const OfferTerms& terms = std::get<OfferTerms>(read);
    const Offer offer = makeOffer(lines, terms, time);
    const QString summary = offerSummaryText(offer);
    tell(summary);
    if (output == OfferOutput::Preview)
        preview(offer, summary, parent);
    else
        savePdf(offer, quoteAttachment(lines, terms, time), summary, time, parent, tell);
    return std::nullopt;
}

} // namespace agirlik
