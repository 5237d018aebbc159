// Draws the program's pictures and icons into a folder (normally assets/):
//   background.jpg, background@2x.jpg   the painted window: tiles, heads, shapes, name plate
//   hesapla.jpg, hesapla@2x.jpg         the "Hesapla" button face
//   window.ico, program.ico             the window's and the program file's icons
//   icons/program-N.png                 the program icon for desktops, N = 16 to 256 px
// The output is committed; the build never runs this. Run after changing a drawing:
//   build/tools/draw_assets assets

#include "core_text.h"
#include "identity.h"
#include "layout.h"
#include "shapes.h"
#include "words.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cstdio>
#include <vector>

using namespace agirlik;
using namespace agirlik::layout;

namespace {

// Paints the artwork with QPainter and writes it as JPEG, PNG and icon files. The main function
// passes each drawn QImage to save, or packs several sizes through iconFile and passes the bytes
// to write. Each drawing works in fixed design units, and a scale set on its painter turns these
// into pixels, so one set of coordinates serves all sizes. Window positions and words come from
// shared headers, while the shapes and icons carry their own numbers. The application object must
// exist before lettering is drawn, since fonts need it.
QColor rgb(unsigned value)
{
    // Takes 0xRRGGBB: 0x3382D1 gives 51, 130, 209.
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

const QColor kGround = rgb(kGroundColour);
const QColor kTile = rgb(kTileColour);
const QColor kTileLight(51, 130, 209);
const QColor kTileDark(28, 87, 145);
const QColor kOutline(16, 16, 24);
const QColor kShapeFill(1, 0, 154);
// Width of the shaded band along each tile edge, in window units before scaling.
const int kBevel = 15;

QFont letteringFont(int pixelSize)
{
    // The size is in pixels, not points, so the lettering does not depend on the screen's
    // resolution; the painter's scale still enlarges it.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QString text(std::string_view s) { return fromCore(s); }

// A tile: outline rect in pixels (both ends included), corners rounded where asked.
enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };

// Walks the outline clockwise from the top left. A square corner has an inset of 0, so the line
// runs right into it; a rounded one stops 10 short and an arc fills the gap. Qt counts angles
// anticlockwise from three o'clock, hence the sweep of -90 in each arc: the top right one goes
// from 90 to 0.
QPainterPath tilePath(const QRectF& r, int rounded)
{
    const qreal radius = 10;
    QPainterPath path;
    const auto corner = [&](Corner c) { return (rounded & c) ? radius : 0.0; };
    path.moveTo(r.left() + corner(TopLeft), r.top());
    path.lineTo(r.right() - corner(TopRight), r.top());
    if (corner(TopRight) > 0)
        path.arcTo(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius, 90, -90);
    path.lineTo(r.right(), r.bottom() - corner(BottomRight));
    if (corner(BottomRight) > 0)
        path.arcTo(r.right() - 2 * radius, r.bottom() - 2 * radius, 2 * radius, 2 * radius, 0, -90);
    path.lineTo(r.left() + corner(BottomLeft), r.bottom());
    if (corner(BottomLeft) > 0)
        path.arcTo(r.left(), r.bottom() - 2 * radius, 2 * radius, 2 * radius, 270, -90);
    path.lineTo(r.left(), r.top() + corner(TopLeft));
    if (corner(TopLeft) > 0)
        path.arcTo(r.left(), r.top(), 2 * radius, 2 * radius, 180, -90);
    path.closeSubpath();
    return path;
}

void drawTile(QPainter& p, const Rect& r, int rounded)
{
    const QRectF box(r.x, r.y, r.w, r.h);
    const QPainterPath path = tilePath(box, rounded);
    p.save();
    // Keeps the fill and the bands, which are plain rectangles, inside the rounded corners.
    p.setClipPath(path);
    p.fillRect(box, kTile);
    // Fills one edge strip with a gradient running from the edge colour at the tile's rim to
    // nothing at the inner end. The strips overlap in the corners and the later one lies on top,
    // so the dark bottom and right bands cover the light ones there.
    const auto band = [&](QRectF rect, QPointF from, QPointF to, const QColor& edge) {
        QLinearGradient g(from, to);
        g.setColorAt(0, edge);
        // The tile's own colour with alpha 0, so the strip melts into the fill without a visible
        // inner edge.
        g.setColorAt(1, QColor(kTile.red(), kTile.green(), kTile.blue(), 0));
        p.fillRect(rect, g);
    };
    band(QRectF(box.left(), box.top(), box.width(), kBevel), box.topLeft(),
         box.topLeft() + QPointF(0, kBevel), kTileLight);
    band(QRectF(box.left(), box.top(), kBevel, box.height()), box.topLeft(),
         box.topLeft() + QPointF(kBevel, 0), kTileLight);
    band(QRectF(box.left(), box.bottom() - kBevel, box.width(), kBevel), box.bottomLeft(),
         box.bottomLeft() - QPointF(0, kBevel), kTileDark);
    band(QRectF(box.right() - kBevel, box.top(), kBevel, box.height()), box.topRight(),
         box.topRight() - QPointF(kBevel, 0), kTileDark);
    // Lifts the clip before the outline is drawn, so the clip cannot trim the stroke.
    p.restore();
    // The 2 px outline lies inside the tile's edges.
    p.setPen(QPen(kOutline, 2));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path: for a box from 0 to 100 the path runs from 1 to 99 and the
    // stroke covers 0 to 2 and 98 to 100.
    p.drawPath(tilePath(box.adjusted(1, 1, -1, -1), rounded));
}

// Draws text so that its capitals stand from capTop down; centred on centreX, or from left.
void letter(QPainter& p, const QFont& font, const QString& s, qreal capTop, qreal centreX,
            bool centred = true)
{
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const qreal capHeight = metrics.capHeight();
    // When not centred, centreX is simply the left edge.
    const qreal x = centred ? centreX - metrics.horizontalAdvance(s) / 2 : centreX;
    p.setPen(Qt::white);
    // drawText places the baseline, and capitals stand on it, so the baseline is the wanted top
    // plus the capital height.
    p.drawText(QPointF(x, capTop + capHeight), s);
}

// The coordinates are those of the first row; rowOffset moves the shape down to its own row.
void drawShape(QPainter& p, Shape shape, int rowOffset)
{
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(kShapeFill);
    const qreal y = rowOffset;
    switch (shape) {
    case Shape::Round: p.drawEllipse(QRectF(60, 58 + y, 72, 72)); break;
    case Shape::Square: p.drawRect(QRectF(60, 58 + y, 72, 72)); break;
    case Shape::Hexagon: {
        const QPointF points[] = {{74, 58 + y},   {117, 58 + y}, {136, 94.5 + y},
                                  {117, 131 + y}, {74, 131 + y}, {55, 94.5 + y}};
        p.drawPolygon(points, 6);
        break;
    }
    case Shape::Flat:
        p.drawRect(QRectF(42, 62 + y, 108, 10));
        p.drawRect(QRectF(42, 87 + y, 108, 42));
        break;
    }
}

QImage drawBackground(int scale)
{
    // Has no alpha channel, which JPEG could not store; the ground colour fills whatever is not
    // painted over.
    QImage image(kBackgroundWidth * scale, kBackgroundHeight * scale, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on all coordinates are window units; at scale 2 the same numbers fill an image of
    // twice the width and height.
    p.scale(scale, scale);

    const QFont titleFont = letteringFont(14);
    const QFont headFont = letteringFont(11);
    for (std::size_t row = 0; row < kPanels.size(); ++row) {
        const PanelLayout& panel = kPanels[row];
        const ShapeRow& shape = shapeRow(panel.shape);
        const int top = kRowTop[row];
        // Tiles take their top from kRowTop, but shapes, heads and result words use first-row
        // positions plus this offset. The two must change together, or the lettering drifts
        // against its tile.
        const int offset = static_cast<int>(row) * kRowStep;
        // Only the first row rounds its upper corners; the lower ones belong to the banner, so the
        // rows and the banner read as one block.
        drawTile(p, {kInputTile.x, top, kInputTile.w, kRowHeight}, row == 0 ? TopLeft : 0);
        drawTile(p, {kResultTile.x, top, kResultTile.w, kRowHeight}, row == 0 ? TopRight : 0);
        // Painted after both tiles, and shortened by 2 at each end to leave their outlines
        // visible.
        p.fillRect(QRectF(kDividerX, top + 2, 2, kRowHeight - 4), Qt::white);

        letter(p, titleFont, text(shape.title), top + 18, kShapeCentreX);
        drawShape(p, panel.shape, offset);

        const qreal first = kFirstHeadTop + offset;
        const qreal second = kSecondHeadTop + offset;
        letter(p, headFont, text(kHeadMaterial), first, panel.stok.centreX());
        letter(p, headFont, text(shape.sizeHead), first, panel.size.centreX());
        letter(p, headFont, text(kHeadLength), first, panel.miktar.centreX());
        letter(p, headFont, text(kHeadUnit), first, panel.birim.centreX());
        letter(p, headFont, text(kHeadPrice), first, panel.fiyat.centreX());
        letter(p, headFont, text(kHeadBlade), second, panel.testere.centreX());
        if (shape.hasThickness())
            letter(p, headFont, text(shape.thicknessHead), second, panel.thickness.centreX());
        letter(p, headFont, text(kHeadCount), second, panel.adet.centreX());

        for (std::size_t line = 0; line < kResultNames.size(); ++line) {
            const qreal wordTop = kResultWordTop[line] + offset;
            letter(p, headFont, text(kResultNames[line]), wordTop, kResultWordX, false);
            letter(p, headFont, QStringLiteral(":"), wordTop, kResultColonX, false);
            // The first three results are weights and carry the unit; the fourth, the cost, does
            // not.
            if (line < 3)
                letter(p, headFont, text(kKilogramWord), wordTop + 5, kKgX, false);
        }
    }

    drawTile(p, kBanner, BottomLeft | BottomRight);
    // The name plate is cut into the banner's top edge, open into the gap above it.
    const Rect& plate = kNamePlate;
    // Wipes out the banner's fill, bevel and outline here, so it must follow drawTile. The three
    // strips below then redraw the outline on the left, right and bottom.
    p.fillRect(QRectF(plate.x, plate.y, plate.w, plate.h), kGround);
    p.fillRect(QRectF(plate.x, plate.y, 2, plate.h), kOutline);
    p.fillRect(QRectF(plate.right() - 1, plate.y, 2, plate.h), kOutline);
    p.fillRect(QRectF(plate.x, plate.bottom() - 1, plate.w, 2), kOutline);

    QFont nameFont = letteringFont(32);
    const QString name = QString::fromUtf8(identity::kMakerPlate);
    const qreal natural = QFontMetricsF(nameFont).horizontalAdvance(name);
    const qreal wanted = 626 - 358;
    // Spreads the missing width over the gaps between letters, one fewer than the letters, to fill
    // 358 to 626. A name of 12 letters and 202 px would get (268 - 202) / 11 = 6 px per gap. The
    // name needs at least two letters, or the divisor is zero.
    nameFont.setLetterSpacing(QFont::AbsoluteSpacing, (wanted - natural) / (name.size() - 1));
    letter(p, nameFont, name, 613, (358 + 626) / 2.0);
    return image;
}

QImage drawButton(int scale)
{
    QImage image(92 * scale, 28 * scale, QImage::Format_RGB32);
    // The image has no transparency, so the corners outside the rounded face take the tile colour
    // the button lies on.
    image.fill(kTile);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    QLinearGradient face(0, 0, 0, 28);
    face.setColorAt(0, QColor(1, 2, 154));
    face.setColorAt(1, QColor(0, 0, 118));
    p.setBrush(face);
    p.setPen(QPen(QColor(203, 206, 213), 2));
    // Inset by half the pen's width, so the 2 px border reaches the image's edge without being
    // cut.
    p.drawRoundedRect(QRectF(1, 1, 90, 26), 7, 7);
    p.setFont(letteringFont(13));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 92, 28), Qt::AlignCenter, QStringLiteral("Hesapla"));
    return image;
}

// A transparent square of `size` pixels, and a painter on it that draws in `design` units.
struct IconCanvas {
    IconCanvas(int size, qreal design) : image(size, size, QImage::Format_ARGB32)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The design size is a real number, so the division keeps fractions: 16 px over 32 units
        // gives 0.5.
        painter.scale(size / design, size / design);
    }
    QImage image;
    // Declared after the image so that it is destroyed first: a painter must not outlive the image
    // it paints on.
    QPainter painter;
};

