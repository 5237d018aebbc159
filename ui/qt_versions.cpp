/*
 * Sends announcements through QAccessible from Qt 6.8 on.
 */
#include "qt_versions.h"

#include <QAccessible>
#include <QString>
#include <QtGlobal>

namespace agirlik::qt_versions {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
bool announce(QObject* control, const QString& text)
{
    if (control) {
        QAccessibleAnnouncementEvent event(control, text);
        QAccessible::updateAccessibility(&event);
    }
    // True for a null control too: the result tells what this Qt offers, not delivery.
    return true;
}
#else
bool announce(QObject*, const QString&) { return false; }
#endif

} // namespace agirlik::qt_versions
