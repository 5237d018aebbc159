// The printed offer from the window: Ctrl+S saves it through the file dialog, Ctrl+P opens the
// print preview, from either window; the terms typed in the quote window; what the user is
// told before and after; nothing opens without a calculation or with terms that cannot be
// printed.

#include "modal_boxes.h"
#include "pdf_reader.h"
#include "test_platform.h"
#include "window_fixture.h"

#include "offer_document.h"
#include "offer_fields.h"
#include "offer_output.h"
#include "pdf_attachment.h"
#include "pdf_attachment_words.h"
#include "quote_file.h"
#include "quote_window.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QtPrintSupport/qtprintsupportglobal.h>
#if QT_CONFIG(printpreviewdialog)
#include <QPrintPreviewDialog>
#endif
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using agirlik::examples::example;

// Answers the next modal dialogs: a file dialog with the path given (cancelled once the path
// is typed, when asked to), the print preview by closing it; and keeps what showed and what
// the window's sign said at that moment. Message boxes are its ModalBoxes' to answer (a
// warning by its button; a question no test expected fails the test).
class DialogAnswer : public QObject {
public:
    enum class Files { Accept, Cancel };
    DialogAnswer(QString path, const QLabel* sign, Files files = Files::Accept)
        : m_path(std::move(path)), m_sign(sign), m_files(files)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(5);
    }
    ModalBoxes boxes;
    QStringList shown; // "file dialog", "preview"
    QStringList signs; // the sign as each showed
    QString offered;   // the file the first file dialog offered, before a name was typed

private:
    void answer()
    {
        // Each is answered at once, and so closed by the next tick.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            // Typed into its name box, as a user types it. The dialog settles its folder after
            // it shows and may put its first name back meanwhile: it is answered once it holds
            // the path typed.
            if (offered.isEmpty())
                offered = files->selectedFiles().value(0);
            findControl<QLineEdit>(*files, QStringLiteral("fileNameEdit"))->setText(m_path);
            if (files->selectedFiles().value(0) != QFileInfo(m_path).absoluteFilePath())
                return;
            signs << m_sign->text();
            shown << "file dialog";
            if (m_files == Files::Cancel)
                return files->reject();
            return static_cast<QDialog*>(files)->accept();
        }
        if (qobject_cast<QMessageBox*>(modal))
            return;
        signs << m_sign->text();
#if QT_CONFIG(printpreviewdialog)
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            shown << "preview";
            return preview->reject();
        }
#endif
        shown << modal->metaObject()->className();
        modal->close();
    }
    QString m_path;
    const QLabel* m_sign;
    Files m_files;
    QTimer m_timer;
};

// Whether poppler's pdftotext reads the saved PDF here: under Wine there is none, and the PDF
// is read back by the Linux tests.
bool readsPdfs() { return kPdfToolsRequired || pdf::missingTools().isEmpty(); }

// One of the sentences of the examples file, as Qt shows it.
QString sentence(std::string_view name,
                 const std::vector<std::pair<std::string_view, std::string>>& values = {})
{
    return QString::fromStdString(agirlik::examples::sentence(name, values));
}

// What an offer section's page writes under its table, as typed in the examples file.
QStringList totalsAsPrinted(std::string_view offer)
{
    QStringList lines;
    for (const std::string& line : agirlik::examples::offerTotalsAsPrinted(offer))
        lines << QString::fromStdString(line);
    return lines;
}

} // namespace

