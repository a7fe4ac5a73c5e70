/*
 * Turns what storage throws or reports into Italian text for the user, and shows the part of it
 * that arrives through callbacks. The overloads that take an exception try its dynamic type case
 * by case and end in the plain permissions message when none fits. MostraRipristini and
 * MostraScrittureNonAnnotate register handlers with storage; a handler composes its text here and
 * passes it to MostraAvviso, which chooses the thread for the dialog. The one state kept between
 * calls is the set of log warnings already given in this run.
 */
#include "common/messages/ErroriFile.h"
#include "common/storage/Blocco.h"
#include "common/storage/Ripristino.h"
#include "common/storage/Scritture.h"
#include "common/text/Cp1252.h"

#include "platform/Ui.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <set>

namespace {
const QString kRiprovare = QStringLiteral("Riprovare tra qualche istante.");

// A warning of storage's; one from a worker thread is left to the interface's thread.
void MostraAvviso(const QString &testo)
{
    // Dialogs may run only in the application's thread. A worker queues the call and goes on
    // without waiting for an answer, so the text is captured by value and outlives the worker's
    // own string. With no application object there is no thread to compare, and the dialog is
    // called directly.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [testo] { MessageDlg(testo, TMsgDlgType::mtWarning, mbOK); },
            Qt::QueuedConnection);
    else
        MessageDlg(testo, TMsgDlgType::mtWarning, mbOK);
}
} // namespace

QString ErroreArchivio()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

QString ErroreArchivio(const EInOutError &e)
{
    // A pointer dynamic_cast gives null on another type instead of throwing, so the cases can be
    // tried in turn. Durante() parts a reading from a write, because only after a write does the
    // user need to hear that nothing was saved.
    if (const auto *inUso = dynamic_cast<const EArchivioInUso *>(&e))
        return inUso->Durante() == EArchivioInUso::Lettura
                   ? QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione di lavoro.\n\r\n\r")
                         + kRiprovare
                   : QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione di lavoro e non è stato "
                                    "salvato nulla.\n\r\n\r")
                         + kRiprovare;
    // A full disk can stop a reading too: a change left half done has to be undone before the
    // archive can be read, and that needs space. Both wordings share the closing advice.
    if (const auto *pieno = dynamic_cast<const EDiscoPieno *>(&e))
        return (pieno->Durante() == EArchivioInUso::Lettura
                    ? QStringLiteral("Attenzione: il disco è pieno e l'archivio non può essere letto finché "
                                     "l'ultima modifica di una sua scheda, rimasta a metà, non è annullata.\n\r\n\r")
                    : QStringLiteral("Attenzione: il disco è pieno e non è stato salvato nulla.\n\r\n\r"))
               + QStringLiteral("Liberare spazio sul disco e riprovare.");
    return ErroreArchivio();
}

QString ErroreScrittura(const QString &path)
{
    return QStringLiteral("Attenzione: impossibile scrivere il file ") + path
           + QStringLiteral(". Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma.");
}

QString ErroreScrittura(const QString &path, const EInOutError &e)
{
    // The refusal of a text is answered with the field and its characters and leaves the path out,
    // since the user has to correct the text and not the file.
    if (auto *t = dynamic_cast<const ETestoNonRegistrabile *>(&e))
        return AvvisoNonRegistrabile(*t);
    // Durante() is not asked here, because this message is about a write in either case.
    if (dynamic_cast<const EArchivioInUso *>(&e))
        return QStringLiteral("Attenzione: il file ") + path
               + QStringLiteral(" è in uso da un'altra postazione di lavoro e non è stato salvato nulla.\n\r\n\r")
               + kRiprovare;
    if (dynamic_cast<const EDiscoPieno *>(&e))
        return QStringLiteral("Attenzione: il disco è pieno: impossibile scrivere il file ") + path
               + QStringLiteral(". Liberare spazio sul disco e riprovare.");
    return ErroreScrittura(path);
}

