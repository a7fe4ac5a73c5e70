#include "fleet/TrovaFlotta.h"
#include "fleet/Flotta.h"
#include "bookings/Prenotazioni.h"
#include "common/RigaLista.h"
#include "common/Messaggi.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"
#include "invoices/FattureXML.h"
#include "maintenance/Scadenzario.h"

#include <functional>
#include <map>

TfrmTrovaFlotta *frmTrovaFlotta = nullptr;

namespace {

using Valori = std::vector<std::pair<QString, QString>>;

// Where each caller takes a vehicle: its form and the values of its controls.
struct Destinazione {
    std::function<QWidget *()> form;
    std::function<Valori(const TRecAutomezzo &)> valori;
};

QString t(const QString &s) { return Trim(s); }
QString marcaModello(const TRecAutomezzo &r) { return t(r.Marca) + u' ' + t(r.Modello); }

// The vehicle as the maintenance form and the booking form both take it.
Valori veicolo(const TRecAutomezzo &r)
{
    return {
        {QStringLiteral("txtVeicolo"), t(r.Veicolo)},  {QStringLiteral("txtMarca"), t(r.Marca)},
        {QStringLiteral("txtModello"), t(r.Modello)},  {QStringLiteral("txtColore"), t(r.Colore)},
        {QStringLiteral("txtAlimentazione"), t(r.Alimentazione)}, {QStringLiteral("txtTarga"), t(r.Targa)},
    };
}

Valori scadenzario(const TRecAutomezzo &r)
{
    Valori v = veicolo(r);
    v.insert(v.end(), {{QStringLiteral("txtConducente"), t(r.Conducente)},
                       {QStringLiteral("txtCodFisc"), t(r.CodFisc)},
                       {QStringLiteral("txtRecapito"), t(r.Recapito)}});
    return v;
}

Valori prenotazione(const TRecAutomezzo &r)
{
    Valori v = veicolo(r);
    v.push_back({QStringLiteral("txtPosti"), t(r.Posti)});
    return v;
}

// Make and model share one control in the contract forms.
Valori contratto(const TRecAutomezzo &r)
{
    return {
        {QStringLiteral("txtVeicolo"), t(r.Veicolo)},  {QStringLiteral("txtMarca"), marcaModello(r)},
        {QStringLiteral("txtColore"), t(r.Colore)},    {QStringLiteral("txtAlimentazione"), t(r.Alimentazione)},
        {QStringLiteral("txtImpianti"), t(r.Impianti)}, {QStringLiteral("txtTarga"), t(r.Targa)},
        {QStringLiteral("txtPosti"), t(r.Posti)},
    };
}

Valori fattura(const TRecAutomezzo &r)
{
    return {{QStringLiteral("txtCausale"), marcaModello(r) + QStringLiteral(" - Targa: ") + t(r.Targa)
                                               + QStringLiteral(" - Telaio: ") + t(r.Telaio)}};
}

const std::map<QString, Destinazione> &destinazioni()
{
    static const std::map<QString, Destinazione> d = {
        {Tag::scadenzario, {[] { return frmScadenzario; }, scadenzario}},
        {Tag::prenotazioni, {[] { return frmPrenotazioni; }, prenotazione}},
        {Tag::contrattinsc, {[] { return frmContrattiNSC; }, contratto}},
        {Tag::contrattincc, {[] { return frmContrattiNCC; }, contratto}},
        {Tag::fatturexml, {[] { return frmFattureXML; }, fattura}},
    };
    return d;
}

} // namespace

QString RigaElencoAutomezzi(const TRecAutomezzo &r)
{
    RigaLista l;
    l.Inizio() << r.Marca << u' ' << r.Modello;
    l.Colonna(30) << u"  Targa: ";
    l.Colonna(r.Targa, 12) << u"  ";
    l.Colonna(r.Conducente, 25) << u"  Tel. ";
    l.Colonna(r.Recapito, 15) << u"  " << r.Note;
    return std::move(l).Testo();
}

void MostraAutomezzo(const TRecAutomezzo &r, int numero)
{
    RecordToForm(r, frmFlotta);
    frmFlotta->lblPosizione->setText(QString::number(numero));
}

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget *owner)
    : TCercaDi<TRecAutomezzo>({QStringLiteral(" Trova automezzi in archivio"),
                               QStringLiteral("Riepilogo parco automezzi"), true},
                              owner)
{
    auto filtro = [this](const char *etichetta, const char *nome, const char *campo, bool largo = false) {
        return AggiungiFiltro(QString::fromUtf8(etichetta), QString::fromLatin1(nome),
                              Campo<TRecAutomezzo>(QString::fromLatin1(campo)), largo);
    };
    txtVeicolo = filtro("Tipo veicolo:", "txtVeicolo", "Veicolo");
    txtAlimentazione = filtro("Alimentazione:", "txtAlimentazione", "Alimentazione");
    txtMarca = filtro("Marca:", "txtMarca", "Marca");
    txtModello = filtro("Modello:", "txtModello", "Modello");
    txtTarga = filtro("Targa:", "txtTarga", "Targa");
    txtTelaio = filtro("Telaio:", "txtTelaio", "Telaio");
    txtConducente = filtro("Proprietario o responsabile:", "txtConducente", "Conducente");
    txtCodFisc = filtro("Codice fiscale:", "txtCodFisc", "CodFisc");
    txtIncidenti = filtro("Incidenti subiti:", "txtIncidenti", "Incidenti", true);
    txtNote = filtro("Note:", "txtNote", "Note", true);
}

QString TfrmTrovaFlotta::RigaScheda(const TRecAutomezzo &r) const { return RigaElencoAutomezzi(r); }

void TfrmTrovaFlotta::ConsegnaScheda(const TRecAutomezzo &r, int numero)
{
    const QString tag = Chiamante();
    if (tag == Tag::flotta) {
        MostraAutomezzo(r, numero);
        return;
    }
    const auto it = destinazioni().find(tag);
    if (it != destinazioni().end())
        ConsegnaDiretta(it->second.form(), it->second.valori(r));
}
