// The quote of many lines: F3 adds a panel's calculation, F2 copies the lines, the quote
// window shows and edits them, and closing with lines no copy has taken asks first.

#include "heard.h"
#include "modal_boxes.h"
#include "window_fixture.h"

#include "quote_model.h"
#include "quote_window.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

namespace {

using agirlik::examples::example;
using agirlik::examples::grandTotal;

// Builds the expected clipboard text: the lines in the order given, then the grand total unless
// its names are empty. The total's names are passed apart from the lines, so a test that moves
// lines can keep naming the total "A D B" while the lines run A, B, D.
QString quoteLines(std::initializer_list<std::string_view> names, std::string_view total)
{
    std::string text;
    for (std::string_view name : names)
        text += example(name).quoteLine;
    return QString::fromStdString(text + (total.empty() ? std::string() : grandTotal(total)));
}

// "Genel toplam: …" of the examples named, as the quote window shows it under its table.
QString totalLine(std::string_view names)
{
    // White space at the ends, such as a line break, belongs to the copied text and not to the
    // label, so it is cut off.
    return QString::fromStdString(grandTotal(names)).trimmed();
}

} // namespace

class QuoteWindowTest : public WindowFixture {
    Q_OBJECT

private:
    QString totalShown() const
    {
        return findControl<QLabel>(*quoteWindow(), "genelToplam")->text();
    }
    // The table's rows as shown: each row's cells joined by " | ".
    QStringList rowsShown() const
    {
        QStringList rows;
        const QAbstractItemModel* model = quoteTable()->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            rows << cells.join(" | ");
        }
        return rows;
    }
    // The chosen line's length and count cell, and its editor's boxes once it is open.
    QWidget* cellBox(const char* name) const
    {
        return findControl<QLineEdit>(*quoteTable(), QString::fromLatin1(name));
    }
    bool cellOpen() const
    {
        const QModelIndex chosen = quoteTable()->currentIndex();
        return quoteTable()->indexWidget(chosen.siblingAtColumn(
                   agirlik::quoteColumn(agirlik::LineColumn::LengthAndCount))) != nullptr;
    }
    // Typed where the keyboard is, key by key, as it moves.
    static void typeHere(const QString& text)
    {
        for (const QChar c : text)
            type(QApplication::focusWidget(), QString(c));
    }
    static QString lineOf(std::string_view name)
    {
        return QString::fromStdString(example(name).quoteLine).trimmed();
    }
    // A quote's text put on the clipboard, as a mail program gives it back.
    static void onClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

    int chosenRow() const { return quoteTable()->currentIndex().row(); }
    // The quote of A, D and B, its window entered by F6 and A chosen.
    void chooseAOfThree()
    {
        add("A");
        add("D");
        add("B");
        enterQuoteWindow();
        press(Qt::Key_Up);
        press(Qt::Key_Up);
    }
    QString notice() const { return find<QLabel>("notice")->text(); }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

    // F6 from the main window: the quote window active, its table with the focus.
    void enterQuoteWindow()
    {
        press(box("d1"), Qt::Key_F6);
        QTRY_COMPARE(QApplication::activeWindow(), quoteWindow());
        QTRY_COMPARE(QApplication::focusWidget(), quoteTable());
    }

