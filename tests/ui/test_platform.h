#pragma once
// Where the window tests differ between the platforms, in this one place: the fonts a desk of
// each platform is expected to get, how a test lists the processes it started, how an
// announcement reaches a screen reader (Qt's own event from Qt 6.8 on), and how a test makes a
// file too large to write, as a full disk does.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h> // before tlhelp32.h

#include <tlhelp32.h>
#else
#include <csignal>
#include <sys/resource.h>
#endif

// The families each text control asks for, in order: a family placed before the classic
// dialog font would win on a desk that has it, even where this machine lacks it and falls back.
inline const QStringList kAskedFamilies =
#ifdef Q_OS_WIN
    {"Microsoft Sans Serif", "Tahoma", "Liberation Sans"};
#else
    {"Liberation Sans", "DejaVu Sans"};
#endif

// The style the application is given: on Windows the style of Windows 10, whatever the
// Windows; elsewhere Qt's own choice (empty).
inline const QString kApplicationStyle =
#ifdef Q_OS_WIN
    QStringLiteral("windowsvista");
#else
    QString();
#endif

// The families a box may get: on Windows the classic dialog face, or Windows' (and Wine's)
// dialog face where it lacks that.
inline const QStringList kUsedFamilies =
#ifdef Q_OS_WIN
    {"Microsoft Sans Serif", "Tahoma"};
#else
    {"Liberation Sans"};
#endif

// Whether poppler's tools (pdftotext, pdfinfo, pdffonts) must be there to read a PDF back:
// on Linux they are; under Wine there are none, and the Linux tests read the PDF back.
inline constexpr bool kPdfToolsRequired =
#ifdef Q_OS_WIN
    false;
#else
    true;
#endif

// The processes this test process has started and not yet ended (on Linux: not yet reaped).
inline QStringList childProcesses()
{
    QStringList children;
#ifdef Q_OS_WIN
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return {QStringLiteral("(the list of processes could not be read)")};
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry))
        if (entry.th32ParentProcessID == GetCurrentProcessId())
            children << QString::fromWCharArray(entry.szExeFile);
    CloseHandle(snapshot);
#else
    const QDir tasks(QStringLiteral("/proc/self/task"));
    if (!tasks.exists())
        return {QStringLiteral("(the list of processes could not be read)")};
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        if (file.open(QIODevice::ReadOnly))
            children += QString::fromLatin1(file.readAll()).split(' ', Qt::SkipEmptyParts);
    }
#endif
    return children;
}

// The text an accessibility event tells a screen reader to say without moving the focus: Qt's
// announcement, or a notification shown; nothing for any other event.
inline std::optional<QString> announcedText(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        return static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    if (event->type() != QAccessible::ObjectShow)
        return std::nullopt;
    const QAccessibleInterface* shown = event->accessibleInterface();
    if (!shown || shown->role() != QAccessible::Notification)
        return std::nullopt;
    return shown->text(QAccessible::Name);
}

// A limit on the size of every file the process writes, for as long as it lives, as a full disk
// sets one: a write past it fails (and raises no signal). Linux's RLIMIT_FSIZE; Windows has no
// such limit, and there limited() is false.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes)
    {
#ifndef Q_OS_WIN
        if (getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            return;
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        m_limited = setrlimit(RLIMIT_FSIZE, &limit) == 0;
#else
        Q_UNUSED(bytes);
#endif
    }
    ~FileSizeLimit()
    {
#ifndef Q_OS_WIN
        if (m_limited)
            setrlimit(RLIMIT_FSIZE, &m_old);
        if (m_oldSignal != SIG_ERR)
            std::signal(SIGXFSZ, m_oldSignal);
#endif
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool limited() const { return m_limited; }

private:
    bool m_limited = false;
#ifndef Q_OS_WIN
    rlimit m_old{};
    void (*m_oldSignal)(int) = SIG_ERR;
#endif
};
