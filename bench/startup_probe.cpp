// The program as app/main.cpp starts it, ending at the window's first paint.

#include "application.h"
#include "first_paint.h"
#include "form1.h"

int main(int argc, char* argv[])
{
    agirlik::startLoadingFonts();
    QApplication app(argc, argv);
    agirlik::prepareApplication(app);
    agirlik::Form1 window;
    new FirstPaint(&window);
    window.show();
    return app.exec();
}
