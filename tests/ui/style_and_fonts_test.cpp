// The window's look on each platform: the style the application and its lists take, the
// fonts each control asks for and gets, and every list entry and usual box text whole in its
// control.

#include "application.h"
#include "inputs.h"
#include "test_platform.h"
#include "text_fits.h"
#include "window_fixture.h"

#include "quote_window.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>

class StyleAndFontsTest : public WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    // The window's lists too, which draw in a style of their own over the application's.
    void the_application_takes_the_platforms_style()
    {
        const QString before = QApplication::style()->name();
        agirlik::prepareApplication(*qApp);
        QCOMPARE(QApplication::style()->name(),
                 kApplicationStyle.isEmpty() ? before : kApplicationStyle);
        agirlik::Form1 another;
        for (const QString& name : kLists) {
            const auto* drawn =
                qobject_cast<QProxyStyle*>(findControl<QWidget>(another, name)->style());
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
        QCOMPARE(find(control)->font().families(), families);
    }

    void the_boxes_use_the_named_font()
    {
        const QFontInfo used(box("d1")->font());
        QVERIFY2(kUsedFamilies.contains(used.family()), qPrintable(used.family()));
        QCOMPARE(used.pixelSize(), 13);
    }

    void every_list_entry_and_usual_box_text_fits_its_control()
    {
        const QStringList cut = textsThatDoNotFit(window());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void the_quote_windows_texts_fit()
    {
        // Its widest line: example D's figures, its largest.
        add("D");
        const QWidget* quote = quoteWindow();
        QVERIFY(quote->isVisible());
        QCOMPARE(quote->style()->name(), window().style()->name());
        const QStringList cut = quoteTextsThatDoNotFit(*quote);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void the_quote_windows_largest_lines_are_whole()
    {
        const QStringList cut = largestLinesCut(window());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(StyleAndFontsTest)
#include "style_and_fonts_test.moc"
