/*
 * Reduces key presses to dispatcher codes and words key combinations for display and speech.
 */
#include "keys.h"

#include <QKeyEvent>

namespace agirlik {

// Modifiers are left out: Shift+F1 gives 112 too.
int keyCode(const QKeyEvent& event) { return keyCode(static_cast<Qt::Key>(event.key())); }

QString keyText(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

QString keySentence(QKeyCombination key, const char* does)
{
    return keyText(key) + u' ' + QString::fromUtf8(does) + u'.';
}

} // namespace agirlik