class OfferWindowTest : public WindowFixture {
    Q_OBJECT
public:
    // Qt's own file dialog, which a test can answer, where the platform's would show (Windows).
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private:
    // A worked example calculated by F1 in its panel (not added to the quote).
    void calculate(std::string_view name)
    {
        fill(name);
        press(box(QStringLiteral("d%1").arg(agirlik::panelNumber(example(name).shape))),
              Qt::Key_F1);
    }
    const QLabel* sign() const { return find<QLabel>("notice"); }
    agirlik::QuoteWindow& quoteWindow() const
    {
        if (!window().quoteWindow())
            qFatal("no quote window made");
        return *window().quoteWindow();
    }
    QLineEdit* field(const char* name) const
    {
        return findControl<QLineEdit>(*window().quoteWindow(), name);
    }
    static void pressIn(QWidget* control, Qt::Key key)
    {
        control->activateWindow();
        if (!QTest::qWaitForWindowActive(control->window()))
            qFatal("the window of %s did not become active", qPrintable(control->objectName()));
        control->setFocus();
        QTest::keyClick(control, key, Qt::ControlModifier);
    }

    QTemporaryDir m_dir;

private Q_SLOTS:
    void nothing_calculated_opens_nothing_and_says_so()
    {
        DialogAnswer answer(m_dir.filePath("hic.pdf"), sign());
        pressIn(box("d1"), Qt::Key_S);
        pressIn(box("d1"), Qt::Key_P);
        QTest::qWait(50);
        QCOMPARE(answer.shown, QStringList());
        QCOMPARE(sign()->text(), agirlik::noOfferSign());
        QVERIFY(QDir(m_dir.path()).isEmpty());
    }

    void ctrl_s_saves_the_offer_of_the_quote_on_the_terms_typed()
    {
        add("A");
        add("D");
        add("B");
        type(field("musteri"), QStringLiteral("Işık Çelik Döküm Ltd. Şti."));
        const QString path = m_dir.filePath("teklif.pdf");
        DialogAnswer answer(path, sign());
        // From the quote window's own field.
        pressIn(field("musteri"), Qt::Key_S);
        QTRY_COMPARE(answer.shown, QStringList{"file dialog"});
        // Told before the dialog opens: the pages, the lines and the grand total.
        QCOMPARE(answer.signs.value(0),
                 QString::fromStdString(agirlik::examples::offerSummary("offer A D B", 1)));
        QVERIFY(QFile::exists(path));
        QCOMPARE(sign()->text(),
                 sentence("offer saved", {{"path", QDir::toNativeSeparators(path).toStdString()}}));
        if (!readsPdfs())
            return;
        const QString text = pdf::flat(pdf::text(path));
        for (const QString& part :
             QStringList{"Sayın Işık Çelik Döküm Ltd. Şti."} + totalsAsPrinted("offer A D B"))
            QVERIFY2(text.contains(part), qPrintable(part));
    }

    // The saved PDF carries its quote as a file, from which every line comes back to be
    // calculated again, with the terms typed and the offer's number as the page prints it.
    void the_saved_pdf_carries_its_quote_and_terms()
    {
        add("A");
        add("D");
        add("B");
        type(field("musteri"), QStringLiteral("Ali & Veli <Çelik> Ltd. Şti."));
        field("kdvOrani")->clear();
        type(field("kdvOrani"), QStringLiteral("8,5"));
        const QString path = m_dir.filePath("teklif.pdf");
        DialogAnswer answer(path, sign());
        pressIn(field("musteri"), Qt::Key_S);
        QTRY_COMPARE(answer.shown, QStringList{"file dialog"});

        const agirlik::PdfReadResult attached =
            agirlik::readPdfAttachment(path.toStdU16String(), std::string(agirlik::kQuoteFileName));
        QCOMPARE(attached.outcome, agirlik::PdfOutcome::done);
        QCOMPARE(attached.attachment.mimeType, std::string(agirlik::kQuoteFileMimeType));
        const agirlik::QuoteFileRead read = agirlik::readQuoteFile(attached.attachment.content);
        QVERIFY2(!read.problem, read.problem.value_or("").c_str());
        QVERIFY(!read.termsProblem);
        QCOMPARE(read.terms.customer, std::string("Ali & Veli <Çelik> Ltd. Şti."));
        QCOMPARE(read.terms.kdvRate, std::string("8,5"));
        const std::span<const agirlik::Calculation> quoted = window().quote().lines();
        QCOMPARE(read.quote.lines.size(), quoted.size());
        for (std::size_t i = 0; i < quoted.size(); ++i) {
            QCOMPARE(read.quote.lines[i].texts, quoted[i].texts);
            QCOMPARE(read.quote.lines[i].results, quoted[i].results);
        }
        QVERIFY(read.quote.changes.empty());
        QVERIFY(read.quote.refused.empty());
        if (!readsPdfs())
            return;
        QVERIFY2(pdf::flat(pdf::text(path))
                     .contains(QStringLiteral("Teklif No: ") + QString::fromStdString(read.number)),
                 read.number.c_str());
    }

