/*
 * Lays out one-page contract templates in millimetres from constant tables and later fills them
 * with what the contract form shows. CreaModelloContratto makes a report with one band, wraps it
 * in a Pagina and lets Fronte or Verifica place bars, boxes, rules and texts.
 * CompilaModelloContratto then walks kPrefissi and writes prefix and control text into the object
 * of each name, so it needs a report created for the same ModelloContratto. The name of a value
 * links section tables, prefixes and form controls: a renaming has to touch all three.
 * DisegnoVeicolo paints the picture that Verifica embeds.
 */
#include "contracts/ModelliContratto.h"
#include "common/text/Date.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/text/Risorse.h"
#include "common/output/SchedaStampa.h"
#include "common/text/Testo.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace {

const QColor kAzzurro(0xB0, 0xC4, 0xDE); // light steel blue
const QColor kLavanda(0xE6, 0xE6, 0xFA);
const QColor kOro(0xFF, 0xD7, 0x00);
// Sections start at x = 1 and so end at 189, inside the 190 mm that two margins of 10 leave on an
// A4 sheet.
constexpr double kLarghezza = 188;       // of every section
constexpr double kPuntiMinimi = 3;       // of a value shrunk to fit its box

// ---- the tables -------------------------------------------------------------

// A value object: its name (= the form's control), x, width and size in points.
struct Valore {
    const char *nome;
    double x, w;
    // Cells that give no size print at 8 points; the longer ones, such as those of the licence
    // row, ask for 7.
    int punti = 8;
};
struct Riga {
    // Top of the row; AggiungiSezione makes every cell 4 mm high. The cells must be listed from
    // left to right, because each divider is worked out from the cell before it.
    double y;
    std::vector<Valore> valori;
};
// A section: its coloured title, the framed box below it and its rows.
struct Sezione {
    const char *titolo;
    QColor colore;
    // In the tables below yInizio is yTitolo + 6, which clears the title bar of 5.8 mm. The last
    // row needs its y + 4 to stay within yFine, as with 149.5 + 4 = 153.5 against 154 in kCosti.
    double yTitolo, yInizio, yFine;
    std::vector<Riga> righe;
};

const Sezione kLocatoreNSC{"DATI LOCATORE", kAzzurro, 42, 48, 54, {{49, {{"txtDitta", 2, 186}}}}};

// Shared by all three templates. The heights are those of the contract without driver;
// SezioniFronteNCC copies the rows and moves them.
const std::vector<Riga> kClienteNSC = {
    {64, {{"txtCliente", 2, 107}, {"txtCodFisc", 112.5, 56}, {"txtSesso", 171, 17}}},
    {70, {{"txtIndirizzoRes", 2, 83}, {"txtComuneRes", 87, 65}, {"txtProvRes", 154, 15}, {"txtCapRes", 171, 17, 7}}},
    {75.4, {{"txtRecapito", 2, 57}, {"txtDataNasc", 61, 32}, {"txtComuneNasc", 95, 74}, {"txtProvNasc", 171, 17}}},
};
// Kept apart from kClienteNSC because the contract with driver takes those three rows but prints
// no licence data.
const Riga kPatente{81, {{"txtTipoPat", 2, 28.5, 7}, {"txtNumPat", 33, 34, 7}, {"txtEnteRil", 68.5, 55.5, 7},
                         {"txtDataRil", 126.2, 30, 7}, {"txtDataSca", 158.4, 30, 7}}};

Sezione ClienteNSC()
{
    // Works on a copy, so the shared rows stay at three for SezioniFronteNCC.
    std::vector<Riga> righe = kClienteNSC;
    righe.push_back(kPatente);
    righe.push_back({87, {{"txtConducente", 2, 186.5, 7}}});
    return {"DATI CLIENTE", kLavanda, 57, 63, 92, righe};
}

// The number in the name is the y of the row. This one serves all three templates, while
// kVeicolo107 and kRientro118 serve the front page without driver and the check sheet, so a change
// of width here shows on each of them.
const Riga kVeicolo101{101, {{"txtVeicolo", 2, 49}, {"txtMarca", 53, 98}, {"txtTarga", 153, 35}}};
const Riga kVeicolo107{107, {{"txtColore", 2, 49}, {"txtAlimentazione", 53, 60}, {"txtLivello", 115, 49},
                             {"txtPosti", 165.5, 23}}};