// A magnifying glass and a grey box on a pale blue diamond.
QImage drawWindowIcon(int size)
{
    IconCanvas canvas(size, 32);
    QPainter& p = canvas.painter;
    const QPointF diamond[] = {{16, 1}, {31, 16}, {16, 31}, {1, 16}};
    p.setPen(QPen(QColor(70, 110, 170), 1));
    p.setBrush(QColor(185, 215, 245));
    p.drawPolygon(diamond, 4);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(15, 15, 10, 9));
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.drawLine(QPointF(12, 14), QPointF(7, 21));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(230, 245, 255));
    // Drawn last on purpose: the filled lens covers the upper end of the handle, which starts
    // inside its circle, and overlaps the box's top edge.
    p.drawEllipse(QPointF(15, 10), 5.5, 5.5);
    // Ends the painting before the image is copied out.
    p.end();
    return canvas.image;
}

// A key pad of four squares: blue ones with plus, minus and times, a grey one with equals.
QImage drawProgramIcon(int size)
{
    IconCanvas canvas(size, 64);
    QPainter& p = canvas.painter;
    const QColor blue(30, 90, 200);
    const QColor grey(150, 150, 150);
    const QRectF keys[] = {{2, 2, 28, 28}, {34, 2, 28, 28}, {2, 34, 28, 28}, {34, 34, 28, 28}};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(20, 30, 60), 1.5));
        // The last key, at the bottom right, is the grey one with equals.
        p.setBrush(i == 3 ? grey : blue);
        p.drawRoundedRect(keys[i], 5, 5);
    }
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    const QPointF c0 = keys[0].center(), c1 = keys[1].center(), c2 = keys[2].center(),
                  c3 = keys[3].center();
    p.drawLine(c0 - QPointF(8, 0), c0 + QPointF(8, 0)); // plus
    p.drawLine(c0 - QPointF(0, 8), c0 + QPointF(0, 8));
    p.drawLine(c1 - QPointF(8, 0), c1 + QPointF(8, 0)); // minus
    // Arms of 6 each way make a diagonal about 17 long, close to the 16 of plus and minus.
    p.drawLine(c2 - QPointF(6, 6), c2 + QPointF(6, 6)); // times
    p.drawLine(c2 - QPointF(6, -6), c2 + QPointF(6, -6));
    p.drawLine(c3 + QPointF(-8, -4), c3 + QPointF(8, -4)); // equals
    p.drawLine(c3 + QPointF(-8, 4), c3 + QPointF(8, 4));
    p.end();
    return canvas.image;
}