    // Ctrl+O from the main window brings a saved offer back in place of a quote changed since:
    // its lines calculated again, its terms, and the number of the offer it now revises.
    void ctrl_o_brings_a_saved_offer_back_in_place_of_the_quote()
    {
        add("A");
        add("D");
        add("B");
        type(field("musteri"), QStringLiteral("Işık Çelik Döküm"));
        field("kdvOrani")->clear();
        type(field("kdvOrani"), QStringLiteral("8,5"));
        const std::vector<agirlik::Calculation> saved(window().quote().lines().begin(),
                                                      window().quote().lines().end());
        const QString path = m_dir.filePath("teklif.pdf");
        {
            DialogAnswer save(path, sign());
            pressIn(field("musteri"), Qt::Key_S);
            QTRY_COMPARE(save.shown, QStringList{"file dialog"});
        }
        const std::string number =
            agirlik::readQuoteFile(agirlik::readPdfAttachment(path.toStdU16String(),
                                                              std::string(agirlik::kQuoteFileName))
                                       .attachment.content)
                .number;
        QVERIFY(!number.empty());
        // Changed since: another line, another customer and rate.
        add("C");
        field("musteri")->clear();
        type(field("musteri"), QStringLiteral("Başka Müşteri"));
        field("kdvOrani")->clear();
        type(field("kdvOrani"), QStringLiteral("20"));

        DialogAnswer open(path, sign());
        open.boxes.answer(sentence("replace"));
        pressIn(box("d1"), Qt::Key_O);
        QTRY_COMPARE(open.shown, QStringList{"file dialog"});
        QTRY_COMPARE(window().quote().lines().size(), saved.size());
        for (std::size_t i = 0; i < saved.size(); ++i) {
            QCOMPARE(window().quote().lines()[i].texts, saved[i].texts);
            QCOMPARE(window().quote().lines()[i].results, saved[i].results);
        }
        QCOMPARE(open.boxes.boxes.size(), std::size_t{2}); // the question, then what came
        QCOMPARE(open.boxes.boxes[1].text, sentence("taken", {{"lines", "3"}}));
        const agirlik::OfferTermTexts terms = quoteWindow().offerFields().texts();
        QCOMPARE(terms.customer, std::string("Işık Çelik Döküm"));
        QCOMPARE(terms.kdvRate, std::string("8,5"));
        QCOMPARE(terms.revises, number);
    }

    // A PDF that carries no quote of the program's is refused, named, and nothing changes.
    void ctrl_o_refuses_a_pdf_without_its_quote()
    {
        add("A");
        const QString path = m_dir.filePath("baska.pdf");
        QCOMPARE(agirlik::writeOfferPdf(agirlik::makeOffer(window().quote().lines(), {}, {}), path),
                 std::nullopt);
        DialogAnswer open(path, sign());
        pressIn(box("d1"), Qt::Key_O);
        QTRY_COMPARE(open.shown, QStringList{"file dialog"});
        QTRY_COMPARE(open.boxes.texts(),
                     QStringList{agirlik::pdfOutcomeText(agirlik::PdfOutcome::noAttachment,
                                                         QStringLiteral("baska.pdf"))});
        QCOMPARE(window().quote().lines().size(), std::size_t{1});
    }

