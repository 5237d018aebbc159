// Ağırlık hesaplama programı: creates the application and its one window.

#include "application.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    agirlik::startLoadingFonts();
    QApplication app(argc, argv);
    agirlik::prepareApplication(app);
    agirlik::Form1 window;
    window.show();
    return app.exec();
}
