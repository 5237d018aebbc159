// What a screen reader gets of the window, in process: every control's spoken name and role,
// actions that press and open, and the boxes' own interface (what a screen reader says is
// checked with Orca in tests/e2e).

#include "input_controls.h"
#include "url_catcher.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>

#include <utility>

class AccessibilityTest : public WindowFixture {
    Q_OBJECT

    QAccessibleInterface* accessible(const QString& name) const
    {
        return QAccessible::queryAccessibleInterface(find(name));
    }

    // Whether a box's text is one run of text attributes, as the program's own interface
    // reports it: Qt's own reports each character as a run (screen readers then drop the last).
    static bool oneRun(QAccessibleInterface* a)
    {
        int start = -1, end = -1;
        a->textInterface()->attributes(1, &start, &end);
        return std::pair(start, end) == std::pair(0, a->textInterface()->characterCount());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Before any window is made, a box asked for its interface at once on being made, and
        // made read-only after that, has the program's interface, read-only.
        agirlik::InputBox early;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&early);
        early.setText(QStringLiteral("1.000,5"));
        early.setReadOnly(true);
        QVERIFY(oneRun(a));
        QVERIFY(a->state().readOnly);
        QVERIFY(!a->editableTextInterface());
    }

    void every_control_has_its_own_spoken_name_data()
    {
        // clang-format off
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<int>("role");
        QTest::newRow("stok1") << "stok1" << "Yuvarlak, Stok Kodu" << int(QAccessible::ComboBox);
        QTest::newRow("d1") << "d1" << "Yuvarlak, Yuvarlak mm" << int(QAccessible::EditableText);
        QTest::newRow("d5") << "d5" << "Lama , Sac, Kalınlık mm" << int(QAccessible::EditableText);
        QTest::newRow("birim2") << "birim2" << "Kare, Birim" << int(QAccessible::ComboBox);
        QTest::newRow("sonuc2_3") << "sonuc2_3" << "Kare, Toplam (Kg)" << int(QAccessible::EditableText);
        QTest::newRow("sonuc3_4") << "sonuc3_4" << "Altıgen, Tutarı" << int(QAccessible::EditableText);
        QTest::newRow("Image1") << "Image1" << "Hesapla, Yuvarlak" << int(QAccessible::Button);
        QTest::newRow("Label1") << "Label1" << "VELMORA web sitesi" << int(QAccessible::Link);
        QTest::newRow("notice") << "notice" << "Bildirim" << int(QAccessible::StaticText);
        // clang-format on
    }
    void every_control_has_its_own_spoken_name()
    {
        QFETCH(QString, control);
        QFETCH(QString, spoken);
        QFETCH(int, role);
        QAccessibleInterface* a = accessible(control);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), spoken);
        QCOMPARE(int(a->role()), role);
    }

    void no_two_controls_sound_alike()
    {
        QStringList names;
        for (QWidget* w : window().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            const QString name = a->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(w->objectName() + " has no spoken name"));
            QVERIFY2(!names.contains(name), qPrintable(name + " twice"));
            names << name;
        }
        QCOMPARE(names.size(), 51);
        // A list still tells its chosen entry.
        QCOMPARE(accessible("testere4")->text(QAccessible::Value), QStringLiteral("27 x 0.9 mm"));
    }

    void pressing_a_picture_calculates_its_panel_without_taking_the_focus()
    {
        fill("D");
        QAccessibleActionInterface* action = accessible("Image2")->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        // The button presses as if clicked, a moment later.
        QTRY_COMPARE(box("sonuc2_3")->text(), resultsOf("D")[2]);
        // The window's own focus, which holds whether or not the window is the active one.
        QVERIFY(window().focusWidget());
        QCOMPARE(window().focusWidget()->objectName(), QStringLiteral("stok1"));
        QVERIFY(!accessible("Image2")->state().focusable);
    }

    void the_banner_link_opens_the_site_when_pressed()
    {
        UrlCatcher catcher;
        accessible("Label1")->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(catcher.opened, QList<QUrl>{kMakerSite});
    }

    // The window's boxes have the program's own interface; Qt's own would also let a client
    // write into a result box.
    void boxes_have_the_programs_own_interface()
    {
        box("d1")->setText(QStringLiteral("20"));
        QVERIFY(oneRun(accessible("d1")));
        QVERIFY(accessible("d1")->editableTextInterface());
        box("sonuc1_1")->setText(QStringLiteral("2,466"));
        QVERIFY(oneRun(accessible("sonuc1_1")));
        QVERIFY(!accessible("sonuc1_1")->editableTextInterface());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
