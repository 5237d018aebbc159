// The baseline: a bare Qt program showing one empty window of the same size, ending at its
// first paint.

#include "first_paint.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(986, 674);
    new FirstPaint(&window);
    window.show();
    return app.exec();
}
