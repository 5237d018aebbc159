#pragma once
// Stands in for the web browser: records every address the program asks to open.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// The maker's site as the program must open it, written out here so that a typo in the
// program's own copy fails the tests.
inline const QUrl kMakerSite{QStringLiteral("https://www.velmora.example/")};

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~UrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};
