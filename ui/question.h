#pragma once
// A question before what cannot be taken back (closing with a quote not copied, clearing the
// quote, lines coming into a quote that holds some): the safe answer, "Vazgeç", is the default
// and Escape's.

#include <QStringList>

#include <cstddef>
#include <optional>

class QWidget;

namespace agirlik {

// Asks in a box titled as the window; true only when the user chose the button that goes
// ahead (its text given).
bool confirmed(QWidget* window, const QString& question, const QString& goAhead);
// The same with a button for each way to go ahead, in their order before "Vazgeç": the place
// of the one chosen, none for "Vazgeç".
std::optional<std::size_t> answered(QWidget* window, const QString& question,
                                    const QStringList& goAheads);

} // namespace agirlik