void append16(QByteArray& out, quint16 v)
{
    // Reuses the by-value parameter to hold the swapped number, so the bytes come out low first on
    // any machine: 1 becomes 01 00.
    out.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2);
}
void append32(QByteArray& out, quint32 v)
{
    out.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4);
}

// An icon file of 32-bit images, each stored as a bottom-up BGRA bitmap with an empty mask.
QByteArray iconFile(const std::vector<QImage>& images)
{
    // The directory grows in header while the bitmaps grow in data; they are joined at the end, so
    // offsets must count the full directory from the start.
    QByteArray header, data;
    append16(header, 0);
    append16(header, 1); // icon
    append16(header, static_cast<quint16>(images.size()));
    // The first bitmap follows 6 bytes of header and 16 per image. With sizes 16 and 32 it starts
    // at 38; the 16 px one takes 40 + 1024 + 64 = 1128 bytes, so the next starts at 1166.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (const QImage& source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        // The width serves as the height too, so each image must be square.
        const int size = image.width();
        // Mask rows hold one bit per pixel, padded to whole 4-byte units: 16 px takes 4 bytes, 48
        // px takes 8.
        const int maskStride = ((size + 31) / 32) * 4;
        QByteArray entry;
        // The bitmap header's own length; the fields up to and including the four zeros below must
        // add up to these 40 bytes.
        append32(entry, 40);
        append32(entry, static_cast<quint32>(size));
        append32(entry, static_cast<quint32>(2 * size)); // colour and mask halves
        append16(entry, 1);
        append16(entry, 32);
        append32(entry, 0);
        append32(entry, static_cast<quint32>(size * size * 4 + maskStride * size));
        for (int i = 0; i < 4; ++i)
            append32(entry, 0);
        for (int y = size - 1; y >= 0; --y)
            for (int x = 0; x < size; ++x)
                append32(entry, image.pixel(x, y)); // 0xAARRGGBB is B, G, R, A in little endian
        entry.append(QByteArray(maskStride * size, '\0'));

        // One byte cannot hold 256, so the format writes that size as 0, for width and then
        // height.
        header.append(static_cast<char>(size >= 256 ? 0 : size));
        header.append(static_cast<char>(size >= 256 ? 0 : size));
        header.append('\0'); // no palette
        header.append('\0');
        append16(header, 1);
        append16(header, 32);
        append32(header, static_cast<quint32>(entry.size()));
        append32(header, offset);
        offset += static_cast<quint32>(entry.size());
        data.append(entry);
    }
    return header + data;
}

