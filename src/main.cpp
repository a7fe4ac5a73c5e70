#include "common/lists/PrimoUso.h"
#include "platform/system/FileIo.h"
#include "platform/Form.h"
#include "shell/Startup.h"

int main(int argc, char **argv)
{
    PrimoUso::AvvioProcesso();
    IgnoreFileSizeSignal();
    // Software rendering: the program needs no graphics device of its own.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    TApplication app(argc, argv);
    // The name for message boxes; not the display name, which Qt would append to every caption.
    TApplication::setApplicationName(QStringLiteral("Ruzazeru Trivanta Pro 4.0"));
    PreparaApplicazione();
    AvviaForms();
    const int rc = app.exec();
    DistruggiForms();
    return rc;
}
