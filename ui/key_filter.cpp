/*
 * Decides for each key press whether a text box may have it: dropsKey settles the special keys by
 * code and modifiers first, and only the rest is judged by the characters it types, one by one,
 * through passes.
 */
#include "key_filter.h"

#include <QKeyEvent>

namespace agirlik {

bool passes(CharFilter filter, char32_t code)
{
    if (code == 8)
        return true;
    if (filter == CharFilter::Decimal && code == 44)
        return true;
    return code >= 48 && code <= 57;
}

bool dropsKey(CharFilter filter, const QKeyEvent& event)
{
    const int key = event.key();
    // Tab and Delete can carry a control character as their text, which passes would refuse below.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete)
        return false;
    const bool control = event.modifiers().testFlag(Qt::ControlModifier) &&
                         !event.modifiers().testFlag(Qt::AltModifier); // AltGr types characters
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z)
        return true;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
        return true;
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    // One refused character drops the whole press.
    for (char32_t code : text.toUcs4())
        if (!passes(filter, code))
            return true;
    return false;
}

} // namespace agirlik
