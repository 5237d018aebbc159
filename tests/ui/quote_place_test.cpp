// Where the quote window opens, over a table of screens: beside the main window where there
// is room, the main window moved over once where there is room only so, the corner of a
// screen too small for both, always on the main window's own screen.

#include "quote_place.h"

#include <QTest>

#include <vector>

using Screens = std::vector<QRect>;
Q_DECLARE_METATYPE(Screens)

class QuotePlaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_quote_window_opens_beside_the_main_window_data()
    {
        // The screens' available rectangles, the main window's frame where it stands; where
        // the main window then stands and the quote window opens. The main window's frame is
        // 986 × 700, the quote window's 900 × 300, the gap between them 8.
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<QPoint>("main");
        QTest::addColumn<QPoint>("mainAfter");
        QTest::addColumn<QPoint>("quote");
        const QRect large(0, 0, 2560, 1440), wide(0, 0, 1920, 1080), tall(0, 0, 1080, 1920),
            small(0, 0, 1024, 768), right(1920, 0, 1920, 1080);
        QTest::newRow("room on the right: there")
            << Screens{large} << QPoint(100, 100) << QPoint(100, 100) << QPoint(1094, 100);
        QTest::newRow("room on the left only: there")
            << Screens{large} << QPoint(1500, 100) << QPoint(1500, 100) << QPoint(592, 100);
        QTest::newRow("wide: the main window moves over, the pair centred")
            << Screens{wide} << QPoint(467, 190) << QPoint(13, 190) << QPoint(1007, 190);
        QTest::newRow("tall: the main window moves up, the quote window below")
            << Screens{tall} << QPoint(47, 610) << QPoint(47, 456) << QPoint(47, 1164);
        QTest::newRow("too small for both: the corner, the main window stays")
            << Screens{small} << QPoint(19, 34) << QPoint(19, 34) << QPoint(124, 468);
        QTest::newRow("a screen's room need not start at 0: the pair centred in it")
            << Screens{QRect(100, 40, 1900, 1000)} << QPoint(467, 190) << QPoint(103, 190)
            << QPoint(1097, 190);
        QTest::newRow("two screens, on the second: there, never across")
            << Screens{wide, right} << QPoint(2387, 190) << QPoint(1933, 190) << QPoint(2927, 190);
        QTest::newRow("two screens, on the first by its right edge: on the first")
            << Screens{wide, right} << QPoint(900, 100) << QPoint(13, 100) << QPoint(1007, 100);
        QTest::newRow("two screens, mostly on the second: the second's")
            << Screens{wide, right} << QPoint(1500, 100) << QPoint(1500, 100) << QPoint(2494, 100);
    }
    void the_quote_window_opens_beside_the_main_window()
    {
        QFETCH(Screens, screens);
        QFETCH(QPoint, main);
        QFETCH(QPoint, mainAfter);
        QFETCH(QPoint, quote);
        const agirlik::QuotePlaces places =
            agirlik::quoteWindowPlaces(QRect(main, QSize(986, 700)), QSize(900, 300), screens);
        QCOMPARE(places.main, QRect(mainAfter, QSize(986, 700)));
        QCOMPARE(places.quote, QRect(quote, QSize(900, 300)));
    }
};

QTEST_MAIN(QuotePlaceTest)
#include "quote_place_test.moc"