const Riga kRientro118{118, {{"txtDataFine", 2, 36}, {"txtOraFine", 40.5, 29}, {"txtSedeRic", 72, 88.5},
                             {"txtTotGiorni", 162.5, 25.5}}};

const Sezione kCosti{"COSTI NOLEGGIO", kLavanda, 131, 137, 154,
                     {{138, {{"txtTariffa", 2, 60}, {"txtImporto", 64, 39}, {"txtTotale", 105, 39},
                             {"txtCauzione", 146, 42}}},
                      {143.5, {{"txtConteggio", 2, 186}}},
                      {149.5, {{"txtEccedenza", 2, 186}}}}};

std::vector<Sezione> SezioniFronteNSC()
{
    return {kLocatoreNSC,
            ClienteNSC(),
            {"DATI VEICOLO LOCATO", kAzzurro, 94, 100, 128.5,
             {kVeicolo101, kVeicolo107,
              {112.4, {{"txtKmParte", 2, 36}, {"txtDataInizio", 40.5, 34}, {"txtOraInizio", 76.5, 26.5},
                       {"txtSedeRit", 105, 83.5}}},
              kRientro118,
              {123.5, {{"txtImpianti", 2, 186.4}}}}},
            kCosti,
            {"POLIZZE ASSICURATIVE E FRANCHIGIE", kAzzurro, 156, 162, 168, {{163, {{"txtAssicurazioni", 2, 186, 7}}}}},
            {"ANNOTAZIONI", kAzzurro, 250, 256, 262, {{257, {{"txtNote", 2, 186}}}}}};
}

std::vector<Sezione> SezioniVerifica()
{
    // The vehicle box closes at 122.5 instead of the 128.5 of the front page, since it has no row
    // of accessories; Verifica starts the drawing box at 124. The gap up to the defects at 202 is
    // left for that box.
    return {kLocatoreNSC,
            ClienteNSC(),
            {"DATI VEICOLO LOCATO", kAzzurro, 94, 100, 122.5,
             {kVeicolo101, kVeicolo107,
              {112.4, {{"txtDataInizio", 2, 36}, {"txtOraInizio", 40.5, 29}, {"txtSedeRit", 72, 116.5}}},
              kRientro118}},
            {"DIFETTI RISCONTRATI AL RIENTRO", kAzzurro, 202, 208, 214, {{209, {{"txtDifetti", 2, 186}}}}}};
}

std::vector<Sezione> SezioniFronteNCC()
{
    std::vector<Riga> cliente = kClienteNSC;
    // One height for each row of kClienteNSC, in the same order; a row added there needs a value
    // added here. The rows go from 64, 70 and 75.4 to 76, 82 and 87.4 because the lessor box above
    // has three rows and ends at 67 instead of 54. Without the licence and driver rows the client
    // box still ends at 92, so the sections from 94 down keep the same heights on both front
    // pages.
    const double y[] = {76, 82, 87.4};
    for (std::size_t i = 0; i < cliente.size(); ++i)
        cliente[i].y = y[i];
    return {{"DATI LOCATORE", kAzzurro, 42, 48, 67,
             {{49, {{"txtDitta", 2, 186}}},
              {55.7, {{"txtConducente", 2, 186, 7}}},
              {62, {{"txtConducenteSup", 2, 140.5, 7}, {"txtAddebito", 144.4, 44, 7}}}}},
            {"DATI CLIENTE", kLavanda, 69, 75, 92, cliente},
            {"DATI VEICOLO LOCATO", kAzzurro, 94, 100, 128.5,
             {kVeicolo101,
              {107, {{"txtColore", 2, 49}, {"txtAlimentazione", 53, 60}, {"txtPosti", 115.2, 23},
                     {"txtKmParte", 140, 48}}},
              {112.4, {{"txtDataInizio", 2, 36}, {"txtOraInizio", 40.5, 26}, {"txtSedeRit", 68.5, 119.4}}},
              {118, {{"txtDataFine", 2, 36}, {"txtOraFine", 40.5, 26}, {"txtSedeRic", 68.5, 88},
                     {"txtTotGiorni", 158.5, 29.5}}},
              {123.5, {{"txtImpianti", 2, 106}, {"txtKmPrevisti", 110, 38}, {"txtKmRientro", 150, 38}}}}},
            kCosti,
            {"COPERTURE ASSICURATIVE", kAzzurro, 156, 162, 168, {{163, {{"txtAssicurazioni", 2, 186, 7}}}}},
            {"ANNOTAZIONI", kAzzurro, 250, 256, 262, {{257, {{"txtNote", 2, 186}}}}}};
}

