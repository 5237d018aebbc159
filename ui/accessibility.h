#pragma once
// How the window's own kinds of control present themselves to screen readers.

class QAbstractButton;
class QComboBox;

namespace agirlik {

// The list speaks its accessible name ("Kare, Birim") with the chosen entry as its value:
// Qt alone names a list on Linux by its chosen entry and leaves the rest to a label beside it,
// and the labels of this window are painted.
void speakAsList(QComboBox* list);

// The area speaks as a link, whose press action clicks it.
void speakAsLink(QAbstractButton* area);

} // namespace agirlik
