#include "warehouse/TrovaMagazzino.h"
#include "common/Messaggi.h"

TfrmTrovaMagazzino *frmTrovaMagazzino = nullptr;

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *owner)
    : TCercaDi<TRecArticolo>({QStringLiteral(" Trova articoli in magazzino"),
                              QStringLiteral("Riepilogo articoli in magazzino"), true,
                              QStringLiteral("Il presente elenco contiene ")},
                             owner)
{
    auto filtro = [this](const char *etichetta, const char *nome, const char *campo, bool largo = false) {
        return AggiungiFiltro(QString::fromUtf8(etichetta), QString::fromLatin1(nome),
                              Campo<TRecArticolo>(QString::fromLatin1(campo)), largo);
    };
    txtCodice = filtro("Codice articolo:", "txtCodice", "Codice");
    txtTipologia = filtro("Tipologia:", "txtTipologia", "Tipologia");
    txtMarca = filtro("Marca:", "txtMarca", "Marca");
    txtModello = filtro("Modello:", "txtModello", "Modello");
    txtDescrizione = filtro("Descrizione:", "txtDescrizione", "Descrizione");
    txtAccessori = filtro("Accessori:", "txtAccessori", "Accessori");
    txtFornitore = filtro("Fornitore:", "txtFornitore", "Fornitore");
    txtDocumento = filtro("Estremi documento di acquisto:", "txtDocumento", "Documento");
    txtCollocazione = filtro("Collocazione in magazzino:", "txtCollocazione", "Collocazione", true);
    txtNote = filtro("Note:", "txtNote", "Note", true);
}

QString TfrmTrovaMagazzino::RigaScheda(const TRecArticolo &r) const { return RigaArticolo(r); }

void TfrmTrovaMagazzino::ConsegnaScheda(const TRecArticolo &r, int numero)
{
    if (Chiamante() == Tag::magazzino)
        MostraArticolo(r, numero);
}