// The prefix of each value object on the three templates, in the order they
// are filled: nullptr where a template has no such object.
struct Prefisso {
    const char *nome;
    // An empty prefix and nullptr differ: with "" the value is printed bare, with nullptr the
    // entry is skipped. On the check sheet txtKmParte has "" because the bar beside it already
    // reads KM PARTENZA.
    const char *fronteNSC, *verifica, *fronteNCC;
};
// A prefix that isn't nullptr promises that the template has an object of that name, because the
// filling writes to it directly. When a cell is added to or taken from a section table, the
// matching column here must follow.
const Prefisso kPrefissi[] = {
    {"txtNumContratto", "Contratto trivanta senza conducente n. ", "Rif. Contratto n. ",
     "Contratto trivanta con conducente n. "},
    {"txtData", "Data stipula:  ", "Data stipula:  ", "Data stipula:  "},
    {"txtLuogo", "Luogo:  ", "Luogo:  ", "Luogo:  "},
    {"txtPagamento", "", nullptr, ""},
    {"txtDitta", "", "", ""},
    {"txtCliente", "Cognome e nome:  ", "Cognome e nome:  ", "Cognome e nome:  "},
    {"txtSesso", "Sesso:  ", "Sesso:  ", "Sesso:  "},
    {"txtIndirizzoRes", "Indirizzo:  ", "Indirizzo:  ", "Indirizzo:  "},
    {"txtComuneRes", "Città:  ", "Città:  ", "Città:  "},
    {"txtProvRes", "Prov.  ", "Prov.  ", "Prov.  "},
    {"txtCapRes", "CAP:  ", "CAP:  ", "CAP:  "},
    {"txtCodFisc", "Codice Fiscale:  ", "Codice Fiscale:  ", "Codice Fiscale:  "},
    {"txtRecapito", "Tel.  ", "Tel.  ", "Tel.  "},
    {"txtDataNasc", "Data nasc.  ", "Data nasc.  ", "Data nasc.  "},
    {"txtComuneNasc", "Luogo nasc.  ", "Luogo nasc.  ", "Luogo nasc.  "},
    {"txtProvNasc", "Prov.  ", "Prov.  ", "Prov.  "},
    {"txtTipoPat", "Tipo patente:  ", "Tipo patente:  ", nullptr},
    {"txtNumPat", "N.  ", "N.  ", nullptr},
    {"txtEnteRil", "Ente ril.  ", "Ente ril.  ", nullptr},
    {"txtDataRil", "Data ril.  ", "Data ril.  ", nullptr},
    {"txtDataSca", "Data scad.  ", "Data scad.  ", nullptr},
    {"txtConducente", "Conducente supplementare:  ", "Conducente supplementare:  ", "Conducente:  "},
    {"txtVeicolo", "Tipo:  ", "Tipo:  ", "Tipo:  "},
    {"txtMarca", "Marca:  ", "Marca:  ", "Marca:  "},
    {"txtColore", "Colore:  ", "Colore:  ", "Colore:  "},
    {"txtAlimentazione", "Alimentazione:  ", "Alimentazione:  ", "Alimentazione:  "},
    {"txtTarga", "Targa:  ", "Targa:  ", "Targa:  "},
    {"txtPosti", "Posti:  ", "Posti:  ", "Posti:  "},
    {"txtImpianti", "Accessori:  ", nullptr, "Accessori:  "},
    {"txtConducenteSup", nullptr, nullptr, "Conducente supplementare:  "},
    {"txtTariffa", "Tipo tariffa:  ", nullptr, "Tipo tariffa:  "},
    {"txtConteggio", "Criterio conteggio:  ", nullptr, "Criterio conteggio:  "},
    {"txtEccedenza", "Calcolo eccedenza:  ", nullptr, "Calcolo eccedenza:  "},
    {"txtImporto", "Imp. unitario:  € ", nullptr, "Imp. unitario:  € "},
    {"txtTotale", "Imp. totale:  € ", nullptr, "Imp. totale:  € "},
    {"txtAddebito", nullptr, nullptr, "Addebito giorn.  € "},
    {"txtDataInizio", "Data inizio:  ", "Data inizio:  ", "Data inizio:  "},
    {"txtOraInizio", "Ora inizio:  ", "Ora inizio:  ", "Ora inizio:  "},
    {"txtSedeRit", "Sede ritiro:  ", "Sede ritiro:  ", "Sede partenza:  "},
    {"txtDataFine", "Data fine:  ", "Data fine:  ", "Data fine:  "},
    {"txtOraFine", "Ora fine:  ", "Ora fine:  ", "Ora fine:  "},
    {"txtSedeRic", "Sede riconsegna:  ", "Sede riconsegna:  ", "Sede rientro:  "},
    {"txtTotGiorni", "Tot. giorni:  ", "Tot. giorni:  ", "Tot. giorni:  "},
    {"txtKmPrevisti", nullptr, nullptr, "Km percorrenza:  "},
    {"txtLivello", "Livello carburante:  ", "Livello carburante:  ", nullptr},
    {"txtKmParte", "Km partenza:  ", "", "Km partenza:  "},
    {"txtKmRientro", nullptr, "", "Km rientro:  "},
    {"txtDifetti", nullptr, "", nullptr},
    {"txtCauzione", "Cauzione:  € ", nullptr, "Cauzione:  € "},
    {"txtForo", "", nullptr, ""},
    {"txtPrivacy", "", nullptr, ""},
    {"txtAssicurazioni", "", nullptr, ""},
    {"txtNote", "", nullptr, ""},
};

