#pragma once
// What the window tells of a PDF whose attached quote could not be written or read: one
// sentence for each outcome of pdf_attachment.h, naming the file.

#include "pdf_attachment.h"

#include <QString>

namespace agirlik {

// The sentence for an outcome other than done (empty for done).
QString pdfOutcomeText(PdfOutcome outcome, const QString& file);

} // namespace agirlik
