/*
 * Finds pictures through two maps keyed by resource path. A preload puts a future in the pending
 * map; the first request takes it out, waits for its image, makes the pixmap and stores that in
 * the decoded map. Later requests are answered from there, and a picture never preloaded is
 * decoded on the spot.
 */
#include "picture.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>

#include <future>

namespace agirlik {
namespace {

// Both used on the window's thread only; the decoding thread touches just its own QImage.
QHash<QString, QPixmap>& decoded()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

QHash<QString, std::shared_future<QImage>>& pending()
{
    static QHash<QString, std::shared_future<QImage>> decoding;
    return decoding;
}

const QString kTwiceSuffix = QStringLiteral("@2x");

QString pathFor(const QString& name, qreal devicePixelRatio)
{
    const QString path = QStringLiteral(":/") + name;
    if (devicePixelRatio <= 1.0)
        return path;
    const QString suffix = QStringLiteral(".") + QFileInfo(name).suffix();
    const QString twice =
        QStringLiteral(":/") + QString(name).replace(suffix, kTwiceSuffix + suffix);
    return QFileInfo::exists(twice) ? twice : path;
}

} // namespace

void preloadPicture(const QString& name, qreal devicePixelRatio)
{
    const QString path = pathFor(name, devicePixelRatio);
    if (decoded().contains(path) || pending().contains(path))
        return;
    // The thread may outlive this call, so it captures its own copy of the path.
    pending().insert(path, std::async(std::launch::async, [path] { return QImage(path); }).share());
}

QPixmap picture(const QString& name, qreal devicePixelRatio)
{
    const QString path = pathFor(name, devicePixelRatio);
    if (const auto found = decoded().constFind(path); found != decoded().constEnd())
        return *found;
    QImage image = pending().contains(path) ? pending().take(path).get() : QImage(path);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // With ratio 2, a 200-pixel drawing measures 100 in window coordinates.
    if (path.contains(kTwiceSuffix))
        pixmap.setDevicePixelRatio(2.0);
    decoded().insert(path, pixmap);
    return pixmap;
}

} // namespace agirlik