const char *PrefissoDi(const Prefisso &p, ModelloContratto m)
{
    switch (m) {
    case ModelloContratto::FronteNSC: return p.fronteNSC;
    case ModelloContratto::VerificaNSC: return p.verifica;
    case ModelloContratto::FronteNCC: return p.fronteNCC;
    }
    // Reached just by a value outside the enumeration; the caller then treats the entry as absent
    // from the template.
    return nullptr;
}

// ---- the fixed texts --------------------------------------------------------

QString ClausolaPrivacy(bool codiceStrada)
{
    // The resource text carries a numbered place marker, which arg() replaces with one of the two
    // wordings. The one naming the Codice della Strada goes to the contract without driver, as
    // Fronte passes !conConducente.
    return TestoRisorsa(QStringLiteral(":/contracts/testi/ClausolaPrivacy.txt"))
        .arg(codiceStrada ? QStringLiteral("del Codice della Strada o di altre normative") : QStringLiteral("di normative"));
}


// ---- building ---------------------------------------------------------------

class Pagina {
public:
    // Pagina borrows the band and holds no other state, so it can be dropped once the template is
    // built. Its coordinates are millimetres from the top left corner of the band.
    explicit Pagina(TfrxBand *band) : m_band(band) {}

    // A value of the card (a named object) too long for its box is printed
    // smaller, so that the page keeps its fixed layout.
    TfrxObject *Testo(const QString &nome, double x, double y, double w, double h, double punti,
                      const QString &testo = {}, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
    {
        TfrxObject *o = TestoMm(m_band, nome, x, y, w, h, punti, testo, align);
        // Fixed texts have no name and keep the size they were laid out with; just the named
        // objects, whose length depends on the form, may shrink, down to kPuntiMinimi.
        if (!nome.isEmpty())
            o->minPoints = kPuntiMinimi;
        return o;
    }
    // A fixed clause, justified in its box.
    void Clausola(double x, double y, double w, double h, double punti, const QString &testo)
    {
        // The empty name means no minimum size is set, so the box given must hold the whole clause
        // at the size asked for.
        Testo(QString(), x, y, w, h, punti, testo, Qt::AlignJustify | Qt::AlignTop);
    }
    TfrxObject *Riquadro(double x, double y, double w, double h, const QColor &fill = QColor())
    {
        return m_band->AddFrame(QString(), RettangoloMm(x, y, w, h), fill);
    }
    void Linea(double x1, double y1, double x2, double y2)
    {
        // The two ends become a rectangle, with zero height for a level rule and zero width for an
        // upright one. Callers give the left or upper end first, which keeps both sizes from going
        // negative.
        m_band->AddLine(QString(), RettangoloMm(x1, y1, x2 - x1, y2 - y1), 0.75);
    }
    void Titolo(double x, double y, double w, const QString &testo, const QColor &colore)
    {
        // The text starts 0.8 below the top of the bar and is 4.2 high, which leaves another 0.8
        // below it: 0.8 + 4.2 + 0.8 = 5.8.
        Riquadro(x, y, w, 5.8, colore);
        Testo(QString(), x, y + 0.8, w, 4.2, 9, testo, Qt::AlignCenter);
    }
    void AggiungiSezione(const Sezione &s)
    {
        // Draws bar and box, then the cells with the rules between them. In kCosti the rows at 138
        // and 143.5 get a rule at (138 + 4 + 143.5) / 2 = 142.75, and the cells ending at 62 and
        // starting at 64 get a divider at x = 63, running from the box top at 137 down to 142.75.
        Titolo(1, s.yTitolo, kLarghezza, QString::fromUtf8(s.titolo), s.colore);
        Riquadro(1, s.yInizio, kLarghezza, s.yFine - s.yInizio);
        for (std::size_t r = 0; r < s.righe.size(); ++r) {
            const Riga &riga = s.righe[r];
            // Rules halfway between a row and the next one, and between cells.
            const double sopra = r == 0 ? s.yInizio : (s.righe[r - 1].y + 4 + riga.y) / 2;
            // Must use the same midpoint as sopra of the next row, so that the dividers of both
            // rows meet the level rule exactly. The last row runs to the bottom of the box.
            const double sotto = r + 1 == s.righe.size() ? s.yFine : (riga.y + 4 + s.righe[r + 1].y) / 2;
            // The last row gets no rule because the frame of the box already closes it.
            if (r + 1 < s.righe.size())
                Linea(1, sotto, 1 + kLarghezza, sotto);
            for (std::size_t c = 0; c < riga.valori.size(); ++c) {
                const Valore &v = riga.valori[c];
                Testo(QString::fromLatin1(v.nome), v.x, riga.y, v.w, 4, v.punti);
                // The first cell has the frame on its left, so dividers start from the second.
                if (c > 0) {
                    const Valore &prima = riga.valori[c - 1];
                    const double x = (prima.x + prima.w + v.x) / 2;
                    Linea(x, sopra, x, sotto);
                }
            }
        }
    }
    void Firme(double y)
    {
        Testo(QString(), 2, y, 78, 4.4, 9, QStringLiteral("FIRMA DEL LOCATORE"));
        Testo(QString(), 100, y, 78, 4.4, 9, QStringLiteral("FIRMA DEL CLIENTE"));
        // The signature rules lie 14 mm below the captions, which leaves room to sign. From y =
        // 248 on the check sheet they fall at 262, just above the closing sentence at 264.
        Linea(2, y + 14, 80, y + 14);
        Linea(100, y + 14, 178, y + 14);
    }
    void Calce(const QString &frase)
    {
        // The foot has fixed heights, and its bar ends at 275.8, within the 277 mm of the band;
        // whatever comes before must stop above 264.
        Testo(QString(), 1, 264, kLarghezza, 4, 6, frase);
        Riquadro(1, 270, kLarghezza, 5.8, kOro);
        // This wording just holds the place until CompilaModelloContratto replaces it with the
        // time of printing.
        Testo(QStringLiteral("txtCalce"), 2, 270.8, 186, 4.2, 8, QStringLiteral("Data e ora stampa"), Qt::AlignCenter);
    }
    void Immagine(const QString &nome, double x, double y, double w, double h, const QImage &img = {})
    {
        // An image left out gives a picture object to be filled later, as happens with imgLogo;
        // the vehicle drawing is passed in at once.
        m_band->AddPicture(nome, RettangoloMm(x, y, w, h), img);
    }
    // The logo and the box of number, date and place of signing.
    void Intestazione(double yNumero)
    {
        // The three lines lie at 2.5, 8 and 13.5 mm from the top of the box, and the last ends at
        // 17.5 of its 20. With yNumero = 1 the box stops at 21 and leaves room for the payment box
        // at 27; with the 13 of the check sheet it reaches 33, which works because that page has
        // no payment box.
        Immagine(QStringLiteral("imgLogo"), 1, 1, 79, 39);
        Riquadro(83, yNumero, 106, 20, kAzzurro);
        const char *nomi[] = {"txtNumContratto", "txtData", "txtLuogo"};
        for (int i = 0; i < 3; ++i)
            Testo(QString::fromLatin1(nomi[i]), 86, yNumero + 2.5 + 5.5 * i, 101, 4, 9);
    }
    void Pagamento()
    {
        Riquadro(83, 27, 106, 13, kLavanda);
        Testo(QString(), 86, 29.5, 101, 4, 8, QStringLiteral("Modalità di pagamento:"));
        Testo(QStringLiteral("txtPagamento"), 91, 34, 96, 4, 9);
    }
    void PrivacyForo()
    {
        Titolo(1, 203, 90, QStringLiteral("TITOLARE PRIVACY"), kOro);
        Titolo(99, 203, 90, QStringLiteral("FORO DI COMPETENZA"), kOro);
        Riquadro(1, 209, 90, 6);
        Riquadro(99, 209, 90, 6);
        Testo(QStringLiteral("txtPrivacy"), 2, 210, 88, 4, 8, QString(), Qt::AlignCenter);
        Testo(QStringLiteral("txtForo"), 100, 210, 88, 4, 8, QString(), Qt::AlignCenter);
    }

private:
    TfrxBand *m_band;
};

void Fronte(Pagina &p, const std::vector<Sezione> &sezioni, bool conConducente)
{
    // Everything has absolute coordinates, so the blocks depend on free space, not on one another.
    // Both section tables leave the stretch from 168 to 250 empty, and the fixed blocks here use
    // it: personal data from 170 to 200, privacy and court from 203 to 215, signatures from 227 to
    // 241. The flag sets the wording of clause and foot and has to agree with the sections passed.
    p.Intestazione(1);
    p.Pagamento();
    for (const Sezione &s : sezioni)
        p.AggiungiSezione(s);
    p.Titolo(1, 170, kLarghezza, QStringLiteral("TRATTAMENTO DEI DATI PERSONALI"), kLavanda);
    p.Riquadro(1, 176, kLarghezza, 24);
    p.Clausola(2, 177, 186, 22, 6, ClausolaPrivacy(!conConducente));
    p.PrivacyForo();
    p.Firme(227);
    p.Calce(QStringLiteral("Il presente contratto di trivanta ")
            + (conConducente ? QStringLiteral("con") : QStringLiteral("senza"))
            + QStringLiteral(" conducente è composto da due pagine. Le condizioni contrattuali riportate sul retro "
                             "costituiscono parte integrante del documento."));
}

void Verifica(Pagina &p)
{
    // This heading occupies the place where the number box sits on the front pages, so
    // Intestazione is moved down to 13.
    p.Riquadro(83, 1, 106, 9, kLavanda);
    p.Testo(QString(), 86, 3.2, 101, 4.6, 10, QStringLiteral("SCHEDA DI VERIFICA STATO VEICOLO"));
    p.Intestazione(13);
    for (const Sezione &s : SezioniVerifica())
        p.AggiungiSezione(s);
    // Fills the gap that SezioniVerifica leaves between 122.5 and 202 with the instructions, the
    // legend and the drawing.
    p.Riquadro(1, 124, kLarghezza, 76);
    p.Clausola(2, 124.7, 186, 5, 6,
               QStringLiteral("Indicare a penna eventuali danni e anomalie visibili all'esterno e all'interno del "
                              "veicolo. Apporre la lettera corrispondente al danno sulla parte danneggiata nei "
                              "grafici sottostanti:"));
    const char *legenda[] = {"A = Ammaccato", "B = Bruciato", "D = Distaccato", "F = Forato",   "G = Graffiato",
                             "I = Imbrattato", "M = Mancante", "S = Spaccato",  "T = Tagliato", "U = Usurato"};
    // The bound is the number of legend entries and must change with them. The last one starts at
    // 144 + 4 * 9 = 180, well inside the box that ends at 200, and the column stops at x = 34,
    // just before the picture at 35.
    for (int i = 0; i < 10; ++i)
        p.Testo(QString(), 4, 144 + 4 * i, 30, 3.6, 7, QString::fromUtf8(legenda[i]));
    // 1520 by 690 pixels over 152 by 69 mm gives 10 pixels per millimetre both ways, so wheels
    // drawn as circles print as circles.
    p.Immagine(QStringLiteral("Picture1"), 35, 130.4, 152, 69, DisegnoVeicolo(1520, 690));
    p.Titolo(1, 216, 30, QStringLiteral("KM PARTENZA:"), kOro);
    p.Riquadro(31, 216, 32, 6);
    // Both mileage values are placed by hand, outside the section tables, but are named like the
    // others so that the filling finds them.
    p.Testo(QStringLiteral("txtKmParte"), 32, 217, 30, 4, 8, QString(), Qt::AlignCenter);
    p.Titolo(127, 216, 30, QStringLiteral("KM RIENTRO:"), kOro);
    p.Riquadro(157, 216, 32, 6);
    p.Testo(QStringLiteral("txtKmRientro"), 158, 217, 30, 4, 8, QString(), Qt::AlignCenter);
    p.Titolo(1, 224, kLarghezza, QStringLiteral("RESPONSABILITA' DEL CLIENTE"), kLavanda);
    p.Riquadro(1, 230, kLarghezza, 15);
    p.Clausola(2, 231, 186, 13, 6, TestoRisorsa(QStringLiteral(":/contracts/testi/ClausolaResponsabilita.txt")));
    p.Firme(248);
    p.Calce(QStringLiteral("Il Locatore si riserva di effettuare, entro quindici giorni lavorativi dalla riconsegna "
                           "del veicolo, l'addebito al Cliente di eventuali ulteriori danni non rilevati alla "
                           "restituzione del mezzo."));
}

} // namespace

