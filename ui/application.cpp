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
namespace {

// The modifier keys by the names on a Turkish PC keyboard and in Windows' own Turkish texts:
// Ctrl, Alt, Shift. Qt 6.8's Turkish texts give them a Mac's names ("Kontrol", "Seçenek", the
// Option key, and "Üst Karakter"), which the buttons would show ("Kontrol+P") and a screen
// reader would say for a field's label key ("Seçenek+S" for Alt+S). Installed after Qt's
// texts, so asked first.
class KeyNames : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "QShortcut") != 0)
            return {};
        for (const char* name : {"Ctrl", "Alt", "Shift"})
            if (qstrcmp(source, name) == 0)
                return QString::fromLatin1(name);
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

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
            QApplication::installTranslator(new KeyNames(&app));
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
