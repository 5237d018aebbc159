#include "platform.h"

#include <QAccessible>
#include <QString>
#include <QtGlobal>

namespace agirlik::platform {

QStringList textFontFamilies()
{
#ifdef Q_OS_WIN
    // "Microsoft Sans Serif" (every Windows has it) is the TrueType form of the classic dialog
    // face: Qt draws text on Windows with DirectWrite, crisp at every scale, which cannot draw
    // the bitmap "MS Sans Serif". Then Tahoma, Windows' and Wine's dialog face.
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
            QStringLiteral("Liberation Sans")};
#else
    // Liberation Sans, the metric twin of the classic face.
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
#endif
}

QString applicationStyle()
{
#ifdef AGIRLIK_STYLE
    // The build names the style, and ships the plugin that holds it (packaging/windows): the
    // style of Windows 10 on every Windows. The window's fixed places are made for its
    // controls' sizes, which Qt's newer Windows 11 style (chosen by Qt 6.7 and later on
    // Windows 11) changes.
    return QStringLiteral(AGIRLIK_STYLE);
#else
    return {};
#endif
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
bool announce(QObject* control, const QString& text)
{
    if (control) {
        QAccessibleAnnouncementEvent event(control, text);
        QAccessible::updateAccessibility(&event);
    }
    return true;
}
#else
bool announce(QObject*, const QString&) { return false; }
#endif

} // namespace agirlik::platform