    void a_cancelled_dialog_writes_nothing()
    {
        add("A");
        DialogAnswer answer(m_dir.filePath("vazgecildi.pdf"), sign(), DialogAnswer::Files::Cancel);
        pressIn(box("d1"), Qt::Key_S);
        QTRY_COMPARE(answer.shown, QStringList{"file dialog"});
        QCOMPARE(sign()->text(), sentence("offer not saved"));
        QVERIFY2(QDir(m_dir.path()).isEmpty(),
                 qPrintable(QDir(m_dir.path()).entryList().join(", ")));
    }

    void the_dialog_offers_a_name_in_a_folder_that_exists()
    {
        // The test's home has no documents folder, as a new account may not: the name is
        // offered in the home folder, where it can be written.
        if (QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).exists())
            QSKIP("this home has a documents folder (a Wine prefix has one)");
        add("A");
        DialogAnswer answer(m_dir.filePath("vazgecildi.pdf"), sign(), DialogAnswer::Files::Cancel);
        pressIn(box("d1"), Qt::Key_S);
        QTRY_COMPARE(answer.shown, QStringList{"file dialog"});
        const QFileInfo offered(answer.offered);
        QVERIFY2(offered.dir().exists(), qPrintable(answer.offered));
        QVERIFY2(QRegularExpression(QStringLiteral("^Teklif \\d{8}-\\d{6}\\.pdf$"))
                     .match(offered.fileName())
                     .hasMatch(),
                 qPrintable(answer.offered));
    }

    void with_no_line_the_offer_holds_the_panels_on_view()
    {
        calculate("A");
        calculate("D");
        const QString path = m_dir.filePath("paneller.pdf");
        DialogAnswer answer(path, sign());
        pressIn(box("d1"), Qt::Key_S);
        QTRY_COMPARE(answer.shown, QStringList{"file dialog"});
        QVERIFY(QFile::exists(path));
        if (!readsPdfs())
            return;
        const QString text = pdf::flat(pdf::text(path));
        for (const QString& part : totalsAsPrinted("offer A D in lira"))
            QVERIFY2(text.contains(part), qPrintable(part + "\n in: " + text));
    }

    void terms_that_cannot_be_printed_are_warned_of_and_their_field_gets_the_focus()
    {
        add("A");
        field("kdvOrani")->clear();
        type(field("kdvOrani"), "yirmi");
        DialogAnswer answer(m_dir.filePath("olmaz.pdf"), sign());
        pressIn(box("d1"), Qt::Key_P);
        QTRY_COMPARE(answer.boxes.texts().size(), 1);
        QVERIFY2(answer.boxes.texts()[0].startsWith("KDV oranı"),
                 qPrintable(answer.boxes.texts()[0]));
        QTRY_COMPARE(focusName(), QStringLiteral("kdvOrani"));
        QCOMPARE(field("kdvOrani")->text(), QStringLiteral("yirmi"));
        QTest::qWait(30);
        QCOMPARE(answer.boxes.texts().size(), 1);
        QCOMPARE(answer.shown, QStringList()); // no preview opened
    }

    void ctrl_p_opens_the_print_preview_from_either_window()
    {
#if !QT_CONFIG(printpreviewdialog)
        QSKIP("this Qt has no print preview dialog");
#endif
        add("A");
        add("C");
        DialogAnswer answer(QString(), sign());
        pressIn(box("d1"), Qt::Key_P);
        QTRY_COMPARE(answer.shown, QStringList{"preview"});
        QCOMPARE(answer.signs.value(0),
                 QString::fromStdString(agirlik::examples::offerSummary("offer A C", 1)));
        pressIn(field("not"), Qt::Key_P);
        QTRY_COMPARE(answer.shown, (QStringList{"preview", "preview"}));
    }

    void cleanup()
    {
        WindowFixture::cleanup();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }
};

QTEST_MAIN(OfferWindowTest)
#include "offer_window_test.moc"
