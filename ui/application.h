#pragma once

#include <QString>

class QApplication;

namespace agirlik {

// Starts reading the system's font configuration on another thread, to run alongside the
// making of the application; call it first thing. The window's text needs it, and it takes
// about as long as the rest of the start-up before the first text.
void startLoadingFonts();

// Settings of the application before its window is made: its names, and Qt's own Turkish
// texts (the warning box's "Tamam", the text boxes' "Geri al", "Kopyala", "Yapıştır" ...).
void prepareApplication(QApplication& app);

// Loads Qt's own Turkish texts from a folder of Qt's translations; by default from the folder
// "translations" beside the program (where the Windows installer puts them), else the system's.
// Without them the program keeps Qt's English texts and works as before. Number texts never
// depend on them: the core writes those under its own fixed Turkish settings.
bool loadQtTurkishTexts(QApplication& app, const QString& folder = QString());

} // namespace agirlik
