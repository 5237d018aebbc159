// Qt's own texts in Turkish (a text box's menu), and a window that starts without them.

#include "application.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Loads Qt's Turkish texts into the application once, before the first test, then checks that a
// text box's menu uses them and that calculated numbers keep their format. The last test makes a
// failed load harmless to opening a window.
class TurkishTextsTest : public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(agirlik::loadQtTurkishTexts(*qApp)); }

    void text_box_menus_are_turkish_and_numbers_stay_as_they_were()
    {
        QLineEdit* length = box("miktar1");
        std::unique_ptr<QMenu> menu(length->createStandardContextMenu());
        QStringList texts;
        // Drops the mnemonic mark and the shortcut after the tab, so "&Kopyala\tCtrl+C" would
        // compare as "Kopyala".
        for (QAction* a : menu->actions())
            texts << a->text().remove('&').section('\t', 0, 0);
        QVERIFY2(texts.contains("Geri al", Qt::CaseInsensitive), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains("Kopyala"), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains("Yapıştır"), qPrintable(texts.join(", ")));

        fill("A");
        // F1 runs the calculation; index 3 of the results is the cost.
        QTest::keyClick(length, Qt::Key_F1);
        QCOMPARE(box("sonuc1_4")->text(), resultsOf("A")[3]);
    }

    void without_translation_files_the_program_still_starts()
    {
        QTemporaryDir empty;
        QVERIFY(!agirlik::loadQtTurkishTexts(*qApp, empty.path()));
        agirlik::Form1 another;
        another.show();
        QVERIFY(QTest::qWaitForWindowExposed(&another));
    }
};

QTEST_MAIN(TurkishTextsTest)
#include "turkish_texts_test.moc"
