// The program started up to its login window, then closed at once: timed as a
// whole process against avvio_qt (run both with QT_QPA_PLATFORM=offscreen).
#include "common/lists/PrimoUso.h"
#include "platform/Form.h"
#include "shell/Startup.h"

#include <QTimer>

int main(int argc, char **argv)
{
    PrimoUso::AvvioProcesso();
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    TApplication app(argc, argv);
    AvviaForms();
    // Out as soon as the event loop has shown the window.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    DistruggiForms();
    return 0;
}
