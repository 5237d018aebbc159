#include "application.h"

#include "identity.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#if AGIRLIK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <thread>

namespace agirlik {

bool loadQtTurkishTexts(QApplication& app, const QString& folder)
{
    // Where the program is installed with its own copy (Windows), else the system's Qt's.
    const QStringList from =
        folder.isEmpty()
            ? QStringList{QApplication::applicationDirPath() + QStringLiteral("/translations"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)}
            : QStringList{folder};
    auto* translator = new QTranslator(&app);
    for (const QString& place : from) {
        if (translator->load(QStringLiteral("qtbase_tr"), place)) {
            QApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

void startLoadingFonts()
{
#if AGIRLIK_FONTCONFIG
    // Qt asks fontconfig for the same configuration later and gets it ready-made; fontconfig
    // makes its first load safe to race.
    std::thread([] { FcInit(); }).detach();
#endif
}

void prepareApplication(QApplication& app)
{
    QApplication::setApplicationName(QString::fromLatin1(identity::kProgram));
    QApplication::setApplicationVersion(QString::fromLatin1(identity::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(identity::kAppId));
#ifdef Q_OS_WIN
    // The style of Windows 10 on every Windows: the window's fixed places are made for its
    // controls' sizes, which Qt's newer Windows 11 style (chosen by Qt 6.7 and later on
    // Windows 11) changes.
    QApplication::setStyle(QStringLiteral("windowsvista"));
#endif
    loadQtTurkishTexts(app);
}

} // namespace agirlik
