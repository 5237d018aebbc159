// What the window offers beyond its rules: screen-reader names and actions of every control
// (what a screen reader says is checked with Orca in tests/e2e), Qt's own texts in Turkish,
// the named font, and texts that fit their controls in it.

#include "application.h"
#include "find_control.h"
#include "form1.h"
#include "input_controls.h"
#include "inputs.h"
#include "test_platform.h"
#include "text_fits.h"
#include "url_catcher.h"
#include "worked_example.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

using agirlik::Form1;

class SystemTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> m_form;

    QAccessibleInterface* accessible(const QString& name) const
    {
        return QAccessible::queryAccessibleInterface(m_form->findChild<QWidget*>(name));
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
        QVERIFY(agirlik::loadQtTurkishTexts(*qApp));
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

    void init()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    void cleanup() { m_form.reset(); }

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
        for (QWidget* w : m_form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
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
        fillExample(*m_form, "D");
        QAccessibleActionInterface* action = accessible("Image2")->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        // The button presses as if clicked, a moment later.
        QTRY_COMPARE(m_form->findChild<QLineEdit*>("sonuc2_3")->text(), resultsOf("D")[2]);
        // The window's own focus, which holds whether or not the window is the active one.
        QVERIFY(m_form->focusWidget());
        QCOMPARE(m_form->focusWidget()->objectName(), QStringLiteral("stok1"));
        QVERIFY(!accessible("Image2")->state().focusable);
    }

    void the_banner_link_opens_the_site_when_pressed()
    {
        UrlCatcher catcher;
        accessible("Label1")->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(catcher.opened, QList<QUrl>{kMakerSite});
    }

    void text_box_menus_are_turkish_and_numbers_stay_as_they_were()
    {
        QLineEdit* box = m_form->findChild<QLineEdit*>("miktar1");
        std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text().remove('&').section('\t', 0, 0);
        QVERIFY2(texts.contains("Geri al", Qt::CaseInsensitive), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains("Kopyala"), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains("Yapıştır"), qPrintable(texts.join(", ")));

        fillExample(*m_form, "A");
        QTest::keyClick(box, Qt::Key_F1);
        QCOMPARE(m_form->findChild<QLineEdit*>("sonuc1_4")->text(), resultsOf("A")[3]);
    }

    // The window's boxes have the program's own interface; Qt's own would also let a client
    // write into a result box.
    void boxes_have_the_programs_own_interface()
    {
        m_form->findChild<QLineEdit*>("d1")->setText(QStringLiteral("20"));
        QVERIFY(oneRun(accessible("d1")));
        QVERIFY(accessible("d1")->editableTextInterface());
        m_form->findChild<QLineEdit*>("sonuc1_1")->setText(QStringLiteral("2,466"));
        QVERIFY(oneRun(accessible("sonuc1_1")));
        QVERIFY(!accessible("sonuc1_1")->editableTextInterface());
    }

    void without_translation_files_the_program_still_starts()
    {
        QTemporaryDir empty;
        QVERIFY(!agirlik::loadQtTurkishTexts(*qApp, empty.path()));
        Form1 another;
        another.show();
        QVERIFY(QTest::qWaitForWindowExposed(&another));
    }

    // The window's lists too, which draw in a style of their own over the application's.
    void the_application_takes_the_platforms_style()
    {
        const QString before = QApplication::style()->name();
        agirlik::prepareApplication(*qApp);
        QCOMPARE(QApplication::style()->name(),
                 kApplicationStyle.isEmpty() ? before : kApplicationStyle);
        Form1 window;
        for (const QString& name : kLists) {
            const auto* drawn =
                qobject_cast<QProxyStyle*>(findControl<QWidget>(window, name)->style());
            QVERIFY2(drawn, qPrintable(name));
            QCOMPARE(drawn->baseStyle()->name(), QApplication::style()->name());
        }
    }

    // The families each control asks for, in order (test_platform.h).
    void the_controls_ask_for_the_named_fonts_in_order_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("families");
        for (const char* control :
             {"d1", "miktar3", "fiyat4", "adet2", "stok1", "birim2", "testere4"})
            QTest::newRow(control) << control << kAskedFamilies;
    }

    void the_controls_ask_for_the_named_fonts_in_order()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, families);
        QCOMPARE(m_form->findChild<QWidget*>(control)->font().families(), families);
    }

    void the_boxes_use_the_named_font()
    {
        const QFontInfo used(m_form->findChild<QLineEdit*>("d1")->font());
        QVERIFY2(kUsedFamilies.contains(used.family()), qPrintable(used.family()));
        QCOMPARE(used.pixelSize(), 13);
    }

    void every_list_entry_and_usual_box_text_fits_its_control()
    {
        const QStringList cut = textsThatDoNotFit(*m_form);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(SystemTest)
#include "system_test.moc"