// All measures are fractions of width and height, apart from the small corner radii, so the
// drawing scales with the size asked for. Both must be positive, since an image of no size can't
// be painted on.
QImage DisegnoVeicolo(int width, int height)
{
    // Opaque: a format the painter draws on directly, without converting.
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke follows the width: 1520 / 400 = 3.8 pixels, or 0.38 mm at the size used by the
    // check sheet.
    p.setPen(QPen(Qt::black, width / 400.0));
    p.setBrush(Qt::NoBrush);
    // Four views side by side: side, front, top, rear; each in a cell of the grid.
    const double cw = width / 4.0, ch = height;
    // Draws a tyre and a rim of half its radius. Callers take the radius from the cell height
    // alone and pass it for both axes, so the shape stays round whatever the ratio of width to
    // height.
    auto ruota = [&](double cx, double cy, double r) {
        p.drawEllipse(QPointF(cx, cy), r, r);
        p.drawEllipse(QPointF(cx, cy), r * 0.5, r * 0.5);
    };
    // Side.
    {
        // A margin of 6% on each side keeps the view within the first cell; base is the lower edge
        // of the body, and the wheels are centred on it.
        const double x = cw * 0.06, w = cw * 0.88, base = ch * 0.62;
        QPainterPath s;
        s.moveTo(x, base);
        s.lineTo(x, base - ch * 0.12);
        s.lineTo(x + w * 0.2, base - ch * 0.16);
        s.lineTo(x + w * 0.35, base - ch * 0.3);
        s.lineTo(x + w * 0.72, base - ch * 0.3);
        s.lineTo(x + w * 0.85, base - ch * 0.16);
        s.lineTo(x + w, base - ch * 0.13);
        s.lineTo(x + w, base);
        s.closeSubpath();
        p.drawPath(s);
        p.drawLine(QPointF(x + w * 0.53, base - ch * 0.3), QPointF(x + w * 0.53, base));
        ruota(x + w * 0.22, base, ch * 0.07);
        ruota(x + w * 0.8, base, ch * 0.07);
    }
    // Front and rear: the outline, the windscreen, lights and wheels.
    auto faccia = [&](double ox, bool fronte) {
        // ox is the left edge of the cell, which lets the same code draw the second cell for the
        // front and the fourth for the rear. The body starts at top + 0.14 of the height, below
        // the windscreen.
        const double x = ox + cw * 0.14, w = cw * 0.72, top = ch * 0.3, base = ch * 0.7;
        p.drawRoundedRect(QRectF(x, top + ch * 0.14, w, base - top - ch * 0.14), 6, 6);
        // The path is left open at the bottom because both its ends rest on the upper edge of the
        // body, which closes the shape.
        QPainterPath v;
        v.moveTo(x + w * 0.1, top + ch * 0.14);
        v.lineTo(x + w * 0.2, top);
        v.lineTo(x + w * 0.8, top);
        v.lineTo(x + w * 0.9, top + ch * 0.14);
        p.drawPath(v);
        p.drawRect(QRectF(x + w * 0.05, top + ch * 0.2, w * 0.18, ch * 0.05));
        p.drawRect(QRectF(x + w * 0.77, top + ch * 0.2, w * 0.18, ch * 0.05));
        // This one rectangle tells the two views apart: wider and higher up on the front, narrower
        // and lower on the rear.
        if (fronte)
            p.drawRect(QRectF(x + w * 0.3, top + ch * 0.2, w * 0.4, ch * 0.08));
        else
            p.drawRect(QRectF(x + w * 0.35, top + ch * 0.3, w * 0.3, ch * 0.05));
        p.drawRect(QRectF(x + w * 0.05, base, w * 0.15, ch * 0.06));
        p.drawRect(QRectF(x + w * 0.8, base, w * 0.15, ch * 0.06));
    };
    faccia(cw, true);
    // Top: the body seen from above with its windows.
    {
        // The body takes the middle half of the third cell: from 2.25 to 2.75 cell widths.
        const double x = cw * 2 + cw * 0.25, w = cw * 0.5, top = ch * 0.08, h = ch * 0.84;
        p.drawRoundedRect(QRectF(x, top, w, h), w * 0.25, w * 0.25);
        p.drawRoundedRect(QRectF(x + w * 0.12, top + h * 0.3, w * 0.76, h * 0.4), 4, 4);
        p.drawLine(QPointF(x + w * 0.12, top + h * 0.22), QPointF(x + w * 0.88, top + h * 0.22));
        p.drawLine(QPointF(x + w * 0.12, top + h * 0.8), QPointF(x + w * 0.88, top + h * 0.8));
    }
    faccia(cw * 3, false);
    return img;
}

