// The offer on paper: where the pages break, and the PDF it writes read back with poppler's
// tools (pdftotext, pdfinfo, pdffonts) as any reader of it would: A4, the fonts embedded, the
// figures and Turkish letters intact, the head row and "Sayfa k / N" on every page.

#include "offer_document.h"
#include "test_platform.h"

#include "worked_examples.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

using agirlik::Calculation;
using agirlik::examples::calculation;

const agirlik::LocalTime kNow{2027, 1, 2, 19, 22, 5};

agirlik::Offer offerOf(const std::vector<Calculation>& lines, agirlik::OfferTermTexts texts = {})
{
    const auto terms = agirlik::readOfferTerms(texts);
    return agirlik::makeOffer(lines, std::get<agirlik::OfferTerms>(terms), kNow);
}

std::vector<Calculation> manyLines(std::size_t count, bool withC = false)
{
    std::vector<Calculation> lines;
    const std::vector<Calculation> cycle =
        withC ? std::vector<Calculation>{calculation("A"), calculation("C"), calculation("D")}
              : std::vector<Calculation>{calculation("A"), calculation("B"), calculation("D")};
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back(cycle[i % cycle.size()]);
    return lines;
}

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(%1 failed: %2)")
            .arg(tool, QString::fromUtf8(process.readAllStandardError()));
    // Qt writes the "fi" ligature into the PDF's text ("kg ﬁyatı"): a reader spells it out.
    return QString::fromUtf8(process.readAllStandardOutput()).replace(QChar(0xFB01), "fi");
}

QString pageText(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    return run("pdftotext", {"-layout", "-f", number, "-l", number, pdf, "-"});
}

int pageCount(const QString& pdf)
{
    const QRegularExpression pages("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption);
    return pages.match(run("pdfinfo", {pdf})).captured(1).toInt();
}

// The text with every run of blanks (line ends too) as one space.
QString flat(QString text) { return text.simplified(); }

} // namespace

