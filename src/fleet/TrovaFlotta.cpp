#include "fleet/TrovaFlotta.h"
#include "common/RigaLista.h"
#include "common/Messaggi.h"

TfrmTrovaFlotta *frmTrovaFlotta = nullptr;

QString MarcaModello(const TRecAutomezzo &r) { return Trim(r.Marca) + u' ' + Trim(r.Modello); }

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
    frmFlotta->CaricaScheda(r, numero);
}

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget *owner)
    : TSceltaDi<TRecAutomezzo>({QStringLiteral(" Trova automezzi in archivio"),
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
    if (Chiamante() == Tag::flotta)
        MostraAutomezzo(r, numero);
    else
        ConsegnaAlChiamante(r);
}
