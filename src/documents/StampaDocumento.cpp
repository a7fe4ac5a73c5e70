/*
 * Lays out the printed quote or transport document and runs the windows that send it to paper,
 * preview or PDF. Tables of objects in millimetres give the page, and a second set of tables says
 * which form control fills which object; the two meet only through the object names. The report is
 * built once, in the window's constructor, and refilled from the global document form at each
 * click on the main button. The page must be built and filled for the same document type, since
 * the names looked up depend on it.
 */
#include "documents/StampaDocumento.h"
#include "common/controls/Artwork.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/output/SchedaStampa.h"
#include "common/text/Testo.h"
#include "documents/DDT.h"
#include "documents/Preventivi.h"

#include <QPainter>
#include <stdexcept>
#include <vector>

namespace {

const QColor kLavanda(230, 230, 250);
const QColor kArancio(255, 165, 0);

// ---- the page, in millimetres from the top-left corner inside the margins ----

enum class Tipo { Testo, Riquadro, Orizzontale, Verticale, Immagine };

// One entry of the page tables. The helpers below fill it by position, so the order of the members
// matters to them. A horizontal line has no height and a vertical one no width.
struct Oggetto {
    const char *nome;
    Tipo tipo;
    double x, y, w, h;
    double punti = 8;
    bool grassetto = false;
    Qt::Alignment allinea = Qt::AlignLeft;
    QColor fondo = QColor();
    const char *testo = ""; // the fixed text of a title
};

Oggetto Riquadro(const char *nome, double x, double y, double w, double h, const QColor &fondo = QColor())
{
    return {nome, Tipo::Riquadro, x, y, w, h, 0, false, {}, fondo};
}
Oggetto Orizzontale(const char *nome, double x, double y, double w) { return {nome, Tipo::Orizzontale, x, y, w, 0}; }
Oggetto Verticale(const char *nome, double x, double y, double h) { return {nome, Tipo::Verticale, x, y, 0, h}; }
Oggetto Testo(const char *nome, double x, double y, double w, double h, double punti,
              Qt::Alignment allinea = Qt::AlignLeft, bool grassetto = false)
{
    // The fixed text stays empty here, because Compila() sets the text of these objects later
    // through their name.
    return {nome, Tipo::Testo, x, y, w, h, punti, grassetto, allinea};
}
Oggetto Titolo(const char *nome, double x, double y, double w, double h, double punti, const char *testo,
               Qt::Alignment allinea = Qt::AlignLeft, bool grassetto = false, const QColor &fondo = QColor())
{
    // The text given here is the one that prints: no value table names a title, so filling the
    // report leaves it as it is.
    return {nome, Tipo::Testo, x, y, w, h, punti, grassetto, allinea, fondo, testo};
}

// These give only the horizontal part of an alignment; Aggiungi() supplies the vertical one.
constexpr auto C = Qt::AlignHCenter;
constexpr auto R = Qt::AlignRight;

// The part repeated on every page: issuer on the left, number and customer on the right, and the
// empty table with its headings. The outer frame ends at 1 + 188 = 189 across and 1 + 275 = 276
// down, just inside the 190 × 277 mm that the margins leave. Both halves keep to a right edge of
// 187, as in 84 + 103 and 3 + 184.
std::vector<Oggetto> Testata(ModelloDocumento tipo)
{
    // Both widths end inside the shaded box, whose right edge is 187: the texts start at 87 and
    // reach 184 or 186.
    const double numero = tipo == ModelloDocumento::Preventivo ? 97 : 99;
    return {
        Riquadro("shpGabbia", 1, 1, 188, 275),
        {"imgLogo", Tipo::Immagine, 3, 4, 77, 38},
        Testo("txtDitta", 3, 46, 77, 5, 9),
        Testo("txtViaDitta", 3, 50.5, 77, 5, 9),
        Testo("txtCittaDitta", 3, 55, 77, 5, 9),
        Testo("txtIvaDitta", 3, 59.5, 77, 5, 8),
        Testo("txtLibero01", 3, 65, 77, 4, 8),
        Testo("txtLibero02", 3, 69.5, 77, 4, 8),
        Riquadro("shpNumFatt", 84, 3, 103, 12, kLavanda),
        Testo("txtNumFatt", 87, 4.5, numero, 4, 9, Qt::AlignLeft, true),
        Testo("txtData", 87, 9.5, numero, 4, 9),
        Titolo("titSpettabile", 84, 17, 77, 5, 8, "Spettabile"),
        Testo("txtCliente", 84, 23, 103, 5, 9, Qt::AlignLeft, true),
        Testo("txtViaCliente", 84, 27.5, 103, 5, 9, Qt::AlignLeft, true),
        Testo("txtCittaCliente", 84, 32, 103, 5, 9, Qt::AlignLeft, true),
        Testo("txtIvaCliente", 84, 38, 103, 5, 8),
        Testo("txtCodFiscCliente", 84, 42.5, 103, 5, 8),
        Titolo("titRiferimenti", 84, 48, 100, 5, 8, "Riferimenti:"),
        Testo("txtRiferimenti", 84, 52.5, 103, 5, 8),
        Riquadro("shpBanca", 84, 58, 103, 17, kLavanda),
        Testo("txtPagamento", 86, 60, 98, 5, 8),
        Testo("txtBanca", 86, 65, 98, 5, 8),
        Testo("txtIban", 86, 70, 98, 5, 8),
        Orizzontale("linNote", 3, 75, 81),
        Testo("txtNote", 3, 76, 184, 4, 8, Qt::AlignLeft | Qt::AlignVCenter),
        Riquadro("shpArticoli", 3, 81.5, 184, 157),
        Titolo("titQuant", 4, 82.5, 13, 4, 8, "Quant.", C, true),
        Titolo("titCodice", 19, 82.5, 39, 4, 8, "Codice art.", C, true),
        Titolo("titDesc", 60, 82.5, 75, 4, 8, "Descrizione", C, true),
        Titolo("titPrezzo", 137, 82.5, 17, 4, 8, "Prezzo", C, true),
        Titolo("titPercSconto", 156, 82.5, 11, 4, 8, "% Sc.", C, true),
        Titolo("titImporto", 169, 82.5, 17.2, 4, 8, "Imp. tot.", C, true),
        Orizzontale("linSepara01", 3, 87, 184),
        Verticale("linSepara06", 18, 81.5, 157),
        Verticale("linSepara05", 59, 81.5, 157),
        Verticale("linSepara07", 136, 81.5, 157),
        Verticale("linSepara09", 155, 81.5, 157),
        Verticale("linSepara08", 168, 81.5, 157),
    };
}

// The six objects of a line row: the name before the row number, left, width.
struct ColonnaRiga {
    // CreaReportDocumento() and CompilaReportDocumento() both add the row number to this name, so
    // it must match the form's control as well as the printed object.
    const char *nome;
    double x, w;
    Qt::Alignment allinea;
};
// Each column keeps 1 mm clear of the vertical lines drawn by Testata(). The code column, for
// example, runs from 19 to 19 + 39 = 58, between the lines at 18 and 59. Moving a column means
// moving its line and its heading too.
const ColonnaRiga kColonne[] = {{"txtQuant", 4, 13, C},      {"txtCodice", 19, 39, Qt::AlignLeft},
                            {"txtDesc", 60, 75, Qt::AlignLeft}, {"txtPrezzo", 137, 17, R},
                            {"txtPercSconto", 156, 11, C}, {"txtImporto", 169, 17.2, R}};
// Row k starts at 88 + 5 × (k - 1), so row 30 starts at 233 and, being 4.5 high, ends at 237.5,
// above the frame's bottom at 238.5.
constexpr double kPrimaRiga = 88, kPassoRiga = 5;
// The bottom of the lines' frame.
constexpr double kFondoArticoli = 81.5 + 157;


// A strip of six cells, headings above the line at 244.5 and amounts below it. It starts at 240,
// clear of the table that ends at 238.5. The document type changes only the heading of the last
// cell.
std::vector<Oggetto> Totali(ModelloDocumento tipo)
{
    return {
        Riquadro("shpRiepilogo", 3, 240, 184, 9.5),
        Orizzontale("linSepara02", 3, 244.5, 184),
        Verticale("linSepara10", 35, 240, 9.6),
        Verticale("linSepara11", 57.2, 240, 9.6),
        Verticale("linSepara12", 89.6, 240, 9.6),
        Verticale("linSepara13", 122.6, 240, 9.6),
        Verticale("linSepara14", 155, 240, 9.6),
        Titolo("titTotImponibile", 3.2, 240.1, 31.6, 4.2, 8, "TOT. IMPONIBILE", C, false, kLavanda),
        Titolo("titPercIva", 35.2, 240.1, 21.6, 4.2, 8, "% IVA", C, false, kLavanda),
        Titolo("titTotImposta", 57.4, 240.1, 31.8, 4.2, 8, "TOT. IMPOSTA", C, false, kLavanda),
        Titolo("titTotIva", 89.8, 240.1, 32.4, 4.2, 8, "TOT. IVA INCLUSA", C, false, kLavanda),
        Titolo("titTotEsente", 122.8, 240.1, 31.8, 4.2, 8, "TOT. ESENTE", C, false, kLavanda),
        Titolo("titTotFattura", 155.2, 240.1, 31.8, 4.2, 8,
               tipo == ModelloDocumento::Preventivo ? "TOT. PREVENTIVO" : "TOT. DDT", C, true, kArancio),
        Testo("txtTotImponibile", 4, 245.4, 29.6, 3.8, 8, R),
        Testo("txtPercIva", 35.8, 245, 20.5, 3.8, 8, C),
        Testo("txtTotImposta", 58.2, 245.4, 29.6, 3.8, 8, R),
        Testo("txtTotIva", 91, 245.4, 29.6, 3.8, 8, R),
        Testo("txtTotEsente", 123.8, 245.4, 29.6, 3.8, 8, R),
        Testo("txtTotFattura", 156, 245.4, 29.6, 3.8, 8, R, true),
    };
}

const char *const kConai = "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.";

const std::vector<Oggetto> &DatiVeicolo()
{
    // Built on the first call and kept, so the returned reference stays valid. The lines at 257
    // and 262.5 and the upright at 95 cut the frame into six cells, one for each vehicle field.
    static const std::vector<Oggetto> t = {
        Riquadro("shpDatiVeicolo", 3, 251, 184, 17),
        Orizzontale("linSepara03", 3, 257, 184),
        Orizzontale("linSepara04", 3, 262.5, 184),
        Verticale("linSepara15", 95, 251, 17),
        Testo("txtVeicolo", 5, 252, 88, 4, 8),
        Testo("txtMarca", 97, 252, 88, 4, 8),
        Testo("txtColore", 5, 258, 88, 4, 8),
        Testo("txtImmatricolazione", 97, 258, 88, 4, 8),
        Testo("txtAlimentazione", 5, 263.4, 88, 4, 8),
        Testo("txtTarga", 97, 263.4, 88, 4, 8),
        Titolo("titPrivacy", 3, 269, 194, 3.5, 6,
               "I dati personali del Cliente saranno trattati nel rispetto della normativa sulla privacy "
               "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi."),
        Titolo("titConai", 3, 272.5, 183, 3.2, 6, kConai),
    };
    return t;
}

// Carrier and destination, reason and appearance, then the times, the
// carriage terms and the two signature fields.
const std::vector<Oggetto> &DatiTrasporto()
{
    // Some names, such as shpDatiVeicolo and linSepara03, also occur in the vehicle block. They do
    // not clash, because a report receives only one of the two blocks. Below 261.2 the left half
    // is split again at 266.2, and the right half at 140.5 for the two signatures.
    static const std::vector<Oggetto> t = {
        Riquadro("shpDatiVeicolo", 3, 251, 184, 20.4),
        Verticale("linSepara15", 95, 251, 20.5),
        Orizzontale("linSepara03", 3, 256, 184),
        Orizzontale("linSepara04", 3, 261.2, 184),
        Testo("txtVettore", 5, 251.7, 89, 3.4, 7),
        Testo("txtDestinazione", 97, 251.7, 89, 3.4, 7),
        Testo("txtCausale", 5, 256.8, 89, 3.4, 7),
        Testo("txtAspetto", 97, 256.8, 89, 3.4, 7),
        Testo("txtOraPartenza", 5, 262, 44, 3.2, 6),
        Testo("txtOraConsegna", 50, 262, 44, 3.2, 6),
        Orizzontale("Line1", 3, 266.2, 92),
        Testo("txtPorto", 5, 267.4, 32, 3.2, 6),
        Verticale("Line2", 39, 266.2, 5.2),
        Titolo("Memo1", 40, 267.6, 54, 3.2, 5, kConai),
        Titolo("titFirmaVettore", 97, 261.5, 28, 2.4, 4, "FIRMA VETTORE O CONDUCENTE:"),
        Verticale("Line3", 140.5, 261.2, 10.2),
        Titolo("titFirmaCliente", 143, 261.5, 28, 2.4, 4, "FIRMA DI CHI RITIRA LA MERCE:"),
        Titolo("titPrivacy", 2, 272.4, 194, 3, 6,
               "I dati del Cliente saranno trattati nel rispetto della normativa sulla privacy esclusivamente "
               "per l'erogazione del servizio e non saranno forniti a terzi."),
    };
    return t;
}

// Turns one table entry into a report object on the band. The object is returned so that the
// caller can mark it further, as is done for those that belong on the last page only.
TfrxObject *Aggiungi(TfrxBand *pagina, const Oggetto &o)
{
    const QString nome = QString::fromLatin1(o.nome);
    switch (o.tipo) {
    case Tipo::Testo: {
        // An alignment without a vertical part gets AlignTop, so C becomes centred at the top.
        // Only txtNote brings its own vertical part and keeps it.
        TfrxObject *t = TestoMm(pagina, nome, o.x, o.y, o.w, o.h, o.punti, QString::fromUtf8(o.testo),
                                (o.allinea & Qt::AlignVertical_Mask) ? o.allinea : o.allinea | Qt::AlignTop);
        t->font.setBold(o.grassetto);
        t->fill = o.fondo;
        return t;
    }
    case Tipo::Riquadro:
        return pagina->AddFrame(nome, RettangoloMm(o.x, o.y, o.w, o.h), o.fondo);
    case Tipo::Orizzontale:
    case Tipo::Verticale:
        // One call serves both directions: the side of zero length in the rectangle tells them
        // apart.
        return pagina->AddLine(nome, RettangoloMm(o.x, o.y, o.w, o.h), 0.75);
    case Tipo::Immagine:
        break;
    }
    // Only the place of the picture is set here; the image arrives with each filling in
    // CompilaReportDocumento().
    TfrxObject *i = pagina->AddPicture(nome, RettangoloMm(o.x, o.y, o.w, o.h));
    i->centred = false;
    return i;
}

// ---- the filling ------------------------------------------------------------

// A value object: its text is the parts joined, each a fixed text before the
// trimmed text of a control of the form.
struct Parte {
    const char *prima, *controllo;
};
struct Valore {
    // This names the object in the report, while each part names a control of the form. The two
    // can differ: txtVeicolo on the page is filled from memVeicolo.
    const char *nome;
    std::vector<Parte> parti;
    bool vuotoSeVuoto = false; // nothing at all when the control is empty
};

// Entries are matched by name, so their order is free. Several controls can share one object:
// postcode, town and province are joined by single spaces into txtCittaCliente. Only the
// customer's two tax codes disappear when empty; an empty payment still prints "Pagamento: ".
std::vector<Valore> Intestazione(ModelloDocumento tipo)
{
    return {
        {"txtNumFatt", {{tipo == ModelloDocumento::Preventivo ? "Preventivo n. " : "Documento di Trasporto n. ", "txtNumFatt"}}},
        {"txtData", {{"Data emissione:  ", "txtData"}}},
        {"txtDitta", {{"", "txtDitta"}}},
        {"txtViaDitta", {{"", "txtViaDitta"}}},
        {"txtCittaDitta", {{"", "txtCapDitta"}, {" ", "txtCittaDitta"}, {" ", "txtProvDitta"}}},
        {"txtIvaDitta", {{"P.IVA: ", "txtIvaDitta"}, {"  C.F. ", "txtCodFiscDitta"}}},
        {"txtLibero01", {{"", "txtLibero01"}}},
        {"txtLibero02", {{"", "txtLibero02"}}},
        {"txtCliente", {{"", "txtCliente"}}},
        {"txtViaCliente", {{"", "txtViaCliente"}}},
        {"txtCittaCliente", {{"", "txtCapCliente"}, {" ", "txtCittaCliente"}, {" ", "txtProvCliente"}}},
        {"txtCodFiscCliente", {{"C.F. ", "txtCodFiscCliente"}}, true},
        {"txtIvaCliente", {{"P.IVA: ", "txtIvaCliente"}}, true},
        {"txtRiferimenti", {{"", "txtRiferimenti"}}},
        {"txtPagamento", {{"Pagamento: ", "txtPagamento"}}},
        {"txtBanca", {{"Banca d'appoggio: ", "txtBanca"}}},
        {"txtIban", {{"IBAN: ", "txtIban"}}},
        {"txtNote", {{"Note: ", "txtNote"}}},
    };
}

// No prefixes here, as the headings of the strip already name the amounts.
const std::vector<Valore> kValoriTotali = {
    {"txtTotImponibile", {{"", "txtTotImponibile"}}}, {"txtPercIva", {{"", "txtPercIva"}}},
    {"txtTotImposta", {{"", "txtTotImposta"}}},       {"txtTotIva", {{"", "txtTotIva"}}},
    {"txtTotEsente", {{"", "txtTotEsente"}}},         {"txtTotFattura", {{"", "txtTotFattura"}}},
};

// The prefix decides what the reader sees, whatever the control is called: the text of memColore
// prints after "Telaio:".
const std::vector<Valore> kValoriVeicolo = {
    {"txtVeicolo", {{"Tipo veicolo:  ", "memVeicolo"}}},
    {"txtMarca", {{"Marca e modello:  ", "memMarca"}}},
    {"txtColore", {{"Telaio:  ", "memColore"}}},
    {"txtImmatricolazione", {{"Data immatricolazione:  ", "memImmatricolazione"}}},
    {"txtAlimentazione", {{"Alimentazione:  ", "memAlimentazione"}}},
    {"txtTarga", {{"Targa:  ", "memTarga"}}},
};

const std::vector<Valore> kValoriTrasporto = {
    {"txtVettore", {{"Vettore:  ", "memVettore"}}},
    {"txtDestinazione", {{"Destinazione merce:  ", "memDestinazione"}}},
    {"txtCausale", {{"Causale del trasporto:  ", "memCausale"}}},
    {"txtAspetto", {{"Aspetto esteriore dei beni:  ", "memAspetto"}}},
    {"txtOraPartenza", {{"Inizio trasporto:  ", "memOraPartenza"}}},
    {"txtOraConsegna", {{"Consegna:  ", "memOraConsegna"}}},
    {"txtPorto", {{"Porto:  ", "memPorto"}}},
};

// Joins the parts of each value and writes the result over the object's former text, so a report
// can be filled again and again. Every name in the table must exist in the report, because the
// object found is used at once.
void Compila(TfrxReport &rep, QWidget *form, const std::vector<Valore> &valori)
{
    for (const Valore &v : valori) {
        QString testo;
        for (const Parte &p : v.parti) {
            const QString parte = TestoControllo(form, QString::fromLatin1(p.controllo));
            // Skips the prefix along with the empty text, so an empty fiscal code gives "" instead
            // of "C.F. ". Without the flag the prefix stays.
            if (v.vuotoSeVuoto && parte.isEmpty())
                continue;
            testo += QString::fromUtf8(p.prima) + parte;
        }
        rep.FindObject(QString::fromLatin1(v.nome))->text = testo;
    }
}

// ---- the windows ------------------------------------------------------------

struct Finestra {
    // Texts and pixel measures of one window. After the client and picture sizes come the height
    // of the background panel, the top and the width of both buttons, the left edge of the main
    // button and the top of the picture.
    const char *caption, *conferma;
    const char *titolo, *sopra, *sotto;
    QSize cliente, immagine;
    int sfondo, pulsanti, larghezzaPulsante, xConferma, yImmagine;
};

// The three descriptions are static, so the reference outlives the call and the constructor can
// ask for it repeatedly.
const Finestra &FinestraDi(UscitaDocumento u)
{
    static const Finestra stampa{
        " Stampa scheda", "Stampa",
        "Stampa documento",
        "Questa operazione provvederà a stampare su carta il documento con i dati immessi nei campi di testo.",
        "Premere il pulsante Stampa per dare avvio alla stampa su carta oppure premere Annulla per annullare "
        "l'operazione.",
        {364, 287}, {315, 195}, 215, 243, 145, 200, 30};
    static const Finestra anteprima{
        " Anteprima di stampa", "Mostra anteprima",
        "Anteprima di stampa",
        "Questa operazione consente di visualizzare in anteprima i dati che appariranno in stampa.",
        "Fare clic su Mostra anteprima per visualizzare il documento sullo schermo prima di eseguire la stampa "
        "su carta.",
        {364, 287}, {315, 191}, 215, 243, 145, 200, 30};
    static const Finestra pdf{
        " Esporta in PDF", "Crea PDF",
        "Esporta in PDF",
        "Questa operazione provvederà a esportare in formato PDF il documento con i dati immessi nei campi di "
        "testo.",
        "Premere il pulsante Crea PDF per esportare il documento in un file PDF oppure fare clic su Annulla se si "
        "desidera annullare l'operazione.",
        {363, 299}, {317, 209}, 223, 254, 137, 208, 26};
    switch (u) {
    case UscitaDocumento::Stampa: return stampa;
    case UscitaDocumento::Anteprima: return anteprima;
    case UscitaDocumento::Pdf: break;
    }
    // The PDF case leaves the switch and ends here, which gives the function a return on every
    // path.
    return pdf;
}

// The picture of a window: the title and the first text beside the
// illustration, the second text below.
QPixmap Figura(UscitaDocumento u, const Finestra &f)
{
    const int w = f.immagine.width(), h = f.immagine.height();
    QPixmap pm(w, h);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const int lato = 88;
    const QPixmap illustrazione = u == UscitaDocumento::Pdf
                                      ? GlifoPixmap(Glifo::Pdf, lato, QColor(0xCC, 0x10, 0x10))
                                      : StampantePixmap(lato, lato - 8, u == UscitaDocumento::Anteprima);
    p.drawPixmap(0, 4, illustrazione);
    // The upper part takes 56% of the height, rounded down. For the print window, 315 × 195, that
    // is 109: the title and first text get 315 - 98 = 217 by 109, the rule lies at 113, and the
    // second text starts at 121 with 195 - 109 - 12 = 74 left.
    const int x = lato + 10, alto = h * 56 / 100;
    p.drawPixmap(x, 0, TestoPixmap(QString::fromUtf8(f.titolo), QString::fromUtf8(f.sopra), w - x, alto));
    p.setPen(QPen(QColor(0x42, 0x7A, 0xA8), 2));
    p.drawLine(0, alto + 4, w, alto + 4);
    p.drawPixmap(0, alto + 12, TestoPixmap(QString(), QString::fromUtf8(f.sotto), w, h - alto - 12));
    return pm;
}

QWidget *FormDocumento(ModelloDocumento tipo)
{
    // The cast gives the conditional a common type, which pointers to two different form classes
    // would not have. The global is read at each call, so the form has to exist by the time the
    // button is clicked, not when the window is built.
    QWidget *form = tipo == ModelloDocumento::Preventivo ? static_cast<QWidget *>(frmPreventivi) : frmDDT;
    if (!form)
        throw std::runtime_error("the document form is not there");
    return form;
}

} // namespace