std::unique_ptr<TfrxReport> CreaModelloContratto(ModelloContratto modello)
{
    auto rep = std::make_unique<TfrxReport>();
    rep->SetOrientation(QPageLayout::Portrait);
    rep->SetMargins(10, 10, 10, 10);
    // The height is what two margins of 10 leave of the 297 mm of an A4 sheet. RettangoloMm serves
    // here to turn it into the units of the report.
    TfrxBand *band = rep->AddBand(TfrxBand::Type::ReportTitle, QStringLiteral("Page1"), RettangoloMm(0, 0, 0, 277).height());
    Pagina p(band);
    // Each case must pair its sections with the right flag, as nothing in Fronte checks them
    // against each other. The values stay blank until the filling.
    switch (modello) {
    case ModelloContratto::FronteNSC:
        rep->name = QStringLiteral("Contratto NSC");
        Fronte(p, SezioniFronteNSC(), false);
        break;
    case ModelloContratto::FronteNCC:
        rep->name = QStringLiteral("Contratto NCC");
        Fronte(p, SezioniFronteNCC(), true);
        break;
    case ModelloContratto::VerificaNSC:
        rep->name = QStringLiteral("Verifica Stato Veicolo");
        Verifica(p);
        break;
    }
    return rep;
}

void CompilaModelloContratto(TfrxReport &rep, ModelloContratto modello, QWidget *form, const QImage &logo)
{
    // Set again at each filling, so that a report used more than once starts from portrait
    // whatever was done to it in between. The texts below are replaced, not appended, so filling
    // twice does no harm.
    rep.SetOrientation(QPageLayout::Portrait);
    // All three templates have this object, because Fronte and Verifica both call Intestazione.
    rep.FindObject(QStringLiteral("imgLogo"))->picture = logo;
    for (const Prefisso &p : kPrefissi) {
        const char *prefisso = PrefissoDi(p, modello);
        // The template has no object for this value, so there is nothing to look up or write.
        if (!prefisso)
            continue;
        const QString nome = QString::fromLatin1(p.nome);
        // One name finds both the object on the page and the control on the form: a txtTotGiorni
        // showing 5 prints as "Tot. giorni:  5". With an empty control the prefix is printed
        // alone, ready to be completed by hand.
        rep.FindObject(nome)->text = QString::fromUtf8(prefisso) + TestoControllo(form, nome);
    }
    // The clock is read once for both date and time, so a filling across midnight can't join the
    // old date to the new hour.
    const QDateTime adesso = QDateTime::currentDateTime();
    rep.FindObject(QStringLiteral("txtCalce"))->text = QStringLiteral("Stampa eseguita in data ")
                                                       + DataInTesto(adesso.date()) + QStringLiteral(" alle ore ")
                                                       + OraInTesto(adesso.time());
}
