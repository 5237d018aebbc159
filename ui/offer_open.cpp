/*
 * Goes from a file dialog to a quote in three steps: choose a PDF, take out the attachment named
 * kQuoteFileName, parse its content. A step that fails ends the function with nothing. Cancelling
 * is silent, while the two reading steps warn first, giving the file's name without its folder.
 */
#include "offer_open.h"

#include "core_text.h"
#include "offer_words.h"
#include "pdf_attachment.h"
#include "pdf_attachment_words.h"
#include "warning.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace agirlik {

std::optional<QuoteFileRead> openOfferPdf(QWidget* parent)
{
    QFileDialog dialog(parent, openDialogTitle());
    dialog.setObjectName(QStringLiteral("teklifAc"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(pdfFileType());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.setDirectory(!documents.isEmpty() && QDir(documents).exists() ? documents
                                                                         : QDir::homePath());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Comes before the test for a cancelled dialog, so the window is activated on that path as
    // well.
    if (parent)
        parent->activateWindow();
    if (!accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();

    const PdfReadResult attached =
        readPdfAttachment(path.toStdU16String(), std::string(kQuoteFileName));
    if (attached.outcome != PdfOutcome::done) {
        warn(parent, pdfOutcomeText(attached.outcome, QFileInfo(path).fileName()));
        return std::nullopt;
    }
    QuoteFileRead read = readQuoteFile(attached.attachment.content);
    // The attachment was found, but its content was refused; the read is dropped here, so a
    // returned quote has no problem set.
    if (read.problem) {
        warn(parent, offerNotOpenedText(QFileInfo(path).fileName(), fromCore(*read.problem)));
        return std::nullopt;
    }
    return read;
}

} // namespace agirlik
