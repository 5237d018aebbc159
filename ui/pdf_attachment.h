#pragma once
// A file carried inside a PDF, as e-invoices and PDF/A-3 documents carry their data: in the
// document's "EmbeddedFiles" name tree and in its associated files (/AF), with its MIME type
// and its dates. Every reader shows the PDF as it was; a reader that knows the file finds it
// by its name. qpdf's library does the PDF work; nothing here parses or writes PDF syntax.
//
// Every outcome is a value: no exception leaves these functions, whatever the file holds.

#include <cstddef>
#include <filesystem>
#include <string>

namespace agirlik {

// What the attached file is to the PDF (its /AFRelationship): the data the document shows
// (Data), or the source it was made from (Source).
enum class PdfAttachmentRelation { Data, Source };

struct PdfAttachment {
    std::string name;     // the file's name, UTF-8: the key it is found by
    std::string mimeType; // "application/xml"
    std::string content;  // the file's bytes
    PdfAttachmentRelation relation = PdfAttachmentRelation::Data;
};

enum class PdfOutcome {
    done,
    cannotRead,   // the file is missing or cannot be opened or read
    notPdf,       // the file is no PDF (no PDF header)
    damaged,      // a PDF, but damaged or cut short
    noAttachment, // a whole PDF without a file of that name
    tooLarge,     // the PDF, or the attached file, is past the size read
    cannotWrite,  // the PDF with its attachment could not be written beside the original
};

// The outcome, with the library's or the system's own words (English) for a log.
struct PdfAttachResult {
    PdfOutcome outcome = PdfOutcome::done;
    std::string detail;
};

struct PdfReadResult {
    PdfOutcome outcome = PdfOutcome::done;
    std::string detail;
    PdfAttachment attachment; // with outcome done
};

// The largest PDF either function reads, and the largest attached file read back.
inline constexpr std::size_t maxPdfBytes = 256u << 20;
inline constexpr std::size_t maxAttachmentBytes = 16u << 20;

// Attaches the file to the PDF at `pdf`, replacing one of the same name, dated now. The PDF
// is written whole to a temporary file beside it, which then takes its place; on any failure
// the original is left as it was.
PdfAttachResult attachToPdf(const std::filesystem::path& pdf, const PdfAttachment& attachment);

// Writes `pdf`, the bytes of a whole PDF (one just painted into memory), to the file at `path`
// with the file attached, in the same way: whole, or not at all.
PdfAttachResult writePdfWithAttachment(const std::filesystem::path& path, const std::string& pdf,
                                       const PdfAttachment& attachment);

// Reads back the attached file of that name.
PdfReadResult readPdfAttachment(const std::filesystem::path& pdf, const std::string& name,
                                std::size_t maxBytes = maxAttachmentBytes);

} // namespace agirlik
