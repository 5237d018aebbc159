// The quote key (F2): what it copies, what it tells, and what it leaves alone.

#include "modal_boxes.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace {

// The quote lines of worked examples A and D, which the tests put in panels 1 and 2.
const QString kLineA = QString::fromStdString(agirlik::examples::example("A").quoteLine);
const QString kLineD = QString::fromStdString(agirlik::examples::example("D").quoteLine);
const QString kNothing = quoteSentence("nothing to copy");

} // namespace

class QuoteKeyTest : public WindowFixture {
    Q_OBJECT

private:
    // F1 in the panel's first box, as the user calculates.
    void calculate(int panel)
    {
        // The box's name comes from the panel number: panel 2 gives "d2".
        QLineEdit* size = box(QStringLiteral("d%1").arg(panel));
        size->setFocus();
        QTest::keyClick(size, Qt::Key_F1);
    }
    // Gives an empty text while the sign is hidden, so a text left over in a hidden sign cannot
    // pass for a message on view.
    QString notice() const
    {
        const auto* sign = find<QLabel>("notice");
        return sign->isVisible() ? sign->text() : QString();
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

private Q_SLOTS:
    // QtTest runs this before each test function and each data row. It takes the place of the
    // fixture's own init, so it has to call that one itself.
    void init()
    {
        // The clipboard outlives a single test. Without a known text put in first, a copy made by
        // an earlier test could satisfy a later comparison.
        QGuiApplication::clipboard()->setText(QStringLiteral("önceki"));
        WindowFixture::init();
    }

    void copies_the_calculated_panels_in_the_windows_order()
    {
        fill("D");
        calculate(2);
        fill("A");
        calculate(1);
        box("miktar3")->setFocus(); // a box of a panel that has not calculated
        QTest::keyClick(box("miktar3"), Qt::Key_F2);
        QCOMPARE(clipboardText(),
                 kLineA + kLineD + QString::fromStdString(agirlik::examples::grandTotal("A D")));
        QCOMPARE(notice(), quoteSentence("panels copied", {{"panels", "2"}}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("miktar3"));
    }

    void copies_from_any_control_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("a list") << "testere4";
        QTest::newRow("a result box") << "sonuc1_3";
        QTest::newRow("the count box") << "adet1";
    }
    void copies_from_any_control()
    {
        QFETCH(QString, control);
        fill("A");
        calculate(1);
        QWidget* w = find<QWidget>(control);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F2);
        // With a single panel calculated, the copy is its line alone, with no grand total after
        // it.
        QCOMPARE(clipboardText(), kLineA);
        QCOMPARE(QApplication::focusWidget(), w);
    }

    void with_nothing_calculated_the_clipboard_keeps_its_text()
    {
        fill("A"); // typed, but never calculated
        QTest::keyClick(box("d1"), Qt::Key_F2);
        // The text set in init is still there, so the key did not write to the clipboard, not even
        // an empty text.
        QCOMPARE(clipboardText(), QStringLiteral("önceki"));
        QCOMPARE(notice(), kNothing);
    }

    void inputs_changed_after_F1_copy_what_was_calculated()
    {
        fill("A");
        calculate(1);
        box("miktar1")->setText("2000");
        find<QComboBox>("stok1")->setCurrentIndex(3);
        QTest::keyClick(box("d1"), Qt::Key_F2);
        QCOMPARE(clipboardText(), kLineA);
        QCOMPARE(notice(),
                 quoteSentence("panels copied", {{"panels", "1"}}) +
                     QStringLiteral(" Dikkat: Yuvarlak girdileri hesaptan sonra değişti."));
    }

    // The cost box still shows the cost of the calculation before; the quote has no cost.
    // 100 mm² × 2000 mm × 0,0000061653 = 1,23306 kg; the waste 100 × 0,0000061653 × 1,55.
    void a_price_that_made_no_cost_is_not_copied()
    {
        fill("A");
        calculate(1);
        box("fiyat1")->setText("1,2,3");
        box("miktar1")->setText("2000");
        {
            ModalBoxes watcher;
            calculate(1);
            QCOMPARE(watcher.texts(), QStringList{"Lütfen geçerli bir fiyat giriniz!"});
        }
        QCOMPARE(box("sonuc1_4")->text(), QStringLiteral("617,00"));
        QTRY_COMPARE(QApplication::focusWidget(), box("fiyat1")); // the box closed
        QTest::keyClick(box("fiyat1"), Qt::Key_F2);
        QCOMPARE(clipboardText(),
                 QStringLiteral("Yuvarlak 10 mm, Demir Alaşımları, 2000 mm × 1 adet, testere 27 "
                                "x 0.9 mm: Miktarı 1,233 kg, Firesi 0,001 kg, Toplam 1,234 kg\n"));
    }

    void a_spreadsheet_gets_a_cell_for_each_figure()
    {
        fill("D");
        calculate(2);
        QTest::keyClick(box("d2"), Qt::Key_F2);
        // The same copy carries an HTML form beside the plain text, and a spreadsheet can take its
        // cells from that.
        const QString html = QGuiApplication::clipboard()->mimeData()->html();
        // Each number by its value in the plain form and the shown decimals, for every
        // spreadsheet; each word as text.
        QVERIFY2(
            html.contains("<td data-sheets-value=\"{&quot;1&quot;:3,&quot;3&quot;:39250.243}\" "
                          "sdval=\"39250.243\" sdnum=\"1033;0;#,##0.000\" "
                          "x:num=\"39250.243\">39.250,243</td>"),
            qPrintable(html));
        // The price: 39250.243 × 1.5 gives the cost of 58.875,36. It has one decimal shown, so its
        // format has one too.
        QVERIFY2(html.contains("sdval=\"1.5\" sdnum=\"1033;0;#,##0.0\" x:num=\"1.5\">1,5</td>"),
                 qPrintable(html));
        QVERIFY2(html.contains("<td data-sheets-value=\"{&quot;1&quot;:2,&quot;2&quot;:&quot;Demir "
                               "Alaşımları&quot;}\" sdnum=\"1055;0;@\" x:str "
                               "style=\"mso-number-format:'\\@'\">Demir Alaşımları</td>"),
                 qPrintable(html));
        // One panel brings no row for a grand total, as in the plain text.
        QCOMPARE(html.count("<tr>"), 2); // the head and the panel
    }

    void the_sign_covers_no_control_and_goes_away_for_readers_too()
    {
        QTest::keyClick(box("d1"), Qt::Key_F2);
        QLabel* sign = find<QLabel>("notice");
        QVERIFY(sign->isVisible());
        QCOMPARE(sign->focusPolicy(), Qt::NoFocus);
        for (const QWidget* control : window().findChildren<QWidget*>()) {
            if (control == sign || !control->isVisible() || control->parentWidget() != &window())
                continue;
            QVERIFY2(!control->geometry().intersects(sign->geometry()),
                     qPrintable(control->objectName()));
        }
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(sign);
        QCOMPARE(read->text(QAccessible::Description), kNothing);
        QTRY_VERIFY_WITH_TIMEOUT(!sign->isVisible(), 10000);
        // Gone for a screen reader too, which finds the sign by its name and hears no stale text.
        QVERIFY(read->state().invisible);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Bildirim"));
        QCOMPARE(read->text(QAccessible::Description), QString());
        QCOMPARE(read->text(QAccessible::Value), QString());
    }
};

QTEST_MAIN(QuoteKeyTest)
#include "quote_key_test.moc"
