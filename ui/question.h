#pragma once
// A question before what cannot be taken back (closing with a quote not copied, clearing the
// quote): the safe answer, "Vazgeç", is the default and Escape's.

class QString;
class QWidget;

namespace agirlik {

// Asks in a box titled as the window; true only when the user chose the button that goes
// ahead (its text given).
bool confirmed(QWidget* window, const QString& question, const QString& goAhead);

} // namespace agirlik