class OfferDocumentTests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                m_missing = QStringLiteral("%1 (poppler-utils) is needed").arg(tool);
        if (kPdfToolsRequired && !m_missing.isEmpty())
            QFAIL(qPrintable(m_missing));
        QVERIFY(m_dir.isValid());
    }

    void page_breaks_keep_rows_whole_and_the_totals_with_a_row_data()
    {
        QTest::addColumn<std::vector<double>>("rows");
        QTest::addColumn<double>("tail");
        QTest::addColumn<std::vector<std::size_t>>("starts");
        // First page 10 high for rows, the others 12.
        QTest::newRow("all on one page")
            << std::vector<double>{3, 3, 3} << 1.0 << std::vector<std::size_t>{0};
        QTest::newRow("a row that would cross the foot starts the next page")
            << std::vector<double>{4, 4, 4, 4} << 0.0 << std::vector<std::size_t>{0, 2};
        QTest::newRow("the totals take the last row to a page of their own")
            << std::vector<double>{3, 3, 3} << 2.0 << std::vector<std::size_t>{0, 2};
        QTest::newRow("the totals fit under the last row exactly")
            << std::vector<double>{3, 3, 3} << 1.0 << std::vector<std::size_t>{0};
        QTest::newRow("later pages hold more")
            << std::vector<double>{5, 5, 4, 4, 4, 4} << 0.0 << std::vector<std::size_t>{0, 2, 5};
        QTest::newRow("a row taller than a page has a page")
            << std::vector<double>{2, 30, 2} << 0.0 << std::vector<std::size_t>{0, 1, 2};
    }
    void page_breaks_keep_rows_whole_and_the_totals_with_a_row()
    {
        QFETCH(std::vector<double>, rows);
        QFETCH(double, tail);
        QFETCH(std::vector<std::size_t>, starts);
        QCOMPARE(agirlik::pageStarts(rows, 10, 12, tail), starts);
    }

    void pdf_is_a4_with_its_fonts_embedded_and_every_figure_read_back()
    {
        if (!m_missing.isEmpty())
            QSKIP(qPrintable(m_missing));
        const QString pdf = m_dir.filePath("teklif.pdf");
        const agirlik::Offer offer = offerOf({calculation("A"), calculation("D"), calculation("B")},
                                             {.customer = "Işık Çelik Döküm Ltd. Şti.",
                                              .validityDays = "3",
                                              .note = "Nakliye alıcıya aittir; ödeme peşin."});
        QCOMPARE(agirlik::writeOfferPdf(offer, pdf), std::nullopt);
        QVERIFY(run("pdfinfo", {pdf}).contains(QRegularExpression("Page size:.* pts \\(A4\\)")));
        QCOMPARE(pageCount(pdf), 1);
        // Every font embedded: pdffonts' "emb" column says "yes" on each font's line.
        const QStringList fonts = run("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts)
            QVERIFY2(font.contains(
                         QRegularExpression("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$")),
                     qPrintable(font));

        const QString text = flat(pageText(pdf, 1));
        const QStringList expected{
            "Ağırlık hesaplama programı", "VELMORA https://www.velmora.example/", "FİYAT TEKLİFİ",
            "Teklif No: 20270102-192205", "Tarih: 2 Ocak 2027",
            "Geçerlilik: 5 Ocak 2027 tarihine kadar (3 gün)", "Sayın Işık Çelik Döküm Ltd. Şti.",
            // the rows, as the quote writes their cells
            "1 Yuvarlak 10 mm, Demir Alaşımları 1000 mm × 1 adet 27 x 0.9 mm 0,617 0,001 0,617 "
            "1000 617,00",
            "2 Kare 100 mm, Demir Alaşımları 250 m × 2 adet 27 x 0.9 mm 39.250,000 0,243 "
            "39.250,243 1,5 58.875,36",
            "3 Lama 50 × 10 mm, Demir Alaşımları 2,5 m × 2 adet 27 x 0.9 mm 19,625 0,012 19,637 "
            "12,5 245,46",
            "Toplam ağırlık 39.270,497 kg", "Ara toplam 59.737,82 TL", "KDV (%20) 11.947,56 TL",
            "Genel toplam (KDV dahil) 71.685,38 TL",
            "Yalnız: Yetmiş Bir Bin Altı Yüz Seksen Beş Türk Lirası Otuz Sekiz Kuruş",
            "Not: Nakliye alıcıya aittir; ödeme peşin.", "Sayfa 1 / 1"};
        for (const QString& part : expected)
            QVERIFY2(text.contains(part), qPrintable(part + "\n in: " + text));
    }

    // 200 lines: every page has the head row and its "Sayfa k / N"; every row is on one line
    // of one page, whole, in order.
    void every_page_has_its_head_row_and_number_and_no_row_is_split()
    {
        if (!m_missing.isEmpty())
            QSKIP(qPrintable(m_missing));
        const QString pdf = m_dir.filePath("uzun.pdf");
        const agirlik::Offer offer = offerOf(manyLines(200));
        QCOMPARE(agirlik::writeOfferPdf(offer, pdf), std::nullopt);
        const int pages = pageCount(pdf);
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
        QCOMPARE(agirlik::offerPageCount(offer), pages);
        int nextRow = 1;
        for (int page = 1; page <= pages; ++page) {
            const QString text = pageText(pdf, page);
            for (const char* word : {"No", "Ürün", "Miktar × Adet", "Testere", "Miktarı", "Firesi",
                                     "Toplam", "kg fiyatı", "Tutarı"})
                QVERIFY2(
                    text.contains(QString::fromUtf8(word)),
                    qPrintable(QStringLiteral("page %1 lacks the head %2").arg(page).arg(word)));
            QVERIFY2(flat(text).endsWith(QStringLiteral("Sayfa %1 / %2").arg(page).arg(pages)),
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(flat(text).right(60))));
            const QRegularExpression rowLine(
                "^\\s*(\\d+)\\s+(Yuvarlak|Kare|Lama) .* (\\S+,\\d\\d)\\s*$",
                QRegularExpression::MultilineOption);
            for (auto match = rowLine.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch row = match.next();
                QCOMPARE(row.captured(1).toInt(), nextRow);
                const auto& cells = offer.rows[static_cast<std::size_t>(nextRow - 1)];
                QCOMPARE(row.captured(3), QString::fromStdString(cells.back()));
                ++nextRow;
            }
        }
        QCOMPARE(nextRow, 201);
    }

    void offer_without_every_price_names_the_lines_and_has_no_money_totals()
    {
        if (!m_missing.isEmpty())
            QSKIP(qPrintable(m_missing));
        const QString pdf = m_dir.filePath("fiyatsiz.pdf");
        QCOMPARE(agirlik::writeOfferPdf(
                     offerOf({calculation("A"), calculation("C"), calculation("D")}), pdf),
                 std::nullopt);
        const QString text = flat(pageText(pdf, 1));
        QVERIFY(text.contains("Toplam ağırlık 39.280,453 kg"));
        QVERIFY(text.contains("Fiyatı olmayan satır: 2."));
        QVERIFY(!text.contains("Ara toplam"));
        QVERIFY(!text.contains("Yalnız"));
    }

    void a_file_that_cannot_be_written_is_named_and_nothing_is_left()
    {
        const QString pdf = m_dir.filePath("yok/teklif.pdf");
        const std::optional<QString> failed =
            agirlik::writeOfferPdf(offerOf({calculation("A")}), pdf);
        QVERIFY(failed);
        QVERIFY2(failed->contains(QDir::toNativeSeparators(pdf)), qPrintable(*failed));
        QVERIFY(!QFile::exists(pdf));
    }

private:
    QTemporaryDir m_dir;
    QString m_missing;
};

QTEST_MAIN(OfferDocumentTests)
#include "offer_document_test.moc"