bool save(const QImage& image, const QString& path)
{
    // With no format given, Qt picks it from the file name's ending, so this serves both JPEG and
    // PNG.
    if (image.save(path, nullptr, 95))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool write(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    // Comparing the count also catches a partial write and the -1 of a failed one.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is made, which reads it; drawing then needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is made, since that removes Qt's own options from argc
    // and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    std::vector<QImage> windowIcons, programIcons;
    for (int size : {16, 32})
        windowIcons.push_back(drawWindowIcon(size));
    // Kept for two uses: packed together into program.ico and saved singly as PNG files.
    for (int size : identity::kIconSizes)
        programIcons.push_back(drawProgramIcon(size));
    // Stops at the first failure, leaving the later files of this chain unwritten. The output
    // folder must already exist, as nothing before this creates it.
    const bool ok = save(drawBackground(1), out.filePath("background.jpg")) &&
                    save(drawBackground(2), out.filePath("background@2x.jpg")) &&
                    save(drawButton(1), out.filePath("hesapla.jpg")) &&
                    save(drawButton(2), out.filePath("hesapla@2x.jpg")) &&
                    write(iconFile(windowIcons), out.filePath("window.ico")) &&
                    write(iconFile(programIcons), out.filePath("program.ico"));
    // Runs even if the chain above failed; the loop itself saves nothing more after its first
    // failure.
    bool pngs = out.mkpath(QStringLiteral("icons"));
    for (const QImage& icon : programIcons)
        pngs = pngs &&
               save(icon, out.filePath(QStringLiteral("icons/program-%1.png").arg(icon.width())));
    return ok && pngs ? 0 : 1;
}
