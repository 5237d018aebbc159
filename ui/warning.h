#pragma once
// The warning box of a text that cannot be calculated, as F1 shows it: titled "Hata", its one
// button OK; the keyboard goes back to the window that warned once it is answered.

class QString;
class QWidget;

namespace agirlik {

void warn(QWidget* window, const QString& text);

} // namespace agirlik