// Builds the empty page for one document type without touching the document form. All texts except
// the fixed titles are left for CompilaReportDocumento().
std::unique_ptr<TfrxReport> CreaReportDocumento(ModelloDocumento tipo)
{
    auto rep = std::make_unique<TfrxReport>();
    rep->name = tipo == ModelloDocumento::Preventivo ? QStringLiteral("Preventivo")
                                                  : QStringLiteral("Documento di Trasporto");
    rep->SetOrientation(QPageLayout::Portrait);
    // A4 less 10 mm on each side leaves 190 × 277 mm. The band height below and the coordinates in
    // the tables count on these margins.
    rep->SetMargins(10, 10, 10, 10);
    // No bands: every object stands at its place on one page-high band. Lines
    // that do not fit in the table go on in the table of a copy of the page;
    // the totals and what follows them close the last page.
    TfrxBand *pagina = rep->AddBand(TfrxBand::Type::ReportTitle, QStringLiteral("Page1"), RettangoloMm(0, 0, 0, 277).height());
    for (const Oggetto &o : Testata(tipo))
        Aggiungi(pagina, o);
    // Every cell becomes an object of its own, named like its control on the form. The row number
    // stored in it marks the cells that make up one table line.
    for (const ColonnaRiga &c : kColonne)
        for (int k = 1; k <= TDocumento::kRighe; ++k)
            TestoMm(pagina, NomeNumerato(c.nome, k), c.x, kPrimaRiga + kPassoRiga * (k - 1), c.w, 4.5, 8, QString(),
                    c.allinea | Qt::AlignTop)
                ->row = k;
    // The limit goes through the same conversion as the objects, so both are in the same unit.
    pagina->rowsBottom = RettangoloMm(0, 0, 0, kFondoArticoli).height();
    for (const Oggetto &o : Totali(tipo))
        Aggiungi(pagina, o)->lastPageOnly = true;
    for (const Oggetto &o : tipo == ModelloDocumento::Preventivo ? DatiVeicolo() : DatiTrasporto())
        Aggiungi(pagina, o)->lastPageOnly = true;
    return rep;
}

