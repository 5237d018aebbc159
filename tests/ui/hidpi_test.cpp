// The window on a screen of device pixel ratio 2 (run with QT_SCALE_FACTOR=2; on Windows, on a
// desktop of 192 dots per inch): the layout keeps its places, the pictures are drawn from
// their 2x drawings, not blown up, and the texts still fit their controls.

#include "text_fits.h"
#include "window_fixture.h"

#include "quote_window.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

// Mean difference per channel between two images over a rectangle of the first.
double difference(const QImage& a, const QImage& b, const QRect& r)
{
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * r.width() * r.height());
}

} // namespace

class HiDpiTest : public WindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void pictures_are_drawn_from_their_2x_drawings_data()
    {
        QTest::addColumn<QString>("control"); // empty: the window itself
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QRect>("detail");
        // The title "Yuvarlak" and the circle under it: fine lettering and a curved edge.
        QTest::newRow("background")
            << QString() << "background" << QSize(1972, 1348) << QRect(100, 30, 200, 240);
        // The lettering and the rounded rim.
        QTest::newRow("Hesapla") << "Image1"
                                 << "hesapla" << QSize(184, 56) << QRect(0, 0, 184, 56);
    }

    void pictures_are_drawn_from_their_2x_drawings()
    {
        QFETCH(QString, control);
        QFETCH(QString, picture);
        QFETCH(QSize, pixels);
        QFETCH(QRect, detail);
        QCOMPARE(window().devicePixelRatioF(), 2.0);
        QWidget* shownControl = control.isEmpty() ? &window() : find(control);
        const QPixmap shown = shownControl->grab();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        const QImage image = shown.toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), pixels);

        const QImage twice =
            QImage(":/" + picture + "@2x.jpg").convertToFormat(QImage::Format_RGB32);
        const QImage blownUp =
            QImage(":/" + picture + ".jpg")
                .scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        const double fromTwice = difference(image, twice, detail);
        const double fromOnce = difference(image, blownUp, detail);
        QVERIFY2(fromTwice < 1.0 && fromTwice * 3 < fromOnce,
                 qPrintable(QStringLiteral("2x: %1, blown up: %2").arg(fromTwice).arg(fromOnce)));
    }

    void controls_keep_their_places()
    {
        QCOMPARE(window().size(), QSize(986, 674));
        QCOMPARE(box("d5")->geometry(), QRect(327, 567, 90, 19));
    }

    void every_list_entry_and_usual_box_text_fits_its_control()
    {
        QCOMPARE(window().devicePixelRatioF(), 2.0);
        const QStringList cut = textsThatDoNotFit(window());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void the_quote_window_is_drawn_at_200_percent_whole()
    {
        add("A");
        const QWidget* quote = quoteWindow();
        QVERIFY(quote->isVisible());
        QCOMPARE(quote->devicePixelRatioF(), 2.0);
        // Its title bar's icon from the icon's own drawing of twice the size, as the main
        // window's.
        QCOMPARE(quote->windowIcon().pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
        QCOMPARE(quote->windowIcon().availableSizes(), window().windowIcon().availableSizes());
        const QStringList cut = quoteTextsThatDoNotFit(*quote);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void the_quote_windows_largest_lines_are_whole_at_200_percent()
    {
        const QStringList cut = largestLinesCut(window());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QCOMPARE(quoteWindow()->devicePixelRatioF(), 2.0);
    }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
