#include "rates/TrovaTariffa.h"
#include "rates/Tariffario.h"
#include "common/RigaLista.h"
#include "common/Artwork.h"
#include "common/CampiModulo.h"
#include "common/Messaggi.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"

TfrmTrovaTariffa *frmTrovaTariffa = nullptr;

namespace {

QString t(const QString &s) { return Trim(s); }

// The six rate controls of a contract form, in the order they are written.
std::vector<std::pair<QString, QString>> valoriContratto(const TRecTariffa &r)
{
    return {
        {QStringLiteral("txtTariffa"), t(r.Tariffa)},     {QStringLiteral("txtConteggio"), t(r.Conteggio)},
        {QStringLiteral("txtEccedenza"), t(r.Eccedenza)}, {QStringLiteral("txtImporto"), t(r.Importo)},
        {QStringLiteral("txtCauzione"), t(r.Cauzione)},   {QStringLiteral("txtAssicurazioni"), t(r.Assicurazioni)},
    };
}

} // namespace

QString RigaElencoTariffe(const TRecTariffa &r)
{
    RigaLista l;
    l.Colonna(r.Codice, 20) << u"  Tariffa ";
    l.Colonna(r.Tariffa, 14) << u"  ";
    l.Colonna(r.Descrizione, 35) << u"  ";
    l.Colonna(r.Veicolo, 25) << u"  Cl. ";
    l.Colonna(r.Classe, 12) << u"  Posti: ";
    l.Colonna(r.Posti, 5) << u"  € " << r.Importo;
    return std::move(l).Testo();
}

TfrmTrovaTariffa::TfrmTrovaTariffa(QWidget *owner)
    : TCercaDi<TRecTariffa>({QStringLiteral(" Trova tariffe in archivio"), QStringLiteral("Riepilogo tariffario"), true},
                            owner)
{
    auto filtro = [this](const char *etichetta, const char *nome, const char *campo, int cornice) {
        QLineEdit *edit = AggiungiFiltro(QString::fromUtf8(etichetta), QString::fromLatin1(nome),
                                         Campo<TRecTariffa>(QString::fromLatin1(campo)));
        // The focus frames are numbered in the order of the card's fields.
        if (auto *frame = panAvvio->findChild<QWidget *>(QStringLiteral("eff") + QString::fromLatin1(nome + 3)))
            frame->setObjectName(QStringLiteral("effCampo%1").arg(cornice, 2, 10, QLatin1Char('0')));
        return edit;
    };
    txtTariffa = filtro("Tariffa:", "txtTariffa", "Tariffa", 1);
    txtDescrizione = filtro("Descrizione:", "txtDescrizione", "Descrizione", 2);
    txtCodice = filtro("Codice:", "txtCodice", "Codice", 9);
    txtConteggio = filtro("Criterio conteggio:", "txtConteggio", "Conteggio", 10);
    txtVeicolo = filtro("Tipo veicolo:", "txtVeicolo", "Veicolo", 5);
    txtClasse = filtro("Classe:", "txtClasse", "Classe", 6);
    txtAlimentazione = filtro("Alimentazione:", "txtAlimentazione", "Alimentazione", 7);
    txtPatente = filtro("Patente:", "txtPatente", "Patente", 8);
    txtListino = filtro("Listino appartenenza:", "txtListino", "Listino", 3);
    txtNote = filtro("Note:", "txtNote", "Note", 4);
}

QString TfrmTrovaTariffa::RigaScheda(const TRecTariffa &r) const { return RigaElencoTariffe(r); }

void TfrmTrovaTariffa::ConsegnaScheda(const TRecTariffa &r, int numero)
{
    const QString tag = Chiamante();
    if (tag == Tag::tariffario) {
        RecordToForm(r, frmTariffario);
        frmTariffario->lblPosizione->setText(QString::number(numero));
    } else if (tag == Tag::contrattinsc) {
        ConsegnaDiretta(frmContrattiNSC, valoriContratto(r));
    } else if (tag == Tag::contrattincc) {
        ConsegnaDiretta(frmContrattiNCC, valoriContratto(r));
    }
}
