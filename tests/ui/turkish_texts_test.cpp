// Qt's own texts in Turkish (a text box's menu, the modifier keys' names), and a window that
// starts without them.

#include "application.h"
#include "window_fixture.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Loads Qt's Turkish translations into the application once, then reads them back through a line
// edit's context menu and through key sequences; the last test looks for them in an empty folder
// instead.
class TurkishTextsTest : public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the tests and runs none of them if it fails.
    void initTestCase() { QVERIFY(agirlik::loadQtTurkishTexts(*qApp)); }

    void text_box_menus_are_turkish_and_numbers_stay_as_they_were()
    {
        QLineEdit* length = box("miktar1");
        // The caller owns this menu, so the pointer deletes it.
        std::unique_ptr<QMenu> menu(length->createStandardContextMenu());
        QStringList texts;
        // An entry such as "&Kopyala\tCtrl+C" becomes "Kopyala": mnemonic mark and shortcut are
        // dropped before comparing.
        for (QAction* a : menu->actions())
            texts << a->text().remove('&').section('\t', 0, 0);
        QVERIFY2(texts.contains("Geri al", Qt::CaseInsensitive), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains("Kopyala"), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains("Yapıştır"), qPrintable(texts.join(", ")));

        fill("A");
        QTest::keyClick(length, Qt::Key_F1);
        // Index 3 is the fourth result, which sonuc1_4 shows.
        QCOMPARE(box("sonuc1_4")->text(), resultsOf("A")[3]);
    }

    void modifier_keys_are_named_as_on_a_pc_keyboard()
    {
        // As the buttons show them and a screen reader says a label's key.
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText), "Ctrl+P");
        // NativeText takes modifier names from the loaded translations, unlike PortableText.
        QCOMPARE(QKeySequence(Qt::ALT | Qt::Key_S).toString(QKeySequence::NativeText), "Alt+S");
        QCOMPARE(QKeySequence(Qt::SHIFT | Qt::Key_F6).toString(QKeySequence::NativeText),
                 "Shift+F6");
    }

    void without_translation_files_the_program_still_starts()
    {
        QTemporaryDir empty;
        // Finding nothing must be reported as false, not end the program.
        QVERIFY(!agirlik::loadQtTurkishTexts(*qApp, empty.path()));
        agirlik::Form1 another;
        another.show();
        QVERIFY(QTest::qWaitForWindowExposed(&another));
    }
};

QTEST_MAIN(TurkishTextsTest)
#include "turkish_texts_test.moc"
