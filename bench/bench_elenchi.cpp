// Times the searches of the fleet (20,000 vehicles), the rates (20,000 rate
// cards), the bookings (50,000 of one year, ".car") and the maintenance
// deadlines (20,000 of one year, ".sca"): from the click on "Cerca" to the
// filled list, without a filter and with one filter, warm and as the first use
// of a new process. BM_Lettura reads the same files, for the ratio. Each
// archive is written once into TRIVANTA_BENCH_DIR and kept.
#include "bookings/Prenotazioni.h"
#include "bookings/TrovaPrenotazioni.h"
#include "common/storage/AppDir.h"
#include "fleet/RecAutomezzo.h"
#include "fleet/TrovaFlotta.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/TrovaScadenzario.h"
#include "platform/Form.h"
#include "rates/MenuTariffario.h"
#include "shell/Avvio.h"
#include "support/ScriptedUi.h"
#include "rates/RecTariffa.h"
#include "rates/TrovaTariffa.h"
#include "Supporto.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

QString cartella() { return CartellaBench() + QStringLiteral("/elenchi"); }

// Every field holds its name and a number of three digits at most, cut to its
// capacity: a filter "<field> 1" finds about one record in nine.
template <class TRec> void prepara(const QString &file, int records)
{
    QDir().mkpath(cartella());
    PreparaFile(file, qint64(records) * qint64(sizeof(TRec)),
                [](int i) {
                    TRec r{};
                    for (const auto &f : TRec::Fields())
                        f.ref(&r).set(QStringLiteral("%1 %2").arg(f.name).arg(i % 997).left(f.capacity));
                    return QByteArray(reinterpret_cast<const char *>(&r), sizeof r);
                },
                records);
}

// One search: its archive, the records in it, the way to its form from the
// main window, its dialog and the filter used.
struct Caso {
    const char *nome;
    QString (*file)();
    void (*prepara)();
    void (*scheda)();
    std::unique_ptr<TfrmCercaSchede> (*crea)(bool filtro);
};

QString fileFlotta() { return cartella() + QStringLiteral("/Flotta_Automezzi.pro"); }
QString fileTariffe() { return cartella() + QStringLiteral("/Tariffario.pro"); }
QString filePrenotazioni() { return cartella() + QStringLiteral("/2024.car"); }
QString fileScadenze() { return cartella() + QStringLiteral("/2024.sca"); }

// A yearly register opened as the user opens it: its tile on the main window,
// then the year of the archive set in it typed on the year panel, and Apri.
void apriAnno(TRegistroForm *form, void (TfrmAvvio::*tessera)())
{
    (frmAvvio->*tessera)();
    QApplication::processEvents();
    form->txtAnno->setText(QFileInfo(form->PercorsoArchivio()).completeBaseName());
    form->btnApriClick();
}

const Caso kCasi[] = {
    {"Flotta", fileFlotta, [] { prepara<TRecAutomezzo>(fileFlotta(), 20000); }, [] { frmAvvio->imgAutomezziClick(); },
     [](bool filtro) -> std::unique_ptr<TfrmCercaSchede> {
         auto d = std::make_unique<TfrmTrovaFlotta>();
         if (filtro)
             d->txtTarga->setText(QStringLiteral("targa 1"));
         return d;
     }},
    {"Tariffe", fileTariffe, [] { prepara<TRecTariffa>(fileTariffe(), 20000); },
     [] {
         frmAvvio->imgTariffarioClick();
         QApplication::processEvents();
         frmMenuTariffario->btnTariffarioClick();
     },
     [](bool filtro) -> std::unique_ptr<TfrmCercaSchede> {
         auto d = std::make_unique<TfrmTrovaTariffa>();
         if (filtro)
             d->txtDescrizione->setText(QStringLiteral("descrizione 1"));
         return d;
     }},
    {"Prenotazioni", filePrenotazioni, [] { prepara<TRecPrenotazione>(filePrenotazioni(), 50000); },
     [] { apriAnno(frmPrenotazioni, &TfrmAvvio::imgPrenotazioniClick); },
     [](bool filtro) -> std::unique_ptr<TfrmCercaSchede> {
         auto d = std::make_unique<TfrmTrovaPrenotazioni>(frmPrenotazioni);
         if (filtro)
             d->txtCliente->setText(QStringLiteral("cliente 1"));
         return d;
     }},
    {"Scadenze", fileScadenze, [] { prepara<TRecScadenza>(fileScadenze(), 20000); },
     [] { apriAnno(frmScadenzario, &TfrmAvvio::imgScadenzarioClick); },
     [](bool filtro) -> std::unique_ptr<TfrmCercaSchede> {
         auto d = std::make_unique<TfrmTrovaScadenzario>(frmScadenzario);
         if (filtro)
             d->txtTarga->setText(QStringLiteral("targa 1"));
         return d;
     }},
};

// The archives written, the yearly ones open in their forms.
struct Ambiente {
    ScriptedUiScope ui;
    Ambiente()
    {
        for (const Caso &c : kCasi)
            c.prepara();
        SetAppDir(cartella());
        frmPrenotazioni = new TfrmPrenotazioni;
        frmPrenotazioni->lblFile->setText(filePrenotazioni());
        frmScadenzario = new TfrmScadenzario;
        frmScadenzario->lblFile->setText(fileScadenze());
    }
    ~Ambiente()
    {
        delete frmPrenotazioni;
        frmPrenotazioni = nullptr;
        delete frmScadenzario;
        frmScadenzario = nullptr;
        SetAppDir(QString());
    }
};

} // namespace

// range(0): the case of kCasi.
static void BM_Lettura(benchmark::State &state)
{
    const Caso &c = kCasi[state.range(0)];
    c.prepara();
    TempoLettura(state, c.file());
    state.SetLabel(c.nome);
}
BENCHMARK(BM_Lettura)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// range(0): the case; range(1): 0 = no filter, 1 = one filter.
static void BM_Cerca(benchmark::State &state)
{
    Ambiente a;
    const Caso &c = kCasi[state.range(0)];
    TempoRicerca(state, c.file(), [&] { return c.crea(state.range(1) == 1); });
    state.SetLabel(c.nome);
}
BENCHMARK(BM_Cerca)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_CercaPrimaVolta(benchmark::State &state)
{
    Ambiente a;
    const Caso &c = kCasi[state.range(0)];
    RicercaPrimaVolta(state, QStringLiteral("BM_CercaPrimaVolta/%1/%2").arg(state.range(0)).arg(state.range(1)),
                      c.file(), [&] { return c.crea(state.range(1) == 1); }, c.scheda);
    state.SetLabel(c.nome);
}
BENCHMARK(BM_CercaPrimaVolta)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Iterations(3)->UseManualTime()
    ->Unit(benchmark::kMillisecond);
