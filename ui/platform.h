#pragma once
// What differs between the platforms and the Qt versions this program is built for, in this
// one place: Linux with Debian 12's Qt 6.4, and Windows with Qt 6.8 (Debian 13's sources).
// The rest of the program is the same on both.

#include <QStringList>

class QObject;
class QString;

namespace agirlik::platform {

// The text boxes' and the lists' font families, the first one found wins: the classic dialog
// face where the platform has it, and a face of the same widths where it has not.
QStringList textFontFamilies();

// The widget style the application is given before its window is made, or an empty text for
// Qt's own choice.
QString applicationStyle();

// Reports the text to screen readers as an announcement of the control, where this Qt has
// such an event (6.8: a UI Automation notification on Windows, an AT-SPI announcement on
// Linux), and returns true; returns false where it has none (6.4), leaving the caller to say
// it another way.
bool announce(QObject* control, const QString& text);

} // namespace agirlik::platform
