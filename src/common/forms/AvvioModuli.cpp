/*
 * Sets up what the module windows share before they open: Qt itself, the Enter key on buttons and
 * the hooks.
 */
#include "common/forms/AvvioModuli.h"
#include "common/controls/Attesa.h"
#include "common/messages/ErroriFile.h"
#include "common/controls/Tasti.h"
#include "common/storage/Blocco.h"
#include "platform/Ambiente.h"

#include <QGuiApplication>
#include <QThread>
#include <memory>

void PreparaModuli()
{
    PreparaQt();
    InvioPremePulsanti();
    ImpostaGanciModuli();
}

void ImpostaGanciModuli()
{
    MostraRipristini();
    MostraScrittureNonAnnotate();
    // A hold that waits on the interface's thread shows the busy cursor.
    SetAttesaBlocco([]() -> std::shared_ptr<void> {
        // The cursor belongs to the interface's thread, so a wait on another thread, or without a
        // GUI application, gets none.
        QCoreApplication *app = QCoreApplication::instance();
        if (!qobject_cast<QGuiApplication *>(app) || QThread::currentThread() != app->thread())
            return nullptr;
        // The busy cursor object lives as long as the returned pointer is held.
        return std::make_shared<CursoreAttesa>();
    });
}
