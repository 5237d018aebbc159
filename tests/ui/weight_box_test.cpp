// F5, from a weight: the box of the input's panel, its answer as the user types, Enter writing
// the answer into that panel and calculating it as F1 does, Escape changing nothing, the
// problems in words, and what screen readers get.

#include "modal_boxes.h"
#include "window_fixture.h"

#include "weight_box.h"

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

using agirlik::WeightBox;
using agirlik::examples::example;
using agirlik::examples::fromWeightExample;

// Looks all five controls up by name on each call, so a test holds no pointer to them from one
// opening of the box to the next.
QLineEdit* weightOf(const WeightBox& box) { return WindowControls::weightBoxControls(box).weight; }

// Types into the box's weight as a user does, key by key.
void typeWeight(const WeightBox& box, const QString& text)
{
    // The keys go straight to the weight, whatever has the focus, and add to what is there: "100"
    // and then "0" leave 1000.
    WindowControls::type(weightOf(box), text);
}

} // namespace

// The fixture makes a new window for each test and each data row, so texts filled in by one row
// are gone before the next.
class WeightBoxTest : public WindowFixture {
    Q_OBJECT

    // F5 in the input; `inBox` runs while the box is open (it may close it), and a box it
    // leaves open is closed with Escape. False when no box opened.
    bool askFromWeight(const QString& input, const std::function<void(WeightBox&)>& inBox)
    {
        // Read right after the key click with no waiting, so this relies on F5 returning only once
        // the box has closed. Until then the timer below runs inside the box's own event loop.
        bool opened = false;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<WeightBox*>(QApplication::activeModalWidget());
            if (!box || opened)
                return;
            // Set, and the timer stopped, before `inBox` runs: a callback that waits keeps the
            // event loop turning, and a further timeout would enter it a second time.
            opened = true;
            watch.stop();
            inBox(*box);
            // An accepted Enter or an Escape has already hidden the box. One still open has to be
            // closed here, or the key click would never return.
            if (box->isVisible())
                box->reject();
        });
        watch.start();
        QWidget* control = find(input);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F5);
        return opened;
    }

