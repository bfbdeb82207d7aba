#include "app/calvorin_app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CCalvorinApp app;
    if (!app.InitInstance())
        return 0;
    return QApplication::exec();
}