// The type must be the one the report was created with, since the names of the last block depend
// on it.
void CompilaReportDocumento(TfrxReport &rep, ModelloDocumento tipo, QWidget *documento, const QImage &logo)
{
    rep.SetOrientation(QPageLayout::Portrait);
    rep.FindObject(QStringLiteral("imgLogo"))->picture = logo;
    Compila(rep, documento, Intestazione(tipo));
    for (const ColonnaRiga &c : kColonne)
        for (int k = 1; k <= TDocumento::kRighe; ++k) {
            // One name serves both sides here: the cell on the page and the control on the form.
            const QString nome = NomeNumerato(c.nome, k);
            rep.FindObject(nome)->text = TestoControllo(documento, nome);
        }
    Compila(rep, documento, kValoriTotali);
    // This choice has to mirror the one in CreaReportDocumento(); with the other table the names
    // would not be found in the report.
    Compila(rep, documento, tipo == ModelloDocumento::Preventivo ? kValoriVeicolo : kValoriTrasporto);
}

QString FilePdfDocumento(ModelloDocumento tipo)
{
    return tipo == ModelloDocumento::Preventivo ? QStringLiteral("Preventivo.pdf") : QStringLiteral("DDT.pdf");
}

TPdfInfo InfoPdfDocumento(ModelloDocumento tipo)
{
    // The PDF carries the short title "DDT", while the report itself is named "Documento di
    // Trasporto".
    const QString titolo = tipo == ModelloDocumento::Preventivo ? QStringLiteral("Preventivo") : QStringLiteral("DDT");
    return {titolo, titolo, QStringLiteral("FastReport"), QStringLiteral("Quorvane Software")};
}