private Q_SLOTS:
    void f3_adds_each_panels_calculation_as_the_next_line()
    {
        add("A");
        QVERIFY(quoteWindow()->isVisible());
        QCOMPARE(QApplication::activeWindow(), &window()); // shown beside, the focus kept
        QCOMPARE(focusName(), QStringLiteral("d1"));
        QCOMPARE(notice(), quoteSentence("added sign", {{"n", "1"},
                                                        {"total", "Genel toplam: 0,617 kg, "
                                                                  "Tutarı 617,00"}}));
        add("D");
        add("B");
        QCOMPARE(QApplication::activeWindow(), &window());
        QCOMPARE(focusName(), QStringLiteral("d4"));
        QCOMPARE(notice(),
                 quoteSentence("added sign", {{"n", "3"}, {"total", totalLine("A D B")}}));
        QCOMPARE(rowsShown(),
                 QStringList({"Yuvarlak 10 mm | Demir Alaşımları | 1000 mm × 1 adet | 27 x 0.9 "
                              "mm | 0,617 | 0,001 | 0,617 | 617,00",
                              "Kare 100 mm | Demir Alaşımları | 250 m × 2 adet | 27 x 0.9 mm | "
                              "39.250,000 | 0,243 | 39.250,243 | 58.875,36",
                              "Lama 50 × 10 mm | Demir Alaşımları | 2,5 m × 2 adet | 27 x 0.9 mm "
                              "| 19,625 | 0,012 | 19,637 | 245,46"}));
        QCOMPARE(chosenRow(), 2);
        QCOMPARE(totalShown(), totalLine("A D B"));

        // The panels' results are on view as F1 shows them.
        QCOMPARE(results(4), resultsOf("B"));
    }

    void the_first_f3_shows_the_quote_window_and_leaves_the_keyboard_in_the_box()
    {
        // The headless platform gives every window it shows the keyboard, asked or not: there
        // the question has no answer, and the suite's run on a virtual X server (with no window
        // manager, which would only add its own choice) asks it.
        if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
            QSKIP("the headless platform activates every window it shows");
        add("A");
        QVERIFY(QTest::qWaitForWindowExposed(quoteWindow()));
        // Long enough for the window system to hand the keyboard over, had anything asked it to.
        QTest::qWait(200);
        QCOMPARE(QApplication::activeWindow(), &window());
        QCOMPARE(focusName(), QStringLiteral("d1"));
    }

    void a_second_press_on_an_unchanged_panel_adds_nothing()
    {
        add("A");
        add("D");
        press(box("d1"), Qt::Key_F3);
        QCOMPARE(window().quote().size(), std::size_t{2});
        QCOMPARE(notice(),
                 quoteSentence("already there sign", {{"n", "1"}, {"total", totalLine("A D")}}));
        QCOMPARE(chosenRow(), 0);

        // The same round bar in another size is another line.
        box("d1")->setText("20");
        press(box("d1"), Qt::Key_F3);
        QCOMPARE(window().quote().size(), std::size_t{3});
    }

    void a_second_press_is_heard_with_the_line_that_holds_the_bar()
    {
        add("A");
        add("D");
        add("B");
        Heard heard;
        if (!Heard::canHear())
            QSKIP("Qt's accessibility is off here (headless, or no reader's client on Windows): "
                  "the suite's run on X hears it");
        add("D"); // the middle line of three
        QCOMPARE(heard.said,
                 QStringList{quoteSentence(
                     "already there",
                     {{"n", "2"},
                      {"line", QString::fromStdString(example("D").quoteLine).trimmed()},
                      {"total", totalLine("A D B")}})});
    }

    void a_warning_stops_f3_and_adds_nothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("no size: no results") << "d1"
                                             << "";
        QTest::newRow("a bad price: results, and a warning") << "fiyat1"
                                                             << "1,2,3";
    }
    void a_warning_stops_f3_and_adds_nothing()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        fill("A");
        box(control)->setText(text);
        ModalBoxes watcher;
        press(box("d1"), Qt::Key_F3);
        QCOMPARE(watcher.boxes.size(), 1);
        QVERIFY(window().quote().empty());
        QVERIFY(!window().quoteWindow() || !window().quoteWindow()->isVisible());
    }

    void f2_copies_the_lines_in_their_order_with_the_grand_total()
    {
        add("A");
        add("C"); // a round bar again, another size
        add("D");
        press(box("d2"), Qt::Key_F2);
        QCOMPARE(clipboardText(), quoteLines({"A", "C", "D"}, "A C D"));
        QCOMPARE(notice(), quoteSentence("lines copied", {{"lines", "3"}}));
        QCOMPARE(focusName(), QStringLiteral("d2"));
    }

    void the_quote_windows_keys_edit_the_lines()
    {
        add("A");
        add("D");
        add("B");
        enterQuoteWindow();
        press(Qt::Key_Up); // the chosen line: D
        QCOMPARE(chosenRow(), 1);

        press(Qt::Key_Delete);
        QCOMPARE(window().quote().size(), std::size_t{2});
        QCOMPARE(totalShown(), QString::fromStdString(grandTotal("A B")).trimmed());
        press(Qt::Key_F2);
        QCOMPARE(clipboardText(), quoteLines({"A", "B"}, "A B"));

        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(chosenRow(), 1);
        press(Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(chosenRow(), 0);
        press(Qt::Key_Down, Qt::ControlModifier);
        press(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(chosenRow(), 2);
        press(Qt::Key_F2);
        QCOMPARE(clipboardText(), quoteLines({"A", "B", "D"}, "A D B"));
        QCOMPARE(totalShown(), totalLine("A D B"));

        // Escape hides the window and leaves the quote; F6 brings it back.
        press(Qt::Key_Escape);
        QVERIFY(!quoteWindow()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QCOMPARE(window().quote().size(), std::size_t{3});
        enterQuoteWindow();
        QCOMPARE(rowsShown().size(), 3);
        press(Qt::Key_F6);
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QVERIFY(quoteWindow()->isVisible());
    }

    // A line changed in its cell by keys: Enter opens its length, count and price, Tab goes
    // to the count, Enter takes the line, which is calculated again; the grand total follows,
    // the line is heard whole, and Ctrl+Z takes the change back.
    void a_line_is_changed_in_its_cell_and_taken_back()
    {
        chooseAOfThree();
        Heard heard;
        press(Qt::Key_Return);
        QVERIFY(cellOpen());
        QCOMPARE(focusName(), QStringLiteral("miktarHucre"));
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("adetHucre"));
        typeHere("20");
        QCOMPARE(static_cast<QLineEdit*>(cellBox("adetHucre"))->text(), QStringLiteral("20"));
        press(Qt::Key_Return);
        QVERIFY(!cellOpen());
        QTRY_COMPARE(focusName(), QStringLiteral("teklifSatirlari"));
        QCOMPARE(chosenRow(), 0);
        QCOMPARE(rowsShown()[0], QStringLiteral("Yuvarlak 10 mm | Demir Alaşımları | 1000 mm × "
                                                "20 adet | 27 x 0.9 mm | 12,331 | 0,019 | "
                                                "12,350 | 12.350,00"));
        QCOMPARE(totalShown(), totalLine("A20 D B"));
        if (Heard::canHear())
            QCOMPARE(heard.said,
                     QStringList{quoteSentence(
                         "changed",
                         {{"n", "1"}, {"line", lineOf("A20")}, {"total", totalLine("A20 D B")}})});

        press(Qt::Key_F2);
        QCOMPARE(clipboardText(), quoteLines({"A20", "D", "B"}, "A20 D B"));
        QVERIFY(!window().quote().hasUncopied()); // F2 took it
        heard.said.clear();
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(rowsShown()[0].section(" | ", 2, 2), QStringLiteral("1000 mm × 1 adet"));
        QCOMPARE(totalShown(), totalLine("A D B"));
        QVERIFY(window().quote().hasUncopied());
        if (Heard::canHear())
            QCOMPARE(heard.said,
                     QStringList{quoteSentence(
                         "change undone",
                         {{"n", "1"}, {"line", lineOf("A")}, {"total", totalLine("A D B")}})});
    }

    // A figure typed on the chosen line opens the cell with the figure typed over the length;
    // the boxes keep the panel's filters (a letter or a point typed in the count is dropped).
    void typing_a_figure_opens_the_cell_with_the_panels_filters()
    {
        chooseAOfThree();
        typeHere("1000");
        QVERIFY(cellOpen());
        QCOMPARE(static_cast<QLineEdit*>(cellBox("miktarHucre"))->text(), QStringLiteral("1000"));
        press(Qt::Key_Tab);
        typeHere("2a.,0");
        QCOMPARE(static_cast<QLineEdit*>(cellBox("adetHucre"))->text(), QStringLiteral("20"));
        press(Qt::Key_Return);
        QCOMPARE(totalShown(), totalLine("A20 D B"));
    }

    // Escape leaves the cell as it was, and the window stays; a second Escape hides it.
    void escape_leaves_the_cell_as_it_was()
    {
        add("A");
        enterQuoteWindow();
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        typeHere("5");
        press(Qt::Key_Escape);
        QVERIFY(!cellOpen());
        QVERIFY(quoteWindow()->isVisible());
        QCOMPARE(focusName(), QStringLiteral("teklifSatirlari"));
        QCOMPARE(rowsShown()[0].section(" | ", 2, 2), QStringLiteral("1000 mm × 1 adet"));
        QVERIFY(!window().quote().canUndo() || window().quote().nextUndo()->removed);
        press(Qt::Key_Escape);
        QVERIFY(!quoteWindow()->isVisible());
    }

    // A text the panel would refuse: the panel's own warning, the cell keeps its old text and
    // the keyboard is back on the table. A change to the bar of another line is refused too.
    void a_refused_text_gets_the_panels_warning_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no count") << 1 << ""
                                  << "Lütfen adedi giriniz!";
        QTest::newRow("no length") << 0 << ""
                                   << "Lütfen miktarı giriniz!";
        // The kilograms stand, but the line's cost would go: refused as the panel warns.
        QTest::newRow("a price that is no number") << 2 << "1,2,3"
                                                   << "Lütfen geçerli bir fiyat giriniz!";
        QTest::newRow("the bar of line 2") << 1 << "20" << quoteSentence("same bar", {{"n", "2"}});
    }
    void a_refused_text_gets_the_panels_warning()
    {
        QFETCH(int, tabs);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        add("A");
        fill("A"); // and A20 as a line of its own

        box("adet1")->setText("20");
        press(box("d1"), Qt::Key_F3);
        enterQuoteWindow();
        press(Qt::Key_Up); // A
        const QStringList before = rowsShown();
        ModalBoxes boxes;
        press(Qt::Key_Return);
        for (int i = 0; i < tabs; ++i)
            press(Qt::Key_Tab);
        press(Qt::Key_Backspace);
        typeHere(typed);
        press(Qt::Key_Return);
        QCOMPARE(boxes.texts(), QStringList{warning});
        QCOMPARE(boxes.boxes[0].title, QStringLiteral("Hata"));
        QCOMPARE(rowsShown(), before);
        QVERIFY(!cellOpen());
        QTRY_COMPARE(focusName(), QStringLiteral("teklifSatirlari"));
        QCOMPARE(chosenRow(), 0);
    }

    // F2's text pasted with Ctrl+V into an empty quote: its lines, calculated again, and one
    // box saying what came; a figure the text shows otherwise is told, the new one kept.
    void f2s_text_pasted_brings_its_lines_back()
    {
        add("A");
        enterQuoteWindow();
        press(Qt::Key_Delete);
        QVERIFY(window().quote().empty());
        onClipboard(quoteLines({"A", "D"}, "A D"));
        ModalBoxes boxes;
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(boxes.texts(), QStringList{quoteSentence("taken", {{"lines", "2"}})});
        QCOMPARE(clipboardText(), quoteLines({"A", "D"}, "A D"));
        QTRY_COMPARE(focusName(), QStringLiteral("teklifSatirlari"));
        press(Qt::Key_F2);
        QCOMPARE(clipboardText(), quoteLines({"A", "D"}, "A D"));
        QCOMPARE(totalShown(), totalLine("A D"));
        QTRY_COMPARE(focusName(), QStringLiteral("teklifSatirlari"));
    }

    void a_changed_figure_is_told_and_the_new_one_kept()
    {
        add("B");
        enterQuoteWindow();
        press(Qt::Key_Delete);
        QString text = quoteLines({"A"}, "");
        text.replace("Toplam 0,617 kg", "Toplam 0,618 kg");
        onClipboard(text);
        ModalBoxes boxes;
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(boxes.texts(), QStringList{quoteSentence("taken", {{"lines", "1"}}) + u'\n' +
                                            quoteSentence("figure changed", {{"n", "1"},
                                                                             {"figure", "Toplam"},
                                                                             {"shown", "0,618"},
                                                                             {"now", "0,617"}})});
        QCOMPARE(rowsShown()[0].section(" | ", 6, 6), QStringLiteral("0,617"));
    }

    // A text that is no quote is refused with a message, and nothing changes.
    void a_text_that_is_no_quote_changes_nothing()
    {
        add("A");
        enterQuoteWindow();
        const QStringList before = rowsShown();
        onClipboard(QStringLiteral("Merhaba,\nfiyatlar ektedir.\n"));
        ModalBoxes boxes;
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(boxes.texts(), QStringList{quoteSentence("not a quote", {{"n", "1"}})});
        QCOMPARE(rowsShown(), before);
        QTRY_COMPARE(focusName(), QStringLiteral("teklifSatirlari"));
    }

    // Lines coming into a quote that holds some: replace them, add after them, or "Vazgeç",
    // the default.
    void lines_coming_into_a_quote_ask_first_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("after");
        QTest::newRow("kept") << quoteSentence("keep") << quoteLines({"B"}, "");
        QTest::newRow("replaced") << quoteSentence("replace") << quoteLines({"A", "D"}, "A D");
        QTest::newRow("added after")
            << quoteSentence("add after") << quoteLines({"B", "A", "D"}, "A D B");
    }
    void lines_coming_into_a_quote_ask_first()
    {
        QFETCH(QString, answer);
        QFETCH(QString, after);
        add("B");
        enterQuoteWindow();
        onClipboard(quoteLines({"A", "D"}, "A D"));
        ModalBoxes boxes;
        boxes.answer(answer);
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(boxes.boxes[0].text,
                 quoteSentence("incoming question", {{"held", "1"}, {"coming", "2"}}));
        QCOMPARE(boxes.boxes[0].defaultButton, quoteSentence("keep"));
        QCOMPARE(boxes.boxes.size(), answer == quoteSentence("keep") ? 1 : 2);
        QTRY_COMPARE(focusName(), QStringLiteral("teklifSatirlari"));
        press(Qt::Key_F2);
        QCOMPARE(clipboardText(), after);
    }

    // Ctrl+V while a cell is open pastes into the cell, not the quote.
    void ctrl_v_in_an_open_cell_pastes_into_it()
    {
        chooseAOfThree();
        onClipboard(QStringLiteral("20"));
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        press(Qt::Key_A, Qt::ControlModifier); // dropped, as in a panel's box
        press(Qt::Key_Backspace);
        press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(static_cast<QLineEdit*>(cellBox("adetHucre"))->text(), QStringLiteral("20"));
        press(Qt::Key_Return);
        QCOMPARE(window().quote().size(), std::size_t{3});
        QCOMPARE(totalShown(), totalLine("A20 D B"));
    }

    void clearing_the_quote_asks_first_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("linesLeft");
        QTest::newRow("kept") << quoteSentence("keep") << 2;
        QTest::newRow("cleared") << quoteSentence("clear") << 0;
    }
    void clearing_the_quote_asks_first()
    {
        QFETCH(QString, answer);
        QFETCH(int, linesLeft);
        add("A");
        add("D");
        enterQuoteWindow();
        ModalBoxes box;
        box.answer(answer);
        press(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(box.texts(), QStringList{quoteSentence("clear question", {{"lines", "2"}})});
        QCOMPARE(box.boxes[0].defaultButton, quoteSentence("keep"));
        QCOMPARE(box.boxes[0].chosen, answer);
        QCOMPARE(window().quote().size(), std::size_t(linesLeft));
        if (linesLeft == 0)
            QCOMPARE(totalShown(), quoteSentence("no lines"));
    }

    void closing_with_lines_no_copy_has_taken_asks_once()
    {
        add("A");
        add("D");
        {
            ModalBoxes stay;
            stay.answer(quoteSentence("keep"));
            QVERIFY(!window().close());
            QCOMPARE(stay.texts(), QStringList{quoteSentence("close question", {{"lines", "2"}})});
            QCOMPARE(stay.boxes[0].defaultButton, quoteSentence("keep"));
            QTRY_COMPARE(QApplication::activeWindow(), &window());
        }
        {
            ModalBoxes close;
            close.answer(quoteSentence("close"));
            QVERIFY(window().close());
            QCOMPARE(close.boxes.size(), 1);
        }
    }

    void closing_asks_nothing_when_every_line_was_copied()
    {
        add("A");
        press(box("d1"), Qt::Key_F2);
        ModalBoxes none; // a question would be unexpected, and fail the test
        QVERIFY(window().close());
        QVERIFY(none.boxes.isEmpty());
    }

    void a_thousand_lines_scroll_and_sum_to_the_last_digit()
    {
        // Example A a thousand times, each line a bar of its own by a count typed with one
        // more leading zero ("1", "01", ...): 1000 × 0,617 kg and 1000 × 617,00.
        fill("A");
        for (int zeros = 0; zeros < 1000; ++zeros) {
            box("adet1")->setText(QString(zeros, '0') + '1');
            press(box("d1"), Qt::Key_F3);
        }
        QCOMPARE(window().quote().size(), std::size_t{1000});
        QCOMPARE(totalShown(), QStringLiteral("Genel toplam: 617,000 kg, Tutarı 617.000,00"));
        QCOMPARE(chosenRow(), 999);
        QVERIFY(quoteTable()->verticalScrollBar()->value() > 0);
        enterQuoteWindow();
        press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(chosenRow(), 0);
        QCOMPARE(quoteTable()->verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(QuoteWindowTest)
#include "quote_window_test.moc"
