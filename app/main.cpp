// Ağırlık hesaplama programı: creates the application and its one window.

#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    agirlik::Form1 window;
    window.show();
    return app.exec();
}
