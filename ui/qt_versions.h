#pragma once
// What differs between the two Qt versions this program is built with, in this one place:
// Debian 12's Qt 6.4 for the Linux package, and Qt 6.8 (Debian 13's sources) for Windows.
// The rest of the program is the same against both.

class QObject;
class QString;

namespace agirlik::qt_versions {

// Reports the text to screen readers as an announcement of the control, where this Qt has
// such an event (6.8: a UI Automation notification on Windows, an AT-SPI announcement on
// Linux), and returns true; returns false where it has none (6.4), leaving the caller to say
// it another way.
bool announce(QObject* control, const QString& text);

} // namespace agirlik::qt_versions
