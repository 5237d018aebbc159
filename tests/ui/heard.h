#pragma once
// What a screen reader is told to say, in process: each announcement the program makes (the
// program's announcer shown, or Qt's announcement event where it has one), in order, while
// this lives. It stands in for the platform's bridge, as a screen reader's would, on a
// platform that has accessibility (an X server, Windows).
//   Heard heard;  ...  heard.said == QStringList{"Teklife 1. satır eklendi: ..."}

#include "test_platform.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QStringList>
#include <QTest>

class Heard {
public:
    Heard()
    {
        s_current = this;
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (s_current)
                if (const std::optional<QString> text = announcedText(event))
                    s_current->said << *text;
        });
    }
    ~Heard()
    {
        QAccessible::installUpdateHandler(nullptr);
        s_current = nullptr;
    }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    // Whether announcements reach it: Qt's accessibility is on (the program tells nothing where
    // no reader listens). Not on the headless platform, which has none; not on Windows before a
    // client has asked for the window's tree; on X once Qt has found the accessibility bus.
    static bool canHear()
    {
        if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
            return false;
        // Qt's accessibility turns on once it has found the accessibility bus.
        return QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    }

    QStringList said;

private:
    static inline Heard* s_current = nullptr;
};