QString AvvisoRipristino(const Ripristinato &r)
{
    const QString archivio = QFileInfo(r.archivio).fileName();
    // An empty copia means that the change was undone, so the record is named as restored. The
    // number is filled in first and cannot hold a percent sign, so the second arg finds %2
    // untouched.
    if (r.copia.isEmpty())
        return QStringLiteral("Attenzione: l'ultima modifica della scheda n. %1 dell'archivio \"%2\" "
                              "non era stata scritta per intero ed è stata annullata: la scheda è "
                              "tornata com'era prima della modifica.")
            .arg(r.scheda)
            .arg(archivio);
    // A number of 0 or less means that the record is not known: 12 gives "della scheda n. 12", 0
    // gives "di una scheda".
    const QString scheda = r.scheda > 0 ? QStringLiteral("della scheda n. %1").arg(r.scheda) : QStringLiteral("di una scheda");
    // One arg call with three strings replaces all the markers in a single pass, so a "%1" inside
    // a file name or the path of the copy is shown as it is.
    return QStringLiteral("Attenzione: l'ultima modifica %1 dell'archivio \"%2\" potrebbe non essere stata "
                          "scritta per intero e il file che permetteva di annullarla è danneggiato: la scheda "
                          "potrebbe essere danneggiata.\n\r\n\rUna copia di quel file è stata conservata in %3.")
        .arg(scheda, archivio, r.copia);
}

void MostraRipristini()
{
    // The handler runs in whichever thread storage calls it from; it captures nothing, so it stays
    // valid for the whole run.
    SetAvvisoRipristino([](const Ripristinato &r) { MostraAvviso(AvvisoRipristino(r)); });
}

QString AvvisoScritture(const QString &log, LogNonScritto perche)
{
    // Starts in lower case because both messages below continue a sentence with it.
    const QString piuTempo = QStringLiteral("i numeri dei documenti saranno controllati rileggendo l'intero archivio "
                                            "e i comandi Nuovo e Salva potranno richiedere più tempo.");
    // arg binds to the first literal only, before the pieces are joined, so the text added after
    // it is never searched for markers.
    if (perche == LogNonScritto::AltroFormato)
        return QStringLiteral("Attenzione: il file %1 è stato scritto da un'altra versione del programma, oppure è "
                              "danneggiato, e non sarà più aggiornato: ")
                   .arg(log)
               + piuTempo
               + QStringLiteral("\n\r\n\rQuando nessuna postazione userà più un'altra versione del programma, "
                                "eliminare il file: sarà creato di nuovo.");
    return ErroreScrittura(log) + QStringLiteral("\n\r\n\rFinché il file non potrà essere scritto, ") + piuTempo;
}

void MostraScrittureNonAnnotate()
{
    SetAvvisoScritture([](const QString &log, LogNonScritto perche) {
        // The statics are shared by all calls of the handler, from any thread, hence the mutex.
        // The key is the pair: a second AltroFormato for one log is dropped, while another reason
        // for the same log is still shown.
        static std::set<std::pair<QString, LogNonScritto>> detti;
        static QMutex mutex;
        {
            // The lock ends with this block, before the dialog. Held while the dialog is open, it
            // would stop other threads' reports, and a report raised in the same thread meanwhile
            // would deadlock, as QMutex is not recursive.
            const QMutexLocker tenuto(&mutex);
            if (!detti.insert({log, perche}).second)
                return;
        }
        MostraAvviso(AvvisoScritture(log, perche));
    });
}

QString AvvisoNonRegistrabile(const QString &nome, const QString &caratteri)
{
    // Joined with + and not with arg, so a percent sign in the name or among the characters stays
    // as typed.
    return QStringLiteral("Attenzione: il testo indicato nel campo \"") + nome
           + QStringLiteral("\" contiene caratteri che non possono essere registrati: ") + caratteri
           + QStringLiteral(".\n\r\n\rNon è stato salvato nulla: sostituire o togliere questi caratteri "
                            "e salvare di nuovo.");
}

QString AvvisoNonRegistrabile(const ETestoNonRegistrabile &e) { return AvvisoNonRegistrabile(e.Nome(), e.Caratteri()); }
