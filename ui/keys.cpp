/*
 * Maps Qt's consecutive function keys onto consecutive codes: F24 gives 112 + 23 = 135.
 */
#include "keys.h"

#include <QKeyEvent>

namespace agirlik {

int keyCode(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return kKeyCodeF1 + (key - Qt::Key_F1);
    return 0;
}

} // namespace agirlik
