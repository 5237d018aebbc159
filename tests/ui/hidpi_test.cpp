// The window on a screen of device pixel ratio 2 (run with QT_SCALE_FACTOR=2; on Windows, on a
// desktop of 192 dots per inch): the layout keeps its places, and the pictures are drawn from
// their 2x drawings, not blown up.

#include "form1.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

using agirlik::Form1;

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

class HiDpiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void background_is_drawn_from_the_2x_picture()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatioF(), 2.0);
        const QPixmap shown = form.grab();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        const QImage image = shown.toImage();
        QCOMPARE(image.size(), QSize(1972, 1348));

        const QImage twice(QStringLiteral(":/background@2x.jpg"));
        const QImage blownUp =
            QImage(QStringLiteral(":/background.jpg"))
                .scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The title "Yuvarlak" and the circle under it: fine lettering and a curved edge.
        const QRect detail(100, 30, 200, 240);
        const double fromTwice = difference(image.convertToFormat(QImage::Format_RGB32),
                                            twice.convertToFormat(QImage::Format_RGB32), detail);
        const double fromOnce = difference(image.convertToFormat(QImage::Format_RGB32),
                                           blownUp.convertToFormat(QImage::Format_RGB32), detail);
        QVERIFY2(fromTwice < 1.0 && fromTwice * 3 < fromOnce,
                 qPrintable(QStringLiteral("2x: %1, blown up: %2").arg(fromTwice).arg(fromOnce)));
    }

    void hesapla_picture_is_drawn_from_its_2x_picture()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget* image = form.findChild<QWidget*>("Image1");
        QVERIFY(image);
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(184, 56));
        const QImage twice =
            QImage(QStringLiteral(":/hesapla@2x.jpg")).convertToFormat(QImage::Format_RGB32);
        const QImage blownUp =
            QImage(QStringLiteral(":/hesapla.jpg"))
                .scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        // The lettering and the rounded rim.
        const QRect whole = shown.rect();
        const double fromTwice = difference(shown, twice, whole);
        const double fromOnce = difference(shown, blownUp, whole);
        QVERIFY2(fromTwice < 1.0 && fromTwice * 3 < fromOnce,
                 qPrintable(QStringLiteral("2x: %1, blown up: %2").arg(fromTwice).arg(fromOnce)));
    }

    void controls_keep_their_places()
    {
        Form1 form;
        QCOMPARE(form.size(), QSize(986, 674));
        QCOMPARE(form.findChild<QLineEdit*>("d5")->geometry(), QRect(327, 567, 90, 19));
    }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
