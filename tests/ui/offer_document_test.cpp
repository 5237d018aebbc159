// The offer on paper: where the pages break, and the PDF it writes read back with poppler's
// tools (pdftotext, pdfinfo, pdffonts) as any reader of it would: A4, the fonts embedded, the
// figures and Turkish letters intact, every figure whole on the page, the head row and
// "Sayfa k / N" on every page.

#include "offer_document.h"
#include "pdf_reader.h"
#include "text_fits.h"

#include "worked_examples.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

using agirlik::Calculation;
using agirlik::examples::calculation;

// A fixed clock keeps the printed values the same on every run: the offer's number comes out as
// 20270102-192205 and its date as 2 Ocak 2027, the texts the PDF test looks for.
const agirlik::LocalTime kNow{2027, 1, 2, 19, 22, 5};

// Goes through the terms as typed, the way a user gives them. std::get throws when the terms were
// refused, so a test that passes unreadable terms fails here rather than printing an offer on
// other terms.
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

// The lines of the largest figures a panel can show, each with the longest grade and blade:
// the widest figures and words an offer's table holds.
std::vector<Calculation> largestLines()
{
    // Gives the index of the longest name, counted in QString characters and not in UTF-8 bytes: a
    // letter such as "ş" takes two bytes but one place on the page. On a tie the first one stays.
    const auto longest = [](const auto& list) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (QString::fromUtf8(list[i].data(), qsizetype(list[i].size())).size() >
                QString::fromUtf8(list[at].data(), qsizetype(list[at].size())).size())
                at = i;
        return static_cast<std::int16_t>(at);
    };
    std::vector<Calculation> lines;
    for (const LargestLine& line : kLargestLines) {
        // Filled by position, so the order of these values has to follow the order of the struct's
        // fields.
        const agirlik::PanelTexts texts{longest(agirlik::kMaterials),
                                        static_cast<agirlik::UnitIndex>(line.unit),
                                        longest(agirlik::kBlades),
                                        line.size,
                                        line.thickness,
                                        line.length,
                                        line.price,
                                        line.count};
        const auto shape = static_cast<agirlik::Shape>(line.panel);
        const agirlik::Outcome outcome = agirlik::hesapla(shape, texts);
        // A result that carries a warning is refused as well as a missing one. qFatal stops the
        // run because QVERIFY, which returns without a value, cannot be used in a function that
        // returns one.
        if (!outcome.results || outcome.warning)
            qFatal("a largest line was not calculated");
        lines.push_back({shape, texts, *outcome.results});
    }
    return lines;
}

