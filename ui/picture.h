#pragma once

#include <QPixmap>
#include <QString>

namespace agirlik {

// A picture of the resources for a screen of the given device pixel ratio: the "@2x" drawing
// on screens above 1x where there is one, so that it stays crisp. Each is decoded once and kept
// for the life of the program (there are a handful).
QPixmap picture(const QString& name, qreal devicePixelRatio);

// Starts decoding a picture on another thread, so that the window can be built meanwhile; the
// first picture() of it waits for the decoding to end.
void preloadPicture(const QString& name, qreal devicePixelRatio);

} // namespace agirlik