// The report is created once here and kept for the life of the window; each click only refills it.
TStampaDocumento::TStampaDocumento(ModelloDocumento tipo, UscitaDocumento uscita, QWidget *owner)
    : TFinestraStampa(QString::fromUtf8(FinestraDi(uscita).caption), QString::fromUtf8(FinestraDi(uscita).conferma),
                      owner),
      repDocumento(CreaReportDocumento(tipo)), m_tipo(tipo), m_uscita(uscita)
{
    const Finestra &f = FinestraDi(uscita);
    SetClientSize(f.cliente.width(), f.cliente.height());
    // The panel starts at 18 and the buttons stand below it: in the print window it ends at 18 +
    // 215 = 233 and they start at 243. A change to one height needs the other checked.
    shpSfondo->setGeometry(18, 18, 326, f.sfondo);
    btnAnnulla->setGeometry(18, f.pulsanti, f.larghezzaPulsante, 28);
    btnStampa->setGeometry(f.xConferma, f.pulsanti, f.larghezzaPulsante, 28);
    // The picture is drawn when the window is first shown: the start-up
    // instances are never shown.
    imgLogo02 = MakeLabel(this, QStringLiteral("imgLogo02"), QString());
    imgLogo02->setGeometry(QRect(QPoint(23, f.yImmagine), f.immagine));
    // This first image is replaced whenever FormShow() runs.
    m_logo = ImmaginiLogo(this, imgLogo, imgTemp);
}