private Q_SLOTS:
    void f5_opens_the_box_of_the_inputs_panel_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("title");
        QTest::newRow("stok1: round") << "stok1"
                                      << "Ağırlıktan bul: Yuvarlak";
        QTest::newRow("adet2: square") << "adet2"
                                       << "Ağırlıktan bul: Kare";
        // The digit that ends a name is not always the panel's number: d5 belongs to the flat
        // panel, as fiyat4 does.
        QTest::newRow("testere3: hexagon") << "testere3"
                                           << "Ağırlıktan bul: Altıgen";
        QTest::newRow("d5: flat") << "d5"
                                  << "Ağırlıktan bul: Lama , Sac";
        QTest::newRow("fiyat4: flat") << "fiyat4"
                                      << "Ağırlıktan bul: Lama , Sac";
    }
    void f5_opens_the_box_of_the_inputs_panel()
    {
        QFETCH(QString, input);
        QFETCH(QString, title);
        // Kept here and compared after the box has closed, since a failing QCOMPARE inside the
        // callback would leave only the callback, not the test.
        QString shown;
        QString focus;
        QVERIFY(askFromWeight(input, [&](WeightBox& box) {
            shown = box.windowTitle();
            // The box takes the focus once the system has made it the active window.
            const bool taken =
                QTest::qWaitFor([] { return focusName() == QStringLiteral("agirlik"); });
            Q_UNUSED(taken); // the focus is judged below, where it is kept
            focus = focusName();
        }));
        QCOMPARE(shown, title);
        QCOMPARE(focus, QStringLiteral("agirlik"));
        // Polled, because the window gets its focus back through events that may come after the
        // box has closed.
        QTRY_COMPARE(focusName(), input); // back where the key was pressed
    }

    void the_box_shows_the_bar_as_the_panel_has_it()
    {
        fill("A");
        QString bar;
        // Nothing is typed, so this is the text the box opens with.
        QVERIFY(
            askFromWeight("d1", [&](WeightBox& box) { bar = weightBoxControls(box).bar->text(); }));
        QCOMPARE(bar, QStringLiteral("Yuvarlak 10 mm, Demir Alaşımları, testere 27 x 0.9 mm; "
                                     "Miktar 1000 MM, Adet 1, Fiyatı 1000"));
    }

    void enter_writes_the_answer_into_its_panel_and_calculates_it_data()
    {
        // A row's name is also the key of its section: "A count" reads "from weight A count". Only
        // sections with an answer belong here, as one that names a problem leaves `e.answer` empty
        // and the test reads it.
        QTest::addColumn<QString>("name");
        for (const char* name : {"A length", "A length tie", "A count", "B length", "C length"})
            QTest::newRow(name) << name;
    }
    void enter_writes_the_answer_into_its_panel_and_calculates_it()
    {
        QFETCH(QString, name);
        const auto e = fromWeightExample(name.toStdString());
        const int panel = agirlik::panelNumber(e.panel->shape);
        // Every panel filled, so that a write into the wrong one shows.
        for (const char* other : {"A", "D", "E", "B"})
            fill(other);
        // Filled last, so that its texts stand in its panel even where an example above has
        // written to the same one.
        fill(e.example);
        // The box Enter must write to: example A is in panel 1, so "A length" gives miktar1 and "A
        // count" gives adet1.
        const QString soughtBox =
            QStringLiteral("%1%2")
                .arg(e.sought == agirlik::Sought::Length ? QStringLiteral("miktar")
                                                         : QStringLiteral("adet"))
                .arg(panel);
        const QString input = QStringLiteral("d%1").arg(panel);
        // Taken after the filling and before F5, with panel p at index p - 1, so any later
        // difference in another panel comes from the box.
        QList<QStringList> before;
        QStringList lengths, counts;
        for (int p = 1; p <= 4; ++p) {
            before << results(p);
            lengths << box(QStringLiteral("miktar%1").arg(p))->text();
            counts << box(QStringLiteral("adet%1").arg(p))->text();
        }

        QString answer;
        ModalBoxes warnings;
        QVERIFY(askFromWeight(input, [&](WeightBox& box) {
            // The box opens set to find the length, so only a count needs a click, and it comes
            // before the weight is typed.
            if (e.sought == agirlik::Sought::Count)
                weightBoxControls(box).count->click();
            typeWeight(box, QString::fromStdString(e.wanted));
            // Read before Return, which closes the box.
            answer = box.answerText();
            QTest::keyClick(weightOf(box), Qt::Key_Return);
        }));
        QVERIFY(warnings.boxes.isEmpty());
        QCOMPARE(answer, QString::fromStdString(e.line));
        QCOMPARE(box(soughtBox)->text(), QString::fromStdString(e.answer->text));
        const agirlik::PanelResults& r = e.answer->results;
        // In the order of results(): weight, waste, total, cost. An example without a cost must
        // leave the fourth box blank.
        QStringList expected{QString::fromStdString(r.weight), QString::fromStdString(r.waste),
                             QString::fromStdString(r.total),
                             QString::fromStdString(r.cost.value_or(""))};
        QCOMPARE(results(panel), expected);
        for (int p = 1; p <= 4; ++p) {
            if (p == panel)
                continue;
            QCOMPARE(results(p), before[p - 1]);
            QCOMPARE(box(QStringLiteral("miktar%1").arg(p))->text(), lengths[p - 1]);
            QCOMPARE(box(QStringLiteral("adet%1").arg(p))->text(), counts[p - 1]);
        }
        QTRY_COMPARE(focusName(), input);
    }

    void escape_changes_nothing()
    {
        fill("A");
        // F5 is pressed in miktar1, the very box an accepted length would overwrite. The blank
        // results show that nothing was calculated either.
        QVERIFY(askFromWeight("miktar1", [&](WeightBox& box) {
            typeWeight(box, QStringLiteral("100"));
            QTest::keyClick(weightOf(box), Qt::Key_Escape);
        }));
        QCOMPARE(box("miktar1")->text(), QStringLiteral("1000"));
        QCOMPARE(results(1), QStringList({"", "", "", ""}));
        QTRY_COMPARE(focusName(), QStringLiteral("miktar1"));
    }

    void a_problem_is_named_and_enter_changes_nothing_data()
    {
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no weight") << "A"
                                   << "d1"
                                   << ""
                                   << "Lütfen istenen ağırlığı giriniz!";
        QTest::newRow("zero") << "A"
                              << "d1"
                              << "0,0"
                              << "Lütfen sıfırdan büyük bir ağırlık giriniz!";
        // Each of these characters may be typed, so the weight box lets the text through and the
        // problem shows only when it is read as a number.
        QTest::newRow("two commas") << "A"
                                    << "d1"
                                    << "1,2,3"
                                    << "Lütfen geçerli bir ağırlık giriniz!";
        // No example is filled in. The weight is good, but the square has no size, so the answer
        // line names the panel's problem.
        QTest::newRow("the panel's size missing") << ""
                                                  << "miktar2"
                                                  << "100"
                                                  << "Lütfen kare değerini giriniz!";
        // Example A is a 10 mm round iron bar, about 0,617 kg for 1000 mm. One millimetre is then
        // about 0,0006 kg, shown as 0,001, and the 0,0003 asked for is less than that.
        QTest::newRow("less than a millimetre")
            << "A"
            << "stok1"
            << "0,0003"
            << "İstenen ağırlık çok az: 1 mm × 1 adet bile 0,001 kg.";
    }
    void a_problem_is_named_and_enter_changes_nothing()
    {
        QFETCH(QString, example);
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        if (!example.isEmpty())
            fill(example.toStdString());
        const QString length = box("miktar1")->text();
        QString answer;
        bool stayed = false;
        QVERIFY(askFromWeight(input, [&](WeightBox& box) {
            typeWeight(box, typed);
            QTest::keyClick(weightOf(box), Qt::Key_Return);
            // Read after Return, unlike in the test of a good answer: the box must still be open
            // and still say what is wrong. askFromWeight() then closes it.
            answer = box.answerText();
            stayed = box.isVisible();
        }));
        QCOMPARE(answer, shown);
        QVERIFY(stayed);
        QCOMPARE(box("miktar1")->text(), length);
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(results(p), QStringList({"", "", "", ""}));
    }

    void the_weight_takes_only_what_a_decimal_box_takes()
    {
        QString kept;
        QVERIFY(askFromWeight("d1", [&](WeightBox& box) {
            // The point, the minus, the space and both letters are dropped one by one, leaving 1,
            // 2, the comma and 5. The ş arrives as an unknown key that carries its text.
            typeWeight(box, QStringLiteral("1.2-a ş,5"));
            kept = weightOf(box)->text();
        }));
        QCOMPARE(kept, QStringLiteral("12,5"));
    }

    void the_box_is_named_for_screen_readers()
    {
        fill("A");
        QVERIFY(askFromWeight("d1", [&](WeightBox& box) {
            // A check that fails in here ends only the callback; the failure is still recorded,
            // and askFromWeight() closes the box.
            QCOMPARE(weightOf(box)->accessibleName(), QStringLiteral("İstenen ağırlık (Kg)"));
            const QLabel* answer = weightBoxControls(box).answer;
            QCOMPARE(answer->accessibleName(), QStringLiteral("Cevap"));
            typeWeight(box, QStringLiteral("100"));
            QCOMPARE(answer->accessibleDescription(), box.answerText());
            // Asked through Qt's accessibility interface, as a screen reader asks, which also
            // gives the button's checked state.
            QAccessibleInterface* length =
                QAccessible::queryAccessibleInterface(weightBoxControls(box).length);
            QCOMPARE(length->text(QAccessible::Name), QStringLiteral("Uzunluk (MM)"));
            QVERIFY(length->state().checked);
        }));
    }

    // Heard once the user pauses or leaves the weight with Tab: not on every key.
    void the_answer_is_announced_after_a_pause_or_on_tab()
    {
        fill("A");
        // Fits only while that example's wanted weight is the 100 typed below.
        const QString line = QString::fromStdString(fromWeightExample("A length").line);
        QStringList whileTyping, afterPause, afterTab, atLast;
        QString changed;
        QVERIFY(askFromWeight("d1", [&](WeightBox& box) {
            QStringList said;
            connect(&box, &WeightBox::announced, &box, [&said](const QString& t) { said << t; });
            typeWeight(box, QStringLiteral("100"));
            whileTyping = said;
            // Said once the pause is over, however late a busy machine runs its timer.
            QTRY_VERIFY_WITH_TIMEOUT(!said.isEmpty(), 10000);
            afterPause = said;
            // Emptied so that `afterTab` holds only what is said from here on.
            said.clear();
            // Makes the weight 1000, so the answer differs from the one already said and the pause
            // starts again.
            typeWeight(box, QStringLiteral("0"));
            changed = box.answerText();
            QTest::keyClick(weightOf(box), Qt::Key_Tab);
            // Copied without waiting, so the line must have been said by the Tab itself and not by
            // the pause running out.
            afterTab = said;
            // Nothing more once it has been said.
            QTest::qWait(agirlik::layout::kWeightAnswerPauseMilliseconds * 2);
            atLast = said;
        }));
        QCOMPARE(atLast, afterTab);
        QCOMPARE(whileTyping, QStringList());
        // One entry for three keys: the pause counts from the last of them.
        QCOMPARE(afterPause, QStringList({line}));
        QCOMPARE(afterTab, QStringList({changed}));
        // Were the two answers alike, the check above could not tell the new line from the old one
        // said again.
        QVERIFY(changed != line);
    }
};

QTEST_MAIN(WeightBoxTest)
#include "weight_box_test.moc"
