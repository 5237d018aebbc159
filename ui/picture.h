#pragma once

#include <QPixmap>
#include <QString>

namespace agirlik {

// A picture of the resources for a screen of the given device pixel ratio: the "@2x" drawing
// on screens above 1x where there is one, so that it stays crisp. Decoded once, then cached.
QPixmap picture(const QString& name, qreal devicePixelRatio);

} // namespace agirlik
