// A file attached to a PDF that Qt wrote, and read back: by our reader, by poppler's tools as
// any reader of the PDF would (the same pages and text as before, the file listed and saved by
// pdfdetach: poppler_reads_attachment.sh, on the PDF this suite leaves), and by qpdf's objects (the document's associated files, the file's type and
// dates). PDFs cut short at many lengths, files that are no PDF, and a PDF without the file
// each get their own outcome, and leave the file as it was.

#include "pdf_attachment.h"
#include "pdf_attachment_words.h"
#include "test_platform.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>

#include <filesystem>
#include <set>
#include <string>

using agirlik::PdfAttachment;
using agirlik::PdfAttachmentRelation;
using agirlik::PdfOutcome;

Q_DECLARE_METATYPE(PdfAttachment)
Q_DECLARE_METATYPE(PdfOutcome)
Q_DECLARE_METATYPE(PdfAttachmentRelation)

namespace {

// The quote's file, with Turkish letters in its name and in its bytes.
const PdfAttachment kQuote{
    "teklif-çelik-şişli-ğüöıİ.xml", "application/xml",
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<teklif müşteri=\"Işık Çelik Ağır Sanayi\">"
    "<satır şekil=\"Altıgen\" uzunluk=\"1.250,5\"/></teklif>\n",
    PdfAttachmentRelation::Data};

std::filesystem::path pathOf(const QString& file)
{
    return std::filesystem::path(file.toStdU16String());
}

// A PDF as the offer writes one: Qt's writer, A4, Turkish text on every page.
void writePdf(const QString& file, int pages)
{
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.setFont(QFont(QStringLiteral("Liberation Sans"), 12));
        painter.drawText(QRect(200, 200, 2000, 300), Qt::AlignLeft,
                         QStringLiteral("Şişli Çelik Ltd. Şti. — teklif sayfası %1: Ağırlık, "
                                        "Firesi, Yuvarlak Ø 20 mm, İçerik ığüşöç")
                             .arg(page));
    }
    painter.end();
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void writeBytes(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QString outcomeName(PdfOutcome outcome)
{
    switch (outcome) {
    case PdfOutcome::done: return "done";
    case PdfOutcome::cannotRead: return "cannotRead";
    case PdfOutcome::notPdf: return "notPdf";
    case PdfOutcome::damaged: return "damaged";
    case PdfOutcome::noAttachment: return "noAttachment";
    case PdfOutcome::tooLarge: return "tooLarge";
    case PdfOutcome::cannotWrite: return "cannotWrite";
    }
    return "(unknown)";
}

} // namespace

class PdfAttachmentTests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void the_attached_file_reads_back_with_its_type_and_relation_data()
    {
        QTest::addColumn<PdfAttachment>("attachment");
        QTest::newRow("the quote's file, Turkish letters in name and bytes") << kQuote;
        QTest::newRow("the source a document was made from") << PdfAttachment{
            "kaynak.txt", "text/plain", "Çıkış ölçüsü\n", PdfAttachmentRelation::Source};
        QTest::newRow("bytes of every value, a zero among them")
            << PdfAttachment{"ikili.bin", "application/octet-stream",
                             [] {
                                 std::string all;
                                 for (int i = 0; i < 512; ++i)
                                     all.push_back(static_cast<char>(i % 256));
                                 return all;
                             }(),
                             PdfAttachmentRelation::Data};
        QTest::newRow("an empty file")
            << PdfAttachment{"boş.xml", "application/xml", "", PdfAttachmentRelation::Data};
    }
    void the_attached_file_reads_back_with_its_type_and_relation()
    {
        QFETCH(PdfAttachment, attachment);
        // A name as a desk saves it, Turkish letters and all.
        const QString pdf =
            m_dir.filePath(QStringLiteral("Teklif Işık Çelik-%1.pdf").arg(QTest::currentDataTag()));
        writePdf(pdf, 2);
        const auto attached = agirlik::attachToPdf(pathOf(pdf), attachment);
        QVERIFY2(attached.outcome == PdfOutcome::done, attached.detail.c_str());
        const auto read = agirlik::readPdfAttachment(pathOf(pdf), attachment.name);
        QVERIFY2(read.outcome == PdfOutcome::done, read.detail.c_str());
        QCOMPARE(read.attachment.name, attachment.name);
        QCOMPARE(read.attachment.mimeType, attachment.mimeType);
        QCOMPARE(read.attachment.content, attachment.content);
        QCOMPARE(read.attachment.relation, attachment.relation);
        // Nothing is left beside the PDF.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).filter(QTest::currentDataTag()),
                 QStringList{QFileInfo(pdf).fileName()});
    }

    // The document's associated files (/AF) hold it, as PDF/A-3 and e-invoices do, with its
    // type and its dates.
    void the_file_is_one_of_the_documents_associated_files()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("associated.pdf"));
        writePdf(pdf, 1);
        QVERIFY(agirlik::attachToPdf(pathOf(pdf), kQuote).outcome == PdfOutcome::done);
        QVERIFY(agirlik::attachToPdf(pathOf(pdf), kQuote).outcome == PdfOutcome::done);
        QPDF qpdf;
        qpdf.processFile(pdf.toUtf8().constData());
        QPDFObjectHandle associated = qpdf.getRoot().getKey("/AF");
        QVERIFY(associated.isArray());
        // Attached twice under one name: one file, in the name tree and among the associated.
        QCOMPARE(associated.getArrayNItems(), 1);
        QPDFObjectHandle entry = associated.getArrayItem(0);
        QCOMPARE(entry.getKey("/AFRelationship").getName(), std::string("/Data"));
        QCOMPARE(entry.getKey("/UF").getUTF8Value(), kQuote.name);
        QPDFEmbeddedFileDocumentHelper files(qpdf);
        QCOMPARE(files.getEmbeddedFiles().size(), std::size_t{1});
        QCOMPARE(files.getEmbeddedFile(kQuote.name)->getObjectHandle().getObjGen(),
                 entry.getObjGen());
        QPDFEFStreamObjectHelper stream(entry.getKey("/EF").getKey("/F"));
        QCOMPARE(stream.getSubtype(), kQuote.mimeType);
        QVERIFY(QString::fromStdString(stream.getModDate())
                    .contains(QRegularExpression("^D:20\\d{12}")));
        QCOMPARE(stream.getSize(), kQuote.content.size());
    }

    // The PDF before and after the file is attached, and the file, left for poppler's tools
    // (pdf_attachment_read_by_poppler, poppler_reads_attachment.sh): they read it as any reader
    // would, also where qpdf for Windows wrote it under Wine, and list and save the file.
    void leaves_a_pdf_with_its_file_for_poppler()
    {
        QDir out(QDir::current().filePath(QStringLiteral("pdf_attachment_poppler")));
        QVERIFY(out.removeRecursively() && QDir().mkpath(out.path()));
        const QString before = out.filePath(QStringLiteral("before.pdf"));
        const QString after = out.filePath(QStringLiteral("after.pdf"));
        writePdf(before, 3);
        QVERIFY(QFile::copy(before, after));
        const auto attached = agirlik::attachToPdf(pathOf(after), kQuote);
        QVERIFY2(attached.outcome == PdfOutcome::done, attached.detail.c_str());
        QVERIFY(QDir().mkpath(out.filePath(QStringLiteral("attached"))));
        writeBytes(out.filePath(QStringLiteral("attached/") + QString::fromStdString(kQuote.name)),
                   QByteArray::fromStdString(kQuote.content));
    }

    // Cut short anywhere, the PDF is refused, never read wrong, and left as it was.
    void a_pdf_cut_short_is_refused_and_left_as_it_was()
    {
        const QString whole = m_dir.filePath(QStringLiteral("whole.pdf"));
        writePdf(whole, 2);
        QVERIFY(agirlik::attachToPdf(pathOf(whole), kQuote).outcome == PdfOutcome::done);
        const QByteArray bytes = bytesOf(whole);
        const QString cut = m_dir.filePath(QStringLiteral("cut.pdf"));
        const QRegularExpression lastOffset("startxref\\s+(\\d+)\\s+%%EOF\\s*$");
        const qsizetype wholeFrom = lastOffset.match(QString::fromLatin1(bytes)).capturedEnd(1);
        QVERIFY(wholeFrom > 0);
        std::set<qsizetype> lengths;
        for (qsizetype length = 0; length < bytes.size(); length += 1 + bytes.size() / 300)
            lengths.insert(length);
        for (qsizetype tail = 1; tail <= 64; ++tail)
            lengths.insert(bytes.size() - tail);
        for (const qsizetype length : lengths) {
            const QByteArray shorter = bytes.left(length);
            writeBytes(cut, shorter);
            const auto read = agirlik::readPdfAttachment(pathOf(cut), kQuote.name);
            const auto attached = agirlik::attachToPdf(pathOf(cut), kQuote);
            const QByteArray after = bytesOf(cut);
            const QString where = QStringLiteral("cut at %1 of %2 bytes: read %3 (%4), attach %5")
                                      .arg(length)
                                      .arg(bytes.size())
                                      .arg(outcomeName(read.outcome), read.detail.c_str(),
                                           outcomeName(attached.outcome));
            // Cut after the last cross-reference table's offset, every object is whole: the
            // PDF may be read, but then exactly.
            if (length >= wholeFrom) {
                QVERIFY2(read.outcome == PdfOutcome::done || read.outcome == PdfOutcome::damaged,
                         qPrintable(where));
                if (read.outcome == PdfOutcome::done)
                    QCOMPARE(read.attachment.content, kQuote.content);
                continue;
            }
            const PdfOutcome expected =
                shorter.contains("%PDF-") ? PdfOutcome::damaged : PdfOutcome::notPdf;
            QVERIFY2(read.outcome == expected, qPrintable(where));
            QVERIFY2(attached.outcome == expected, qPrintable(where));
            QVERIFY2(after == shorter, qPrintable(where));
        }
    }

    void files_that_hold_no_such_attachment_are_told_apart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<PdfOutcome>("outcome");
        QTest::newRow("no file") << "" << PdfOutcome::cannotRead;
        QTest::newRow("an empty file") << "empty" << PdfOutcome::notPdf;
        QTest::newRow("a text file") << "text" << PdfOutcome::notPdf;
        QTest::newRow("a PNG picture") << "png" << PdfOutcome::notPdf;
        QTest::newRow("a PDF header and nothing more") << "header" << PdfOutcome::damaged;
        QTest::newRow("a PDF without attachments") << "plain" << PdfOutcome::noAttachment;
        QTest::newRow("a PDF with a file of another name") << "other" << PdfOutcome::noAttachment;
        QTest::newRow("a PDF whose file is past the size read") << "large" << PdfOutcome::tooLarge;
    }
    void files_that_hold_no_such_attachment_are_told_apart()
    {
        QFETCH(QString, file);
        QFETCH(PdfOutcome, outcome);
        const QString path = m_dir.filePath(QStringLiteral("kind-%1.pdf").arg(file));
        std::size_t maxBytes = agirlik::maxAttachmentBytes;
        if (file == "empty") {
            writeBytes(path, {});
        } else if (file == "text") {
            writeBytes(path, "Teklif: Yuvarlak 20 mm, 14 adet\n");
        } else if (file == "png") {
            writeBytes(path, QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
        } else if (file == "header") {
            writeBytes(path, "%PDF-1.4\n");
        } else if (file == "plain") {
            writePdf(path, 1);
        } else if (file == "other") {
            writePdf(path, 1);
            PdfAttachment other = kQuote;
            other.name = "başka.xml";
            QVERIFY(agirlik::attachToPdf(pathOf(path), other).outcome == PdfOutcome::done);
        } else if (file == "large") {
            writePdf(path, 1);
            QVERIFY(agirlik::attachToPdf(pathOf(path), kQuote).outcome == PdfOutcome::done);
            maxBytes = kQuote.content.size() - 1;
        }
        const QByteArray before = bytesOf(path);
        const auto read = agirlik::readPdfAttachment(pathOf(path), kQuote.name, maxBytes);
        QVERIFY2(read.outcome == outcome,
                 qPrintable(outcomeName(read.outcome) + ": " + read.detail.c_str()));
        QVERIFY(read.attachment.content.empty());
        if (outcome == PdfOutcome::cannotRead || outcome == PdfOutcome::notPdf ||
            outcome == PdfOutcome::damaged) {
            QVERIFY(agirlik::attachToPdf(pathOf(path), kQuote).outcome == outcome);
            QCOMPARE(bytesOf(path), before);
        }
    }

    // A PDF that cannot be written whole (the disk full, here a limit on a file's size) is not
    // written at all: the original stays, and nothing is left beside it.
    void a_pdf_that_cannot_be_written_whole_is_left_as_it_was()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("dolu.pdf"));
        writePdf(pdf, 1);
        const QByteArray before = bytesOf(pdf);
        PdfAttachment large = kQuote;
        for (int i = 0; i < 4000; ++i)
            large.content += std::to_string(i * 7919) + "\n";
        std::optional<agirlik::PdfAttachResult> attached;
        {
            const FileSizeLimit limit(before.size() + 1000);
            if (!limit.limited())
                QSKIP("no limit on a file's size can be set here");
            attached = agirlik::attachToPdf(pathOf(pdf), large);
        }
        QVERIFY2(attached->outcome == PdfOutcome::cannotWrite,
                 qPrintable(outcomeName(attached->outcome) + ": " + attached->detail.c_str()));
        QCOMPARE(bytesOf(pdf), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"dolu.pdf"});
    }

    // Each outcome the window may show has its own Turkish sentence, naming the file.
    void every_failure_has_its_own_sentence_naming_the_file()
    {
        const QString file = QStringLiteral("Teklif Işık.pdf");
        std::set<QString> sentences;
        for (const PdfOutcome outcome :
             {PdfOutcome::cannotRead, PdfOutcome::notPdf, PdfOutcome::damaged,
              PdfOutcome::noAttachment, PdfOutcome::tooLarge, PdfOutcome::cannotWrite}) {
            const QString sentence = agirlik::pdfOutcomeText(outcome, file);
            QVERIFY2(sentence.contains(QStringLiteral("\u201cTeklif Işık.pdf\u201d")),
                     qPrintable(sentence));
            sentences.insert(sentence);
        }
        QCOMPARE(sentences.size(), std::size_t{6});
        QVERIFY(agirlik::pdfOutcomeText(PdfOutcome::done, file).isEmpty());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(PdfAttachmentTests)
#include "pdf_attachment_test.moc"
