#include "maintenance/RiepilogoScadenze.h"
#include "maintenance/Scadenzario.h"
#include "common/Moduli.h"
#include "common/Artwork.h"
#include "common/Testo.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/ScadenzaImminente.h"

namespace {

std::vector<ColonnaEsportazione> colonne()
{
    auto c = ColonneScadenze();
    c.push_back({QStringLiteral("colCodice"), QStringLiteral("Codice univoco"), 150, 150, true, {}});
    return c;
}

} // namespace

QString ChiaveScadenza(const TRecScadenza &r)
{
    return Estrai(Trim(r.Data), 4, 2) + Trim(r.Giorno) + Trim(r.OreApp) + Trim(r.MinutiApp);
}

QDate GiornoScelto() { return frmScadenzario->calAppuntamenti->selectedDate(); }

TRiepilogoScadenze::TRiepilogoScadenze(const QString &caption, const QString &file, const QString &foglio,
                                       QWidget *owner)
    : TEsportazioneExcel({caption, TipoRecord::Di<TRecScadenza>(), file, foglio,
                          colonne()},
                         owner)
{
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
                ParagrafiGuida({
                    QStringLiteral("Per visualizzare l'elenco delle scadenze imminenti è sufficiente fare clic sul "
                                   "pulsante OK nell'ambiente dello Scadenzario Manutenzioni. Tale pulsante diventa "
                                   "attivo solo se sono presenti scadenze imminenti in archivio."),
                    QStringLiteral("Si osservi che la lista delle scadenze imminenti tiene conto del numero di giorni "
                                   "di preavviso indicato dall'utente per ciascuna scadenza. Questo significa che tale "
                                   "lista potrebbe visualizzare anche scadenze non proprio prossime se l'utente ha "
                                   "deciso di essere avvisato con notevole anticipo."),
                    QStringLiteral("In calce al calendario sono presenti due pulsanti che consentono di richiamare le "
                                   "scadenze relative al giorno o al mese selezionato."),
                    QStringLiteral("Le scadenze in elenco sono ordinate in base alla data e all'ora e la loro "
                                   "disposizione cronologica avviene indipendentemente dall'ordine con cui l'utente "
                                   "le ha archiviate."),
                    QStringLiteral("E' possibile esportare la lista delle scadenze in un foglio di Microsoft Excel. A "
                                   "tal fine, basta fare clic sulla relativa icona e salvare il file che viene "
                                   "generato in tempo reale."),
                }));
}