void TStampaDocumento::FormShow()
{
    // A null pixmap means the picture has not been drawn yet, so later showings reuse the first
    // drawing.
    if (imgLogo02->pixmap().isNull())
        imgLogo02->setPixmap(Figura(m_uscita, FinestraDi(m_uscita)));
    // The company logo, read anew at every showing; else the euro sign.
    m_logo = MostraLogo(LogoDitta(), imgLogo, imgTemp);
}

// Fills the report from the form, then hands it to the chosen output. Leaving by return keeps the
// window open; leaving the switch by break closes it.
void TStampaDocumento::btnStampaClick()
{
    // Filling at the click, not at the showing, prints what the form holds now. If the form does
    // not exist, FormDocumento() throws before any output starts.
    CompilaReportDocumento(*repDocumento, m_tipo, FormDocumento(m_tipo), m_logo);
    switch (m_uscita) {
    case UscitaDocumento::Stampa:
        // A cancelled print dialog closes all the same; a failed print is
        // reported and the window stays.
        if (!StampaOAvvisa(*repDocumento, this, ErroreStampaScheda()))
            return;
        break;
    case UscitaDocumento::Anteprima:
        // Nothing is checked after the preview: once the call returns, the window closes.
        repDocumento->Preview(this);
        break;
    case UscitaDocumento::Pdf: {
        // After a failure or the answer No the window stays for another try.
        const int risposta = EsportaPdf(*repDocumento, FilePdfDocumento(m_tipo), InfoPdfDocumento(m_tipo));
        // Any other answer counts as finished and goes on to Close().
        if (risposta == mrNone || risposta == mrNo)
            return;
        break;
    }
    }
    Close();
}
