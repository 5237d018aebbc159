// The window's layout as data: places, overlaps, and the register of the controls with the
// painted background.

#include "window_fixture.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

// The ranges are wide enough for the bevel's light and dark edges, yet white (255, 255, 255) fails
// on red already, and the back colour (0, 0, 255) fails on all three channels.
bool isTile(QRgb c)
{
    // The tile blue with its bevel, give or take the picture's compression; not the ground,
    // the outlines or the white lettering.
    return qRed(c) >= 15 && qRed(c) <= 70 && qGreen(c) >= 75 && qGreen(c) <= 145 &&
           qBlue(c) >= 130 && qBlue(c) <= 225;
}

// The three channels must each be above 190. A pixel taken for tile has a red of 70 at most, so no
// pixel passes both tests.
bool isLettering(QRgb c) { return qRed(c) > 190 && qGreen(c) > 190 && qBlue(c) > 190; }

} // namespace

class LayoutTest : public WindowFixture {
    Q_OBJECT

    QImage m_background{QStringLiteral(":/background.jpg")};

    // Takes direct children only, so the inner widgets of a combo box are not counted as controls,
    // and leaves out children without a name. Hidden children are found too, so the notice takes
    // part even while it is not showing.
    QList<QWidget*> controls() const
    {
        QList<QWidget*> list;
        for (QWidget* w : window().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->objectName().isEmpty())
                list.append(w);
        return list;
    }

private Q_SLOTS:
    void places_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // A QRect is x, y, width, height, and its right edge is x + width - 1: this list covers
        // columns 208 to 307, clear of d1, which starts at 327.
        QTest::newRow("stok1") << "stok1" << QRect(208, 47, 100, 21);
        QTest::newRow("d1") << "d1" << QRect(327, 48, 90, 19);
        QTest::newRow("birim2") << "birim2" << QRect(544, 200, 47, 21);
        QTest::newRow("miktar3 is narrower") << "miktar3" << QRect(443, 349, 89, 19);
        QTest::newRow("adet3 lower than testere3") << "adet3" << QRect(443, 415, 90, 19);
        QTest::newRow("d5 under d4") << "d5" << QRect(327, 567, 90, 19);
        // The size is that of hesapla.jpg, 92 by 28, so the picture needs no scaling at a device
        // pixel ratio of 1.
        QTest::newRow("Image4") << "Image4" << QRect(607, 560, 92, 28);
        QTest::newRow("sonuc2_4") << "sonuc2_4" << QRect(832, 269, 89, 19);
        QTest::newRow("sonuc4_1") << "sonuc4_1" << QRect(832, 477, 89, 19);
        QTest::newRow("Label1") << "Label1" << QRect(344, 608, 297, 33);
        QTest::newRow("notice") << "notice" << QRect(656, 617, 312, 44);
        // clang-format on
    }
    void places()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QCOMPARE(find(name)->geometry(), place);
    }

    void every_control_is_there_and_none_overlaps()
    {
        const QList<QWidget*> list = controls();
        // The sum is 51: the 29 inputs and the remaining named controls. A control added to the
        // window with an object name has to be counted here.
        QCOMPARE(list.size(), 29 + 16 + 4 + 1 + 1);
        // Starting j at i + 1 compares each pair once and no control with itself. Rectangles that
        // merely touch do not intersect.
        for (qsizetype i = 0; i < list.size(); ++i)
            for (qsizetype j = i + 1; j < list.size(); ++j)
                QVERIFY2(!list[i]->geometry().intersects(list[j]->geometry()),
                         qPrintable(list[i]->objectName() + " overlaps " + list[j]->objectName()));
    }

    void pictures_have_their_sizes()
    {
        // The picture is one column narrower than the window's 986; the last test looks at the
        // column left over.
        QCOMPARE(m_background.size(), QSize(985, 674));
        QCOMPARE(QImage(QStringLiteral(":/background@2x.jpg")).size(), QSize(1970, 1348));
        QCOMPARE(QImage(QStringLiteral(":/hesapla.jpg")).size(), QSize(92, 28));
        QCOMPARE(QImage(QStringLiteral(":/hesapla@2x.jpg")).size(), QSize(184, 56));
    }

    void every_box_and_list_sits_on_its_tile()
    {
        for (QWidget* w : controls()) {
            // The Image controls are picked by name because they are neither line edits nor combo
            // boxes. Labels and the notice lie on the ground, not on a tile, and are passed over.
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
                !w->objectName().startsWith("Image"))
                continue;
            const QRect r = w->geometry();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    QVERIFY2(isTile(m_background.pixel(x, y)),
                             qPrintable(QStringLiteral("%1 at %2,%3 is off its tile")
                                            .arg(w->objectName())
                                            .arg(x)
                                            .arg(y)));
        }
    }

    void every_input_has_its_head_centred_above_it()
    {
        for (QWidget* w : controls()) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w))
                continue;
            // The result boxes are line edits as well, so only their name tells them from the
            // inputs.
            if (w->objectName().startsWith("sonuc"))
                continue;
            const QRect r = w->geometry();
            // These start values are replaced by the first lettering pixel found. With none in the
            // band, left stays greater than right, which the first check below reports before the
            // centre is worked out.
            int left = INT_MAX, right = INT_MIN;
            for (int y = r.top() - 20; y <= r.top() - 4; ++y)
                for (int x = r.left() - 10; x <= r.right() + 10; ++x)
                    if (isLettering(m_background.pixel(x, y))) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            QVERIFY2(left <= right, qPrintable(w->objectName() + " has no head"));
            // For d1, columns 327 to 416, the centre is 371, so a head spanning 340 to 404, with
            // its middle at 372, would pass.
            QVERIFY2(std::abs((left + right) / 2 - r.center().x()) <= 4,
                     qPrintable(QStringLiteral("%1's head spans %2 to %3")
                                    .arg(w->objectName())
                                    .arg(left)
                                    .arg(right)));
        }
    }

    void the_back_colour_shows_in_the_rightmost_column()
    {
        const QImage shown = window().grab().toImage();
        // A grab has device pixels, so this size holds only at a device pixel ratio of 1.
        QCOMPARE(shown.size(), QSize(986, 674));
        for (int y : {0, 300, 673})
            QCOMPARE(QColor(shown.pixel(985, y)), QColor(0, 0, 255));
        // Column 984 is the last one the 985 pixel wide picture covers, so the blue must end
        // there.
        QVERIFY(QColor(shown.pixel(984, 300)) != QColor(0, 0, 255));
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
