#include "picture.h"

#include <QFileInfo>
#include <QPixmapCache>

namespace agirlik {

QPixmap picture(const QString& name, qreal devicePixelRatio)
{
    const bool large = devicePixelRatio > 1.0;
    const QString suffix = QStringLiteral(".") + QFileInfo(name).suffix();
    QString path = QStringLiteral(":/") + name;
    if (large) {
        const QString twice = QStringLiteral(":/") + QString(name).replace(suffix, QStringLiteral("@2x") + suffix);
        if (QFileInfo::exists(twice))
            path = twice;
    }
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    pixmap.load(path);
    if (path.contains(QStringLiteral("@2x")))
        pixmap.setDevicePixelRatio(2.0);
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

} // namespace agirlik
