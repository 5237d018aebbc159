// Drives the real window with key and mouse events, headless.

#include "catalogues.h"
#include "inputs.h"
#include "modal_boxes.h"
#include "panel.h"
#include "picture_button.h"
#include "url_catcher.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

using agirlik::kBlades;
using agirlik::kMaterials;
using agirlik::kUnitBoy;
using agirlik::kUnits;

// Drives the window through the fixture's helpers with synthetic keys and clicks, then reads back
// what a user would see: texts, focus, enabled controls, message boxes. Qt Test runs the private
// slots one after another; a slot ending in _data only fills a table, and the slot of the same
// name without the ending runs once per row, reading its columns with QFETCH. Where a message box
// may open, a ModalBoxes is constructed before the key or click, because the box's own event loop
// holds up that call until the watcher's timer answers it. Expected figures come mostly from the
// worked examples through resultsOf, so they follow the examples when those change.
class Form1Test : public WindowFixture {
    Q_OBJECT

private:
    // Replaces each named box's text directly, without key events, so what the window does with
    // typed keys plays no part here.
    void setTexts(const QList<std::pair<QString, QString>>& texts)
    {
        for (const auto& [name, text] : texts)
            box(name)->setText(text);
    }
    // Steps through the list one entry per arrow key, as a user would, until index is current;
    // from entry 0 to 2 that is two presses of Down. At most one of the two loops does any work.
    // The index must be an entry of the list: past the end, Down stops moving and the first loop
    // would not finish.
    void chooseByKeyboard(QComboBox* combo, int index)
    {
        combo->setFocus();
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    }

private Q_SLOTS:
    void window_is_fixed_size_with_caption_and_no_maximise()
    {
        QCOMPARE(window().windowTitle(), QStringLiteral("Ağırlık hesaplama programı"));
        QCOMPARE(window().size(), QSize(986, 674));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window().minimumSize(), window().maximumSize());
        const Qt::WindowFlags flags = window().windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!window().windowIcon().isNull());
    }

    void start_state()
    {
        // The panel number is the ending of each control's name, so n = 3 reaches stok3, birim3,
        // testere3 and adet3.
        for (int n = 1; n <= 4; ++n) {
            const QString p = QString::number(n);
            QComboBox* stok = list("stok" + p);
            // count() is an int and size() is not; the cast gives both sides of the comparison one
            // type.
            QCOMPARE(stok->count(), int(kMaterials.size()));
            QCOMPARE(stok->itemText(0), QStringLiteral("Demir Alaşımları"));
            QCOMPARE(stok->itemText(24), QStringLiteral("1.3343"));
            QCOMPARE(stok->currentIndex(), 0);
            QComboBox* birim = list("birim" + p);
            QCOMPARE(birim->count(), int(kUnits.size()));
            QCOMPARE(birim->itemText(kUnitBoy), QStringLiteral("BOY"));
            QCOMPARE(birim->currentText(), QStringLiteral("MM"));
            QComboBox* testere = list("testere" + p);
            QCOMPARE(testere->count(), int(kBlades.size()));
            QCOMPARE(testere->currentText(), QStringLiteral("27 x 0.9 mm"));
            QVERIFY(testere->isEnabled());
            QCOMPARE(box("adet" + p)->text(), QStringLiteral("1"));
            QVERIFY(box("adet" + p)->isEnabled());
            for (const QString& r : results(n))
                QVERIFY(r.isEmpty());
            // An entry without text would show as a blank line in the list, which the count checks
            // above would not notice.
            for (QComboBox* l : {stok, birim, testere})
                for (int i = 0; i < l->count(); ++i)
                    QVERIFY(!l->itemText(i).isEmpty());
        }
        // The adet boxes are left out because they start at "1", as checked in the loop above.
        for (const QString& name : kTextBoxes)
            if (!name.startsWith("adet"))
                QVERIFY2(box(name)->text().isEmpty(), qPrintable(name));
        QCOMPARE(focusName(), QStringLiteral("stok1"));
    }

    void result_boxes_are_read_only_and_take_the_caret_on_a_click()
    {
        QLineEdit* r = box("sonuc2_3");
        QVERIFY(r->isReadOnly());
        // ClickFocus takes the focus from the mouse but not from Tab, which is why tab_order lists
        // no result box.
        QCOMPARE(r->focusPolicy(), Qt::ClickFocus);
        QTest::mouseClick(r, Qt::LeftButton);
        QCOMPARE(focusName(), QStringLiteral("sonuc2_3"));
        // The box has the focus by now, so an empty text afterwards shows that it refuses the key,
        // not that the key went elsewhere.
        type(r, "5");
        QVERIFY(r->text().isEmpty());
        // Its text can be selected and copied.
        r->setText("39.250,243");
        // Selecting comes first, since Ctrl+C copies only what is selected. The input boxes
        // differ: there Ctrl+A does nothing, as editing_keys checks.
        QTest::keyClick(r, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(r, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("39.250,243"));
        // With NoFocus a click on a picture leaves the focus where it was; the tests that click
        // Image2 and then look at the focus rely on it.
        for (const char* name : {"Image1", "Image4", "Label1"})
            QCOMPARE(find<QWidget>(name)->focusPolicy(), Qt::NoFocus);
    }

    // Each row names a box, the keys typed and the text that must remain. A refused key is dropped
    // alone and its neighbours close up: "12.5" in miktar1 leaves "125". The comma is kept in the
    // decimal boxes but not in a count box, so "2,5" in adet1 leaves "25".
    void typed_keys_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal comma kept") << "miktar1" << "12,5" << "12,5";
        QTest::newRow("point dropped") << "miktar1" << "12.5" << "125";
        QTest::newRow("minus and plus dropped") << "d1" << "-3+" << "3";
        QTest::newRow("comma dropped in count") << "adet1" << "2,5" << "25";
        QTest::newRow("letters and blanks dropped") << "fiyat2" << "a 1b" << "1";
        QTest::newRow("Turkish letters dropped") << "d3" << "ışğİüöç7" << "7";
        // Typing does not ensure that the text is a number; that is judged at calculation, where a
        // text such as "1,2,3" brings a warning.
        QTest::newRow("two commas can be typed") << "d5" << ",,1" << ",,1";
        QTest::newRow("price takes no point either") << "fiyat4" << "1.000" << "1000";
        QTest::newRow("every digit in a decimal box") << "d2" << "0123456789" << "0123456789";
        QTest::newRow("every digit in a count box") << "adet3" << "9876543210" << "9876543210";
        // clang-format on
    }
    void typed_keys()
    {
        QFETCH(QString, name);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QLineEdit* b = box(name);
        b->setFocus();
        // The adet boxes start at "1", which would otherwise mix with the typed digits.
        b->clear();
        type(b, keys);
        QCOMPARE(b->text(), text);
    }

    void editing_keys()
    {
        // Backspace and Delete as an X server delivers them, with the texts "\b" and "\x7f".
        for (const char* name : {"adet1", "d5"}) {
            QLineEdit* b = box(name);
            b->setFocus();
            // setText leaves the caret at the end, so Backspace takes the 3 and leaves "12"; after
            // Home, Delete takes the 1 and leaves "2".
            b->setText("123");
            // The key carries a control character as its text, neither digit nor comma, so a
            // filter that looked at the text alone would swallow it.
            QTest::sendKeyEvent(QTest::Click, b, Qt::Key_Backspace, QString(QChar(8)),
                                Qt::NoModifier);
            QCOMPARE(b->text(), QStringLiteral("12"));
            QTest::keyClick(b, Qt::Key_Home);
            QTest::sendKeyEvent(QTest::Click, b, Qt::Key_Delete, QString(QChar(0x7f)),
                                Qt::NoModifier);
            QCOMPARE(b->text(), QStringLiteral("2"));
        }

        // Enter neither moves the focus nor calculates.
        QLineEdit* price = box("fiyat4");
        price->setFocus();
        price->setText("5");
        // A calculation here would leave a trace either way: a warning kept by the watcher, or
        // figures in the result boxes.
        ModalBoxes watcher;
        QTest::keyClick(price, Qt::Key_Return);
        QTest::keyClick(price, Qt::Key_Escape);
        QCOMPARE(price->text(), QStringLiteral("5"));
        QCOMPARE(focusName(), QStringLiteral("fiyat4"));
        QVERIFY(watcher.boxes.isEmpty());
        QVERIFY(results(4).join("").isEmpty());

        // Ctrl with a letter does nothing: no paste, cut, select-all or undo.
        QGuiApplication::clipboard()->setText("99");
        QLineEdit* length = box("miktar3");
        length->setFocus();
        // Typed, not set: setText clears the undo history, and Ctrl+Z would then have nothing to
        // take back. Each shortcut that worked would show: a paste would bring in the 99, and
        // select-all followed by cut would empty the box.
        type(length, "42");
        QTest::keyClick(length, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(length, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(length, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(length, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(length->text(), QStringLiteral("42"));
    }

    // The panels are left empty, so a calculation stops at the missing size, and the wording of
    // the warning tells which panel was calculated. The flat panel has two sizes and asks for the
    // width first, even when F1 is pressed in the thickness box d5.
    void f1_calculates_the_panel_of_its_input_data()
    {
        // clang-format off
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("warning");
        QTest::newRow("F1 in d5, flat panel") << "d5" << 0 << "Lütfen genişlik değerini giriniz!";
        QTest::newRow("F1 in testere3, hexagon") << "testere3" << 0 << "Lütfen altıgen değerini giriniz!";
        QTest::newRow("F1 in stok1, round") << "stok1" << 0 << "Lütfen yuvarlak değerini giriniz!";
        QTest::newRow("Shift+F1 in miktar2") << "miktar2" << int(Qt::ShiftModifier)
                                             << "Lütfen kare değerini giriniz!";
        QTest::newRow("Ctrl+F1 in miktar2") << "miktar2" << int(Qt::ControlModifier)
                                            << "Lütfen kare değerini giriniz!";
        QTest::newRow("Alt+F1 in adet4") << "adet4" << int(Qt::AltModifier)
                                         << "Lütfen genişlik değerini giriniz!";
        // clang-format on
    }
    void f1_calculates_the_panel_of_its_input()
    {
        QFETCH(QString, input);
        QFETCH(int, modifiers);
        QFETCH(QString, warning);
        QWidget* w = find<QWidget>(input);
        w->setFocus();
        ModalBoxes watcher;
        // keyClick returns only after the box has been answered and closed, so the watcher's list
        // is complete on the next line.
        QTest::keyClick(w, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(watcher.texts(), QStringList{warning});
    }

    void f1_repeats_while_held()
    {
        fill("D");
        box("miktar2")->setFocus();
        QTest::keyClick(box("miktar2"), Qt::Key_F1);
        // Emptied after the first calculation, so that a weight found here later can only come
        // from the repeated key.
        box("sonuc2_1")->clear();
        // The last argument marks the event as an auto-repeat, which keyClick does not send; hence
        // the event made by hand.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(box("miktar2"), &repeat);
        QCOMPARE(box("sonuc2_1")->text(), resultsOf("D")[0]);
    }

    void other_keys_and_result_boxes_calculate_nothing()
    {
        // The panels are empty, so any calculation would open a warning; no box means that nothing
        // was calculated.
        ModalBoxes watcher;
        QLineEdit* r = box("sonuc1_1");
        QTest::mouseClick(r, Qt::LeftButton);
        QTest::keyClick(r, Qt::Key_F1);
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_F7, Qt::Key_F12})
            QTest::keyClick(box("d1"), key);
        QVERIFY(watcher.boxes.isEmpty());
    }

    void worked_example_D_by_F1_and_by_the_picture()
    {
        fill("D");
        const QStringList expected = resultsOf("D");
        box("adet2")->setFocus();
        QTest::keyClick(box("adet2"), Qt::Key_F1);
        QCOMPARE(results(2), expected);

        // Without this the second comparison would pass on the figures F1 left behind, even if the
        // click did nothing.
        for (int i = 1; i <= 4; ++i)
            box(QStringLiteral("sonuc2_%1").arg(i))->clear();
        // The focus is put in panel 1 while panel 2's picture is clicked: the picture, not the
        // focus, must choose the panel. The last check finds panel 1 still without results.
        box("d1")->setFocus();
        QTest::mouseClick(find<QWidget>("Image2"), Qt::LeftButton);
        QCOMPARE(results(2), expected);
        QCOMPARE(focusName(), QStringLiteral("d1")); // the click takes no focus
        QVERIFY(results(1).join("").isEmpty());
    }

    // Each row fills just enough to reach the check it is about, which also fixes the order of the
    // checks: size, then length, with the price after the weights. With everything empty the size
    // is asked for, not the length.
    void warnings_move_the_focus_once_closed_data()
    {
        // clang-format off
        QTest::addColumn<int>("panel");
        QTest::addColumn<QStringList>("texts"); // name=text pairs
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("kilogramsWritten");
        QTest::newRow("empty size and length") << 1 << QStringList{} << "Lütfen yuvarlak değerini giriniz!" << "d1" << false;
        QTest::newRow("flat width") << 4 << QStringList{"d5=3"} << "Lütfen genişlik değerini giriniz!" << "d4" << false;
        QTest::newRow("flat thickness") << 4 << QStringList{"d4=3"} << "Lütfen kalınlık değerini giriniz!" << "d5" << false;
        QTest::newRow("length") << 3 << QStringList{"d3=3"} << "Lütfen miktarı giriniz!" << "miktar3" << false;
        // "adet2=" empties the box, which would otherwise hold its starting "1" and pass.
        QTest::newRow("count") << 2 << QStringList{"d2=3", "miktar2=4", "adet2=", "fiyat2=5"}
                               << "Lütfen adedi giriniz!" << "adet2" << false;
        QTest::newRow("size no number") << 1 << QStringList{"d1=,", "miktar1=5"}
                                        << "Lütfen geçerli bir yuvarlak değeri giriniz!" << "d1" << false;
        // The letter could not be typed, as typed_keys shows, but a text can reach the box by
        // other ways than keys.
        QTest::newRow("pasted length") << 4 << QStringList{"d4=1", "d5=1", "miktar4=1e3"}
                                       << "Lütfen geçerli bir miktar giriniz!" << "miktar4" << false;
        // Both texts are accepted as numbers and only the result is too large. No single box is to
        // blame, so the focus stays where it was.
        QTest::newRow("too large") << 2 << QStringList{"d2=1.000.000", "miktar2=1.000.000.000.000"}
                                   << "Sonuç çok büyük, lütfen değerleri kontrol ediniz!" << "stok1" << false;
        QTest::newRow("bad price: kilograms first") << 1 << QStringList{"d1=10", "miktar1=1000", "fiyat1=1,2,3"}
                                                    << "Lütfen geçerli bir fiyat giriniz!" << "fiyat1" << true;
        // clang-format on
    }
    void warnings_move_the_focus_once_closed()
    {
        QFETCH(int, panel);
        QFETCH(QStringList, texts);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        QFETCH(bool, kilogramsWritten);
        // Letters that no calculation writes, so an untouched result box can be told from a
        // rewritten one.
        const QStringList before{"a", "b", "c", "d"};
        for (int i = 0; i < 4; ++i)
            resultBox(panel, i + 1)->setText(before[i]);
        // Splits at the first "=": "d5=3" puts 3 into d5, and "adet2=" gives an empty text.
        for (const QString& t : texts)
            box(t.section('=', 0, 0))->setText(t.section('=', 1));

        ModalBoxes watcher;
        QTest::mouseClick(find<QWidget>(QStringLiteral("Image%1").arg(panel)), Qt::LeftButton);
        QCOMPARE(watcher.texts(), QStringList{warning});
        const ShownBox& shown = watcher.boxes.first();
        QCOMPARE(shown.title, QStringLiteral("Hata"));
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.buttons, 1);
        QCOMPARE(shown.focusWhileOpen, QStringLiteral("stok1")); // moved only afterwards
        // Waits for the focus, since the move may come only once the event loop runs again after
        // the box has closed.
        QTRY_COMPARE(focusName(), focus);
        const QStringList after = results(panel);
        if (kilogramsWritten) {
            // The size and length suffice for the three weights, so they are written before the
            // price is refused, and the cost keeps its old "d". The total is not the sum of the
            // shown figures: 0,617 and 0,001 stand beside 0,617, so adding the displayed texts
            // would give a wrong expectation.
            QCOMPARE(after.mid(0, 3), (QStringList{"0,617", "0,001", "0,617"}));
            QCOMPARE(after[3], QStringLiteral("d"));
        } else {
            QCOMPARE(after, before);
        }
    }

    void an_empty_price_keeps_the_previous_cost()
    {
        fill("D");
        QTest::mouseClick(find<QWidget>("Image2"), Qt::LeftButton);
        QCOMPARE(box("sonuc2_4")->text(), resultsOf("D")[3]);
        box("fiyat2")->clear();
        // The changed count shows that the second click did calculate: the weights are now those
        // of one piece, 19.625,000 + 0,122 = 19.625,122, while 58.875,36 is still the cost from
        // the first click.
        box("adet2")->setText("1");
        QTest::mouseClick(find<QWidget>("Image2"), Qt::LeftButton);
        QCOMPARE(results(2), (QStringList{"19.625,000", "0,122", "19.625,122", "58.875,36"}));
    }

    void whole_bars_fix_the_count_and_the_blade()
    {
        // Both values differ from the starting ones, so it shows what choosing BOY changes: the
        // count is set to 1, the blade keeps its entry and is only disabled.
        box("adet1")->setText("7");
        list("testere1")->setCurrentIndex(4);
        chooseByKeyboard(list("birim1"), kUnitBoy);
        QCOMPARE(box("adet1")->text(), QStringLiteral("1"));
        QVERIFY(!box("adet1")->isEnabled());
        QVERIFY(!list("testere1")->isEnabled());
        for (const char* other : {"adet2", "adet3", "adet4"})
            QVERIFY(box(other)->isEnabled());
        for (const char* other : {"testere2", "testere3", "testere4"})
            QVERIFY(list(other)->isEnabled());

        // The calculation reads the fixed count: example C.
        const agirlik::PanelTexts& c = agirlik::examples::example("C").texts;
        setTexts({{"d1", QString::fromStdString(c.size)},
                  {"miktar1", QString::fromStdString(c.length)}});
        QTest::keyClick(list("birim1"), Qt::Key_F1);
        // The cost is left out, as no price was entered.
        QCOMPARE(results(1).mid(0, 3), resultsOf("C").mid(0, 3));

        // Leaving BOY enables both controls again but does not bring back the 7: the count stays
        // 1, while the blade is still entry 4.
        chooseByKeyboard(list("birim1"), 2);
        QVERIFY(box("adet1")->isEnabled());
        QVERIFY(list("testere1")->isEnabled());
        QCOMPARE(box("adet1")->text(), QStringLiteral("1"));
        QCOMPARE(list("testere1")->currentIndex(), 4);
    }

    void tab_order_data()
    {
        // clang-format off
        QTest::addColumn<QString>("boyPanel"); // the unit list set to BOY, or none
        QTest::newRow("every input") << QString();
        QTest::newRow("BOY in birim2") << QStringLiteral("birim2");
        // clang-format on
    }
    void tab_order()
    {
        QFETCH(QString, boyPanel);
        // The window's order, written out: the table the panels are made from must give it.
        // clang-format off
        QStringList order{
            "stok1", "d1", "miktar1", "birim1", "fiyat1", "testere1", "adet1",
            "stok2", "d2", "miktar2", "birim2", "fiyat2", "testere2", "adet2",
            "stok3", "d3", "miktar3", "birim3", "fiyat3", "testere3", "adet3",
            "stok4", "d4", "d5", "miktar4", "birim4", "fiyat4", "testere4", "adet4",
        };
        // clang-format on
        if (!boyPanel.isEmpty()) {
            // BOY disables that panel's blade and count, and Tab passes over disabled controls, so
            // both names leave the expected order.
            list(boyPanel)->setCurrentIndex(kUnitBoy);
            order.removeAll("testere2");
            order.removeAll("adet2");
        }
        list("stok1")->setFocus();
        // Runs one step past the last name to check the wrap: with 29 inputs, i = 29 expects
        // order[0], stok1 again.
        for (qsizetype i = 1; i <= order.size(); ++i) {
            // The key goes to whichever control has the focus now, since the focus moves with each
            // press.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focusName(), order[i % order.size()]);
        }
        // The forward round ended on stok1, so the first step back expects the last name, adet4,
        // and the last one stok1.
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(focusName(), order[i]);
        }
    }

    void the_banner_label_opens_the_maker_site_once()
    {
        UrlCatcher catcher;
        QTest::mouseClick(find<QWidget>("Label1"), Qt::LeftButton);
        QCOMPARE(catcher.opened, QList<QUrl>{kMakerSite});
        QCOMPARE(catcher.opened.first().scheme(), QStringLiteral("https"));
        // The name plate outside the label, and the pictures, open nothing.
        QTest::mouseClick(&window(), Qt::LeftButton, {}, QPoint(340, 645));
        // The list still holds the address from the label's click; a second one would make it 2.
        QCOMPARE(catcher.opened.size(), 1);
    }

    void a_double_click_acts_once()
    {
        UrlCatcher catcher;
        doubleClick(find<QWidget>("Label1"));
        QCOMPARE(catcher.opened, QList<QUrl>{kMakerSite});

        fill("D");
        auto* image = find<QAbstractButton>("Image2");
        // Counted by signal, because a second calculation would write the same figures and the
        // result box could not show it.
        int calculations = 0;
        connect(image, &QAbstractButton::clicked, [&calculations] { ++calculations; });
        doubleClick(image);
        QCOMPARE(calculations, 1);
        QCOMPARE(box("sonuc2_3")->text(), resultsOf("D")[2]);
    }

    void a_result_box_shows_its_caret_but_takes_no_typing()
    {
        QLineEdit* r = box("sonuc3_2");
        r->setText("0,243");
        // Taken before the click, as the picture without a caret to compare with.
        const QImage unfocused = r->grab().toImage();
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, r->height() / 2));
        QCOMPARE(focusName(), QStringLiteral("sonuc3_2"));
        // The click near the left edge only gives the focus; End puts the caret behind the text,
        // where the check on changed.x() expects it.
        QTest::keyClick(r, Qt::Key_End);
        const QImage focused = r->grab().toImage();
        // The caret: a thin upright line after the text, and nothing else changed.
        QRect changed;
        // Gathers the differing pixels into one enclosing rectangle. Any other change, such as a
        // focus frame, would stretch it beyond the two pixels of width allowed below.
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixel(x, y) != unfocused.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        QVERIFY2(!changed.isEmpty(), "no caret drawn");
        QVERIFY2(changed.width() <= 2 && changed.height() >= r->height() / 2,
                 qPrintable(QStringLiteral("changed: %1,%2 %3x%4")
                                .arg(changed.x())
                                .arg(changed.y())
                                .arg(changed.width())
                                .arg(changed.height())));
        QVERIFY(changed.x() >= r->width() / 2); // the text is aligned right
        QVERIFY(r->isReadOnly());
        type(r, "5");
        QCOMPARE(r->text(), QStringLiteral("0,243"));
    }

private:
    // What the window system delivers for a double-click: a click, then a second press as a
    // double-click, then its release.
    static void doubleClick(QWidget* w)
    {
        const QPointF at = QRectF(w->rect()).center();
        QTest::mouseClick(w, Qt::LeftButton, {}, at.toPoint());
        // The second press arrives as a double-click event in place of an ordinary press, so a
        // control that handles both could act twice.
        QMouseEvent second(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &second);
        // The button is the one that changed and the next argument those still held: Left for the
        // press, none once it is released.
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
};

// Supplies main with a QApplication and runs the slots. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
