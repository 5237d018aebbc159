#include "application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace agirlik {

bool loadQtTurkishTexts(QApplication& app, const QString& folder)
{
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_tr"), from)) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

void prepareApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("agirlik-hesaplama"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velmora.AgirlikHesaplama"));
    loadQtTurkishTexts(app);
}

} // namespace agirlik