// A worked example's row as the page writes it: its number, the bar with its grade, the
// length and count, the blade and the figures, as the examples file has them.
QString rowAsPrinted(std::size_t number, std::string_view name)
{
    const auto& s = agirlik::examples::section(name);
    const std::string& line = agirlik::examples::detail::value(s, "quote line");
    // "Yuvarlak 10 mm, Demir Alaşımları, 1000 mm × 1 adet, testere 27 x 0.9 mm: ..."
    const QStringList words =
        QString::fromStdString(line.substr(0, line.find(": "))).split(QStringLiteral(", "));
    // Puts back the comma after the bar that the split took away, and drops the word "testere"
    // before the blade's size. The first three words have to be there; value(3) gives an empty
    // string for a line that names no blade.
    QStringList row{QString::number(number), words[0] + ',', words[1], words[2],
                    words.value(3).remove(QStringLiteral("testere "))};
    // The keys stand in the order of the table's columns, since the row is compared as one run of
    // text.
    for (const char* key : {"weight", "waste", "total", "price", "cost"})
        row << QString::fromStdString(agirlik::examples::detail::value(s, key));
    // Flattened by the same function as the page's text, so that differences in spacing do not
    // count when the two are compared.
    return pdf::flat(row.join(' '));
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot whose name ends in _data
// supplies the rows for the test of the same name. The tests share one temporary folder and the
// result of the search for poppler's tools.
class OfferDocumentTests : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Looks for the tools once. Where they are required, a missing one fails here, and Qt Test
    // then runs none of the tests; elsewhere the tests that read a PDF back skip themselves, and
    // the others still run.
    void initTestCase()
    {
        m_missing = pdf::missingTools();
        if (kPdfToolsRequired && !m_missing.isEmpty())
            QFAIL(qPrintable(m_missing));
        QVERIFY(m_dir.isValid());
    }

    void page_breaks_keep_rows_whole_and_the_totals_with_a_row_data()
    {
        // The columns are the row heights, the height of the totals under the last row, and the
        // index of the first row on each page. Qt checks each value's type against its column,
        // which is why the tails are written 1.0 and 0.0, not 1 and 0.
        QTest::addColumn<std::vector<double>>("rows");
        QTest::addColumn<double>("tail");
        QTest::addColumn<std::vector<std::size_t>>("starts");
        // First page 10 high for rows, the others 12.
        QTest::newRow("all on one page")
            << std::vector<double>{3, 3, 3} << 1.0 << std::vector<std::size_t>{0};
        // 4 + 4 = 8 fits in 10, a third row would make 12, so page two starts at row index 2.
        QTest::newRow("a row that would cross the foot starts the next page")
            << std::vector<double>{4, 4, 4, 4} << 0.0 << std::vector<std::size_t>{0, 2};
        // The rows alone take 9 of 10, but with the totals 11. The last row moves along, so that
        // the totals never stand on a page without a row.
        QTest::newRow("the totals take the last row to a page of their own")
            << std::vector<double>{3, 3, 3} << 2.0 << std::vector<std::size_t>{0, 2};
        // 9 + 1 = 10: a page filled to its very foot is not yet too full.
        QTest::newRow("the totals fit under the last row exactly")
            << std::vector<double>{3, 3, 3} << 1.0 << std::vector<std::size_t>{0};
        // 5 + 5 fills the first page's 10, then 4 + 4 + 4 fills the second's 12, and the last row
        // starts a third at index 5.
        QTest::newRow("later pages hold more")
            << std::vector<double>{5, 5, 4, 4, 4, 4} << 0.0 << std::vector<std::size_t>{0, 2, 5};
        // A row of 30 fits no page, yet it has to be placed: it gets a page to itself, and the row
        // after it starts another instead of the breaking going on without end.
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
        const QString path = m_dir.filePath("teklif.pdf");
        const agirlik::Offer offer = offerOf({calculation("A"), calculation("D"), calculation("B")},
                                             {.customer = "Işık Çelik Döküm Ltd. Şti.",
                                              .validityDays = "3",
                                              .note = "Nakliye alıcıya aittir; ödeme peşin."});
        // nullopt means the file was written; otherwise the result holds the message for the user.
        QCOMPARE(agirlik::writeOfferPdf(offer, path), std::nullopt);
        QVERIFY(pdf::info(path).contains(QRegularExpression("Page size:.* pts \\(A4\\)")));
        QCOMPARE(pdf::pages(path), 1);
        // Every font embedded: pdffonts' "emb" column says "yes" on each font's line.
        const QStringList fonts = pdf::fonts(path);
        QVERIFY(!fonts.isEmpty());
        // The pattern is tied to the line's end, where emb, sub, uni and the two numbers of the
        // object ID stand. Counting from the end makes the first "yes" the emb column, whatever
        // spaces the names and encodings before it hold.
        for (const QString& font : fonts)
            QVERIFY2(font.contains(
                         QRegularExpression("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$")),
                     qPrintable(font));

        const QString text = pdf::flat(pdf::text(path, 1));
        // The validity date is the offer's day plus the days typed: 2 Ocak and 3 days give 5 Ocak.
        // The rows are numbered by their place in the offer, so D is 2 and B is 3.
        QStringList expected{"Ağırlık hesaplama programı",
                             "VELMORA https://www.velmora.example/",
                             "FİYAT TEKLİFİ",
                             "Teklif No: 20270102-192205",
                             "Tarih: 2 Ocak 2027",
                             "Geçerlilik: 5 Ocak 2027 tarihine kadar (3 gün)",
                             "Sayın Işık Çelik Döküm Ltd. Şti.",
                             rowAsPrinted(1, "A"),
                             rowAsPrinted(2, "D"),
                             rowAsPrinted(3, "B"),
                             "Not: Nakliye alıcıya aittir; ödeme peşin.",
                             "Sayfa 1 / 1"};
        for (const std::string& line : agirlik::examples::offerTotalsAsPrinted("offer A D B"))
            expected << QString::fromStdString(line);
        for (const QString& part : expected)
            QVERIFY2(text.contains(part), qPrintable(part + "\n in: " + text));
    }

    // The largest figures the panels show, in an offer of every shape: each figure of the
    // table and of the totals one word, whole, on an A4 page, inside its margins; portrait,
    // unless the figures are wider than a portrait page can hold at any type the table takes
    // (figures longer than any panel shows, to try that).
    void the_largest_figures_are_whole_inside_the_margins_data()
    {
        // Each figure with "999." written before it so many times.
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("pageSize");
        // A4 is 595.28 by 841.89 points. The pattern takes the height rounded to 842 or written
        // out from 841, with or without decimals.
        const QString portrait = "595(\\.\\d+)? x 84[12](\\.\\d+)?";
        const QString landscape = "84[12](\\.\\d+)? x 595(\\.\\d+)?";
        QTest::newRow("the largest figures a panel shows: portrait") << 0 << portrait;
        QTest::newRow("four digits more: a smaller type, still portrait") << 1 << portrait;
        QTest::newRow("twelve digits more: landscape") << 3 << landscape;
    }
    void the_largest_figures_are_whole_inside_the_margins()
    {
        if (!m_missing.isEmpty())
            QSKIP(qPrintable(m_missing));
        QFETCH(int, times);
        QFETCH(QString, pageSize);
        const QString path = m_dir.filePath("en-buyuk.pdf");
        agirlik::Offer offer = offerOf(largestLines(), {.customer = "Işık Çelik Döküm Ltd. Şti."});
        // The cells are lengthened in the finished offer, as no panel could calculate such
        // figures. Cell c belongs to kOfferColumns[c], and only figure columns are touched; words,
        // counts and the totals stay as made.
        for (agirlik::OfferRow& row : offer.rows)
            for (std::size_t c = 0; c < row.size(); ++c)
                if (agirlik::lineColumn(agirlik::kOfferColumns[c]).kind ==
                    agirlik::CellKind::Figure) {
                    // Each round puts four characters in front: with times at 3, a figure starts
                    // "999.999.999." and is twelve characters longer.
                    for (int i = 0; i < times; ++i)
                        row[c].insert(0, "999.");
                }
        QCOMPARE(agirlik::writeOfferPdf(offer, path), std::nullopt);
        QVERIFY2(pdf::info(path).contains(QRegularExpression("Page size: +" + pageSize + " pts")),
                 qPrintable(pdf::info(path)));
        const std::vector<pdf::Word> words = pdf::words(path);
        QVERIFY(!words.empty());
        // 15 mm in points, at 25.4 mm and 72 points to the inch: about 42.5.
        const double margin = 15 / 25.4 * 72;
        for (const pdf::Word& word : words) {
            // Half a point of slack on each side allows for rounding in the boxes read back. The
            // page's size is taken from each word, so the check holds for portrait and landscape
            // alike.
            const QRectF inside(QPointF(margin, margin) - QPointF(0.5, 0.5),
                                QPointF(word.pageSize.width(), word.pageSize.height()) -
                                    QPointF(margin, margin) + QPointF(0.5, 0.5));
            QVERIFY2(inside.contains(word.box),
                     qPrintable(QStringLiteral("%1 on page %2 at %3, %4 to %5, %6")
                                    .arg(word.text)
                                    .arg(word.page)
                                    .arg(word.box.left())
                                    .arg(word.box.top())
                                    .arg(word.box.right())
                                    .arg(word.box.bottom())));
        }
        // Every figure, and every word of the words' cells (a count of nine digits among them).
        QStringList whole;
        // Empty parts are skipped because an empty cell would otherwise ask for an empty word,
        // which the page cannot show.
        for (const agirlik::OfferRow& row : offer.rows)
            for (const std::string& cell : row)
                whole << QString::fromStdString(cell).split(' ', Qt::SkipEmptyParts);
        for (const auto& [label, figure] : offer.totals)
            whole << QString::fromStdString(figure).split(' ');
        // Makes sure the list holds the largest figure and the nine-digit count, so that the loop
        // below cannot pass on smaller ones.
        QVERIFY(whole.contains(QString("999.").repeated(times) + "996.951.545.272.499,875"));
        QVERIFY(whole.contains("127000000"));
        // Compared with whole words: a figure broken over two lines would be read back as two
        // words, and neither would equal it.
        for (const QString& word : whole)
            QVERIFY2(std::any_of(words.begin(), words.end(),
                                 [&word](const pdf::Word& found) { return found.text == word; }),
                     qPrintable(word + " is not one word of the page"));
    }

    // 200 lines: every page has the head row and its "Sayfa k / N"; every row is on one line
    // of one page, whole, in order.
    void every_page_has_its_head_row_and_number_and_no_row_is_split()
    {
        if (!m_missing.isEmpty())
            QSKIP(qPrintable(m_missing));
        const QString path = m_dir.filePath("uzun.pdf");
        const agirlik::Offer offer = offerOf(manyLines(200));
        QCOMPARE(agirlik::writeOfferPdf(offer, path), std::nullopt);
        const int pages = pdf::pages(path);
        // With at least four pages there are middle pages to check, not just a first and a last.
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
        QCOMPARE(agirlik::offerPageCount(offer), pages);
        // Counts on across the pages and is not set back, so a row lost, repeated or out of order
        // at a page break shows up as a wrong number.
        int nextRow = 1;
        for (int page = 1; page <= pages; ++page) {
            // Kept with its line breaks, which the row pattern below needs; it is flattened only
            // where spacing must not count.
            const QString text = pdf::text(path, page);
            // Sought word by word, so that a head set on more than one line of its cell is still
            // found.
            for (const std::string& head : agirlik::examples::offerHeads("TL"))
                for (const QString& word : QString::fromStdString(head).split(' '))
                    QVERIFY2(text.contains(word),
                             qPrintable(QStringLiteral("page %1 lacks the head %2")
                                            .arg(page)
                                            .arg(QString::fromStdString(head))));
            QVERIFY2(
                pdf::flat(text).endsWith(QStringLiteral("Sayfa %1 / %2").arg(page).arg(pages)),
                qPrintable(QStringLiteral("page %1: %2").arg(page).arg(pdf::flat(text).right(60))));
            // MultilineOption lets ^ and $ match at each line of the page. A row is a line that
            // starts with a number and one of the three shapes, which leaves out the heads and the
            // foot.
            const QRegularExpression rowLine("^\\s*(\\d+)\\s+(Yuvarlak|Kare|Lama) .*$",
                                             QRegularExpression::MultilineOption);
            // The whole line has to equal the expected row, so a row wrapped onto a second line
            // fails. Row 4 gives (4 - 1) % 3 = 0 and is compared with A.
            for (auto match = rowLine.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch row = match.next();
                QCOMPARE(row.captured(1).toInt(), nextRow);
                const std::string_view names[] = {"A", "B", "D"};
                QCOMPARE(pdf::flat(row.captured(0)),
                         rowAsPrinted(std::size_t(nextRow), names[(nextRow - 1) % 3]));
                ++nextRow;
            }
        }
        // One past the last row: without this check, rows missing from the end would go unnoticed.
        QCOMPARE(nextRow, 201);
    }

    void offer_without_every_price_names_the_lines_and_has_no_money_totals()
    {
        if (!m_missing.isEmpty())
            QSKIP(qPrintable(m_missing));
        const QString path = m_dir.filePath("fiyatsiz.pdf");
        QCOMPARE(agirlik::writeOfferPdf(
                     offerOf({calculation("A"), calculation("C"), calculation("D")}), path),
                 std::nullopt);
        const QString text = pdf::flat(pdf::text(path, 1));
        for (const std::string& line : agirlik::examples::offerTotalsAsPrinted("offer A C D"))
            QVERIFY2(text.contains(QString::fromStdString(line)), line.c_str());
        // The loop above only proves that the expected lines are there; these two checks prove
        // that the money lines are not.
        QVERIFY(!text.contains("Ara toplam"));
        QVERIFY(!text.contains("Yalnız"));
    }

    void a_file_that_cannot_be_written_is_named_and_nothing_is_left()
    {
        // The folder "yok" is never made, so the file cannot be opened for writing. No PDF is read
        // back here, and the test needs none of poppler's tools.
        const QString path = m_dir.filePath("yok/teklif.pdf");
        const std::optional<QString> failed =
            agirlik::writeOfferPdf(offerOf({calculation("A")}), path);
        // Has to come before the message is read: on failure QVERIFY leaves the test, and an empty
        // optional is not dereferenced.
        QVERIFY(failed);
        QVERIFY2(failed->contains(QDir::toNativeSeparators(path)), qPrintable(*failed));
        QVERIFY(!QFile::exists(path));
    }

private:
    // Removed with all its files when the test object goes. Each test writes under a name of its
    // own; the rows of the largest-figures test write over the same file in turn.
    QTemporaryDir m_dir;
    // Empty when every tool was found; otherwise the text shown as the reason for a skip or a
    // failure.
    QString m_missing;
};

// Makes the application object that Qt needs before fonts can be used, then runs the tests. The
// .moc file is included below because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(OfferDocumentTests)
#include "offer_document_test.moc"
