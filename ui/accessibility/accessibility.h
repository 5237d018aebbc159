#pragma once
// How the window's own kinds of control present themselves to screen readers. Every text box,
// list and link area gets its interface by its type, from a factory installed when the
// application is made (accessibility.cpp); what is here adds what a type alone cannot say.

class QLineEdit;
class QString;

namespace agirlik {

class DropDownList;

// The list keeps its entries' selection up to date for screen readers and speaks a new entry
// when it changes while it has the focus, unless the reader speaks it by itself (an entry
// found by a letter or chosen in the open list). (Its interface names it by its accessible name,
// "Kare, Birim", with the chosen entry as value: Qt alone names a list on Linux by its chosen
// entry and leaves the rest to a label beside it, and the labels of this window are painted.)
void speakAsList(DropDownList* list);

// The box is spoken with its name and its whole text when it gets the focus, empty or not.
void speakAsBox(QLineEdit* box);

// Has the screen reader say the text now, without moving the focus.
void announce(const QString& text);

} // namespace agirlik
