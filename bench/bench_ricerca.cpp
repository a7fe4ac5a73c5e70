// Times the customer search over 10,000, 100,000 and 300,000 customers, from the
// click on "Cerca" to the filled list on screen, without a filter and with one
// filter, beside the read of the same file. Each archive is written
// once into TRIVANTA_BENCH_DIR (default: a folder in the system's temporary
// folder) and kept for the next runs. BM_CercaClientiPrimaVolta times the search
// as the first use of a new process, beside a read of the file in that process.
#include "common/storage/AppDir.h"
#include "customers/RecCliente.h"
#include "customers/TrovaClienti.h"
#include "platform/Form.h"
#include "shell/Avvio.h"
#include "support/ScriptedUi.h"
#include "Supporto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

QString cartella(int clienti) { return CartellaBench() + QStringLiteral("/ricerca-%1").arg(clienti); }
QString archivio(int clienti) { return cartella(clienti) + QStringLiteral("/Clienti.pro"); }

void preparaArchivio(int clienti)
{
    QDir().mkpath(cartella(clienti));
    static const char *cognomi[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo",
                                    "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Rossetti"};
    static const char *nomi[] = {"Mario", "Luca", "Anna", "Giulia", "Marco", "Sara", "Paolo", "Chiara"};
    static const char *comuni[] = {"Milano", "Roma", "Torino", "Napoli", "Bologna", "Firenze", "Bari"};
    PreparaFile(archivio(clienti), qint64(clienti) * qint64(sizeof(TRecCliente)),
                [](int i) {
                    TRecCliente r{};
                    r.Cognome = QString::fromLatin1(cognomi[i % 15]) + QString::number(i % 997);
                    r.Nome = QString::fromLatin1(nomi[i % 8]);
                    r.ComuneRes = QString::fromLatin1(comuni[i % 7]);
                    r.Recapito = QStringLiteral("333 %1").arg(i, 7, 10, QLatin1Char('0'));
                    r.CodFisc = QStringLiteral("RSSMRA80A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')) + u'Z';
                    r.TipoPat = QStringLiteral("B");
                    r.Note = QStringLiteral("Cliente numero %1, città di %2").arg(i).arg(QString::fromLatin1(comuni[i % 7]));
                    r.Ricontatta = FlagSiNo(i % 10 == 0);
                    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
                },
                clienti);
}

// A new search dialog, with the surname filter "ross" when asked.
std::unique_ptr<TfrmCercaSchede> ricerca(bool filtro)
{
    auto dlg = std::make_unique<TfrmTrovaClienti>();
    if (filtro)
        dlg->txtCognome->setText(QStringLiteral("ross"));
    return dlg;
}

} // namespace

// range(0): the customers; range(1): 0 = no filter, 1 = the surname filter "ross".
static void BM_CercaClienti(benchmark::State &state)
{
    const int clienti = int(state.range(0));
    preparaArchivio(clienti);
    SetAppDir(cartella(clienti));
    ScriptedUiScope ui;
    TempoRicerca(state, archivio(clienti), [&state] { return ricerca(state.range(1) == 1); });
    SetAppDir(QString());
}
BENCHMARK(BM_CercaClienti)->ArgsProduct({{10000, 100000, 300000}, {0, 1}})->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same search as the first use of a new process.
static void BM_CercaClientiPrimaVolta(benchmark::State &state)
{
    const int clienti = int(state.range(0));
    preparaArchivio(clienti);
    SetAppDir(cartella(clienti));
    ScriptedUiScope ui;
    RicercaPrimaVolta(state, QStringLiteral("BM_CercaClientiPrimaVolta/%1/%2").arg(clienti).arg(state.range(1)),
                      archivio(clienti), [&state] { return ricerca(state.range(1) == 1); },
                      [] { frmAvvio->imgClientiClick(); });
    SetAppDir(QString());
}
BENCHMARK(BM_CercaClientiPrimaVolta)->ArgsProduct({{10000, 100000, 300000}, {0, 1}})->Iterations(3)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

static void BM_LetturaClienti(benchmark::State &state)
{
    preparaArchivio(int(state.range(0)));
    TempoLettura(state, archivio(int(state.range(0))));
}
BENCHMARK(BM_LetturaClienti)->Arg(10000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);
