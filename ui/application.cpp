#include "application.h"

#include "identity.h"
#include "platform.h"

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
    if (const QString style = platform::applicationStyle(); !style.isEmpty())
        QApplication::setStyle(style);
    loadQtTurkishTexts(app);
}

} // namespace agirlik
