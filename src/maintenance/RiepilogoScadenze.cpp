/*
 * Fills a summary grid from one year's archive: Anno picks the file, Accetta the records and
 * ChiaveScadenza their order. A subclass supplies the first two, and FormShow reads the archive
 * again each time the window is shown.
 */
#include "maintenance/RiepilogoScadenze.h"
#include "maintenance/Scadenzario.h"
#include "common/controls/Moduli.h"
#include "common/controls/Artwork.h"
#include "common/text/Testo.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/ScadenzaImminente.h"

namespace {

std::vector<ColonnaEsportazione> colonne()
{
    auto c = ColonneScadenze();
    // The extra column has no record field behind it, so its list of fields is empty.
    c.push_back({QStringLiteral("colCodice"), QStringLiteral("Codice univoco"), 150, 150, true, {}});
    return c;
}

} // namespace

QString ChiaveScadenza(const TRecScadenza &r)
{
    // The month comes from Data because Mese holds a name: "15/03/2025" gives "03". Month first
    // and two digits a part make text order equal time order: "03150930" comes before "04010800".
    return Estrai(Trim(r.Data), 4, 2) + Trim(r.Giorno) + Trim(r.OreApp) + Trim(r.MinutiApp);
}

QDate GiornoScelto() { return frmScadenzario->calAppuntamenti->selectedDate(); }

TRiepilogoScadenze::TRiepilogoScadenze(const QString &caption, const QString &file, const QString &foglio,
                                       QWidget *owner)
    : TEsportazioneExcel({caption, TipoRecord::Di<TRecScadenza>(), file, foglio,
                          colonne()},
                         owner)
{
    // The grid starts without rows; FormShow fills it.
    grdRecords->setRowCount(0);
    imgLogo->setPixmap(HeadingPixmap(Glifo::Calendario, QStringLiteral("Scadenze manutenzioni"),
                                     {QStringLiteral("in ordine di data e ora")}, 420, 69));
}

QString TRiepilogoScadenze::PercorsoArchivio() const { return ArchivioScadenzario(Anno()); }

void TRiepilogoScadenze::FormShow()
{
    RiempiSelezioneSe<TRecScadenza>([this](const TRecScadenza &r) { return Accetta(r); },
                                    [](const TRecScadenza &r) { return ChiaveScadenza(r); });
}

void TRiepilogoScadenze::cmdGuidaClick()
{
    MostraGuida(this, QStringLiteral("Visualizzazione scadenze."),
                GuidaRisorsa(QStringLiteral(":/maintenance/testi/RiepilogoScadenze.txt")));
}
