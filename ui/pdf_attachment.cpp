/*
 * Attaches a file to a PDF and reads one back by name, with qpdf working on bytes held in memory.
 * Both ways of writing meet in writeAttached, which parses the bytes, embeds the file and streams
 * the new PDF through SaveFileSink into a QSaveFile, committed last. Reading goes through openPdf
 * and decodes the attachment into a BoundedText. The qpdf work runs inside underQpdf, so its
 * exceptions and warnings become a Failure, which the public functions return as an outcome with a
 * detail text.
 */
#include "pdf_attachment.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace agirlik {
namespace {

QString pathText(const std::filesystem::path& path)
{
    // Goes through UTF-16 so that names outside the Windows code page survive, which path.string()
    // would not promise there.
    return QString::fromStdU16String(path.u16string());
}

// Travels in an optional throughout: an empty one means the step succeeded.
struct Failure {
    PdfOutcome outcome;
    std::string detail;
};

// The PDF's bytes, read whole (qpdf then holds no file open, so the original can be replaced
// on every system), and checked for the PDF header where readers look for it: in the first
// 1024 bytes.
std::optional<Failure> readWhole(const std::filesystem::path& path, QByteArray& bytes)
{
    QFile file(pathText(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return Failure{PdfOutcome::cannotRead, file.errorString().toStdString()};
    }
    // Checked before readAll, so an oversized file is not loaded into memory. A file of exactly
    // maxPdfBytes passes.
    if (file.size() > static_cast<qint64>(maxPdfBytes)) {
        return Failure{PdfOutcome::tooLarge,
                       "the PDF is larger than " + std::to_string(maxPdfBytes) + " bytes"};
    }
    bytes = file.readAll();
    // readAll has no failure value of its own and returns what it got, so only error() tells a
    // broken read from a complete one.
    if (file.error() != QFileDevice::NoError) {
        return Failure{PdfOutcome::cannotRead, file.errorString().toStdString()};
    }
    // The whole five-byte mark must lie within the 1024 bytes: starting at offset 1019 it is still
    // found, at 1020 it is not.
    if (!bytes.left(1024).contains("%PDF-")) {
        return Failure{PdfOutcome::notPdf, "no PDF header"};
    }
    return std::nullopt;
}

// Runs one piece of qpdf work, turning what qpdf throws, and any warning it gave (it warns
// where it finds damage it can step over), into a failure: a PDF is taken as qpdf reads it
// without repair, or not at all.
template <typename Work>
std::optional<Failure> underQpdf(QPDF& pdf, Work&& work)
{
    try {
        // A failure the work reports itself goes first, as it says more than a warning gathered on
        // the way.
        if (auto failure = std::forward<Work>(work)()) {
            return failure;
        }
        if (pdf.anyWarnings()) {
            const auto warnings = pdf.getWarnings();
            return Failure{PdfOutcome::damaged, warnings.empty() ? "" : warnings.front().what()};
        }
        return std::nullopt;
    } catch (const QPDFExc& e) {
        // QPDFExc is itself a std::exception, so it has to be caught before it. A PDF that needs a
        // password is reported as unreadable, not as damaged.
        return Failure{e.getErrorCode() == qpdf_e_password ? PdfOutcome::cannotRead
                                                           : PdfOutcome::damaged,
                       e.what()};
    } catch (const std::exception& e) {
        return Failure{PdfOutcome::damaged, e.what()};
    } catch (...) {
        return Failure{PdfOutcome::damaged, "unknown failure in the PDF library"};
    }
}

// Opens the PDF's bytes in qpdf, without repairing it.
std::optional<Failure> openBytes(QPDF& pdf, const std::filesystem::path& path,
                                 const QByteArray& bytes)
{
    return underQpdf(pdf, [&]() -> std::optional<Failure> {
        // This only stops qpdf from printing its warnings; they are still collected, and underQpdf
        // depends on that.
        pdf.setSuppressWarnings(true);
        // With recovery off, a broken cross-reference table throws instead of being rebuilt by a
        // scan of the file.
        pdf.setAttemptRecovery(false);
        // qpdf reads from this buffer without copying it, so `bytes` must stay alive and unchanged
        // as long as `pdf` is in use. The name given serves only qpdf's messages.
        pdf.processMemoryFile(pathText(path.filename()).toStdString().c_str(), bytes.constData(),
                              static_cast<size_t>(bytes.size()));
        return std::nullopt;
    });
}

// Opens the PDF in qpdf, without repairing it.
std::optional<Failure> openPdf(QPDF& pdf, const std::filesystem::path& path, QByteArray& bytes)
{
    // `bytes` belongs to the caller because `pdf` goes on reading from it after this function
    // returns.
    if (auto failure = readWhole(path, bytes)) {
        return failure;
    }
    return openBytes(pdf, path, bytes);
}

// Keeps the decoded bytes up to a bound, and whether there were more.
class BoundedText : public Pipeline {
public:
    // `out` must hold no more than `maxBytes` at the start, or the subtraction in write() would
    // wrap round.
    BoundedText(std::string& out, std::size_t maxBytes)
        : Pipeline("bounded text", nullptr), m_out(out), m_maxBytes(maxBytes)
    {
    }
    void write(unsigned char const* data, size_t len) override
    {
        // Subtracting avoids the overflow that adding the sizes could cause. With a bound of 10
        // and 8 bytes held, a chunk of 3 exceeds the 2 left: it is dropped whole and 8 bytes
        // remain. Later chunks are refused even if they would fit, so what is kept is an unbroken
        // beginning of the data.
        if (m_tooLarge || len > m_maxBytes - m_out.size()) {
            m_tooLarge = true;
            return;
        }
        m_out.append(reinterpret_cast<const char*>(data), len);
    }
    void finish() override {}
    bool tooLarge() const { return m_tooLarge; }

private:
    std::string& m_out;
    std::size_t m_maxBytes;
    bool m_tooLarge = false;
};

// Writes what qpdf writes into the temporary file that takes the original's place.
class SaveFileSink : public Pipeline {
public:
    explicit SaveFileSink(QSaveFile& file) : Pipeline("save file", nullptr), m_file(file) {}
    void write(unsigned char const* data, size_t len) override
    {
        // A short write counts as a failure. Throwing is how the sink stops qpdf's writer midway.
        if (m_file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(len)) !=
            static_cast<qint64>(len)) {
            throw WriteFailed{};
        }
    }
    // Nothing to finish: the sink buffers nothing itself, and committing the file is left to
    // writeAttached.
    void finish() override {}
    // Not derived from std::exception, so a failed write cannot be mistaken for an error of qpdf's
    // own.
    struct WriteFailed {};

private:
    QSaveFile& m_file;
};

QPDFObjectHandle relationName(PdfAttachmentRelation relation)
{
    return QPDFObjectHandle::newName(relation == PdfAttachmentRelation::Source ? "/Source"
                                                                               : "/Data");
}

// The file entry of the attachment, in the name tree under its name and among the document's
// associated files, in place of one of the same name.
void embed(QPDF& pdf, const PdfAttachment& attachment)
{
    QPDFEmbeddedFileDocumentHelper files(pdf);
    QPDFObjectHandle root = pdf.getRoot();
    QPDFObjectHandle associated = root.getKey("/AF");
    // A missing key reads as a null object, so this covers a document without associated files
    // too. The handle and the catalogue's entry share one array, so the changes made below through
    // `associated` reach the document.
    if (!associated.isArray()) {
        associated = QPDFObjectHandle::newArray();
        root.replaceKey("/AF", associated);
    }
    // Looked up before replaceEmbeddedFile runs, since afterwards the name leads to the new entry
    // and the old one could not be recognised in the array.
    if (auto old = files.getEmbeddedFile(attachment.name)) {
        const QPDFObjGen oldId = old->getObjectHandle().getObjGen();
        // Runs backwards so that an erased item does not shift those still to be looked at: in [A,
        // X, X] both X go, where counting upwards would step over the second.
        for (int i = associated.getArrayNItems() - 1; i >= 0; --i) {
            if (associated.getArrayItem(i).getObjGen() == oldId) {
                associated.eraseItem(i);
            }
        }
    }
    const std::string now = QUtil::qpdf_time_to_pdf_time(QUtil::get_current_qpdf_time());
    auto stream = QPDFEFStreamObjectHelper::createEFStream(pdf, attachment.content);
    stream.setSubtype(attachment.mimeType).setCreationDate(now).setModDate(now);
    auto entry = QPDFFileSpecObjectHelper::createFileSpec(pdf, attachment.name, stream);
    QPDFObjectHandle entryObject = entry.getObjectHandle();
    // The name tree and the associated files must refer to one and the same object, and its object
    // number is what a later replacement compares to find it.
    if (!entryObject.isIndirect()) {
        entryObject = pdf.makeIndirectObject(entryObject);
    }
    entryObject.replaceKey("/AFRelationship", relationName(attachment.relation));
    files.replaceEmbeddedFile(attachment.name, QPDFFileSpecObjectHelper(entryObject));
    associated.appendItem(entryObject);
}

// The PDF of `bytes` with the file attached, written to `path` whole or not at all.
PdfAttachResult writeAttached(const std::filesystem::path& path, const QByteArray& bytes,
                              const PdfAttachment& attachment)
{
    // QSaveFile writes to a temporary file. Each return before the commit discards that file and
    // leaves whatever stands at `path` as it was.
    QSaveFile out(pathText(path));
    {
        QPDF pdf;
        // The PDF is parsed before the output is opened, so an unusable one creates no temporary
        // file.
        if (auto failure = openBytes(pdf, path, bytes)) {
            return {failure->outcome, failure->detail};
        }
        if (!out.open(QIODevice::WriteOnly)) {
            return {PdfOutcome::cannotWrite, out.errorString().toStdString()};
        }
        SaveFileSink sink(out);
        bool writeFailed = false;
        auto failure = underQpdf(pdf, [&]() -> std::optional<Failure> {
            embed(pdf, attachment);
            QPDFWriter writer(pdf);
            writer.setOutputPipeline(&sink);
            // Caught inside the work, because underQpdf's last handler would otherwise report a
            // full disk as a damaged PDF.
            try {
                writer.write();
            } catch (const SaveFileSink::WriteFailed&) {
                writeFailed = true;
            }
            return std::nullopt;
        });
        // Tested before `failure`, so a failed write is named as such even when qpdf has also left
        // a warning.
        if (writeFailed) {
            return {PdfOutcome::cannotWrite, out.errorString().toStdString()};
        }
        if (failure) {
            return {failure->outcome, failure->detail};
        }
    }
    // The temporary file takes the original's place only now, written whole.
    if (!out.commit()) {
        return {PdfOutcome::cannotWrite, out.errorString().toStdString()};
    }
    return {};
}

} // namespace

