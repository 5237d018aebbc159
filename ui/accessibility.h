#pragma once
// How the window's own kinds of control present themselves to screen readers.

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QString;

namespace agirlik {

// The list speaks its accessible name ("Kare, Birim") with the chosen entry as its value and
// text, keeps its entries readable as a child list, and speaks a new entry when it changes
// while it has the focus. Qt alone names a list on Linux by its chosen entry and leaves the
// rest to a label beside it, and the labels of this window are painted.
void speakAsList(QComboBox* list);

// The area speaks as a link, whose press action clicks it.
void speakAsLink(QAbstractButton* area);

// The box is spoken with its name and its whole text when it gets the focus, empty or not.
void speakAsBox(QLineEdit* box);

// Has the screen reader say the text now, without moving the focus.
void announce(const QString& text);

} // namespace agirlik
