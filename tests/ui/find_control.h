#pragma once
// The window's control of that name and type, for tests that reach controls by the names the
// program gives them; a name the window lacks stops the test, with the name.

#include <QString>
#include <QWidget>
#include <QtGlobal>

template <typename T>
T* findControl(const QWidget& window, const QString& name)
{
    T* control = window.findChild<T*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}
