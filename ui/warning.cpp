#include "warning.h"

#include "core_text.h"
#include "hesapla.h"

#include <QMessageBox>

namespace agirlik {

void warn(QWidget* window, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, fromCore(kWarningTitle), text, QMessageBox::Ok, window);
    box.exec();
    // Back to the window (the box had it).
    window->activateWindow();
}

} // namespace agirlik
