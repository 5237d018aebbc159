#include "application.h"

#include "identity.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#if AGIRLIK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <thread>

namespace agirlik {

bool loadQtTurkishTexts(QApplication& app, const QString& folder)
{
    const QString from =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_tr"), from)) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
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
    loadQtTurkishTexts(app);
}

} // namespace agirlik