PdfAttachResult attachToPdf(const std::filesystem::path& path, const PdfAttachment& attachment)
{
    QByteArray bytes;
    if (auto failure = readWhole(path, bytes)) {
        return {failure->outcome, failure->detail};
    }
    return writeAttached(path, bytes, attachment);
}

PdfAttachResult writePdfWithAttachment(const std::filesystem::path& path, const std::string& pdf,
                                       const PdfAttachment& attachment)
{
    // Only the size is checked here; the parse in openBytes turns away bytes that are no PDF
    // before anything is written.
    if (pdf.size() > maxPdfBytes) {
        return {PdfOutcome::tooLarge,
                "the PDF is larger than " + std::to_string(maxPdfBytes) + " bytes"};
    }
    // Built with an explicit length, so zero bytes in the PDF are kept. The temporary lives until
    // writeAttached returns, as qpdf needs.
    return writeAttached(path, QByteArray(pdf.data(), static_cast<qsizetype>(pdf.size())),
                         attachment);
}

PdfReadResult readPdfAttachment(const std::filesystem::path& path, const std::string& name,
                                std::size_t maxBytes)
{
    // Declared before `pdf` so that it is destroyed after it.
    QByteArray bytes;
    QPDF pdf;
    if (auto failure = openPdf(pdf, path, bytes)) {
        return {failure->outcome, failure->detail, {}};
    }
    PdfReadResult result;
    auto failure = underQpdf(pdf, [&]() -> std::optional<Failure> {
        QPDFEmbeddedFileDocumentHelper files(pdf);
        auto entry = files.getEmbeddedFile(name);
        if (!entry) {
            return Failure{PdfOutcome::noAttachment, "no attached file named " + name};
        }
        QPDFObjectHandle stream = entry->getEmbeddedFileStream();
        if (!stream.isStream()) {
            return Failure{PdfOutcome::damaged, "the attached file has no stream"};
        }
        BoundedText text(result.attachment.content, maxBytes);
        // Decodes general-purpose filters such as Flate. A stream that needs any other kind gives
        // false and is refused, so encoded bytes are not passed off as the content.
        if (!stream.pipeStreamData(&text, 0, qpdf_dl_generalized)) {
            return Failure{PdfOutcome::damaged, "the attached file cannot be decoded"};
        }
        // BoundedText does not stop the decoding, it only ceases to store, so the bound is checked
        // once the stream has run through.
        if (text.tooLarge()) {
            return Failure{PdfOutcome::tooLarge, "the attached file is larger than " +
                                                     std::to_string(maxBytes) + " bytes"};
        }
        QPDFObjectHandle relation = entry->getObjectHandle().getKey("/AFRelationship");
        result.attachment.name = name;
        result.attachment.mimeType = QPDFEFStreamObjectHelper(stream).getSubtype();
        // A missing or different relationship reads as Data, in line with relationName, which
        // writes only these two.
        result.attachment.relation = relation.isName() && relation.getName() == "/Source"
                                         ? PdfAttachmentRelation::Source
                                         : PdfAttachmentRelation::Data;
        return std::nullopt;
    });
    // Returns an empty attachment instead of `result`, which may already hold part of the content.
    if (failure) {
        return {failure->outcome, failure->detail, {}};
    }
    return result;
}

} // namespace agirlik
