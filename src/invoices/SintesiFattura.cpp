/*
 * Lays out a two-page invoice summary as named memos at fixed coordinates, then fills it by
 * looking those names up. CreaSintesiFattura builds the report through pagina1 and pagina2, and
 * CompilaSintesiFattura writes an invoice into it. Both go through kRighe and kColonne, so a
 * memo's name is the link between its place and its data. The report must be created before it is
 * filled, and can be filled again because each fill overwrites the earlier texts.
 */
#include "invoices/SintesiFattura.h"
#include "common/storage/Record.h"
#include "common/text/Testo.h"

#include <QHash>
#include <QPainter>

namespace {

#define C(nome) CAMPO_FATTURA(nome)

const QColor kLavanda(0xE6, 0xE6, 0xFA);
const QColor kBeige(0xF5, 0xF5, 0xDC);
// Inner gaps of a memo's text, left and right, top and bottom.
constexpr double kMargineX = 2, kMargineY = 1;
// The logo box of page 1.
const QRectF kBoxLogo(3.779528, 3.77952, 298.58287, 147.40167);
// Page height inside the margins (277 mm).
constexpr double kAltezzaPagina = 277 * 96 / 25.4;

QFont arial(double punti)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punti);
    return f;
}

// A text inside its box, with the box's inner gaps.
TfrxObject *memo(TfrxBand *b, const QString &nome, double l, double t, double w, double h, const QString &testo = {},
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, double punti = 9)
{
    // The gaps come off both sides: a box 257.00804 wide and 15.11811 high leaves 253.00804 by
    // 13.11811 for the text.
    TfrxObject *o = b->AddText(nome, QRectF(l + kMargineX, t + kMargineY, w - 2 * kMargineX, h - 2 * kMargineY),
                               testo, arial(punti));
    o->align = align;
    return o;
}

// A rectangle with a black outline, filled unless the colour is invalid.
TfrxObject *forma(TfrxBand *b, const QString &nome, double l, double t, double w, double h, const QColor &fill = {})
{
    return b->AddFrame(nome, QRectF(l, t, w, h), fill);
}

// The note on the copy's worth, with the page count.
const QString kNotaPagine = QStringLiteral("Il presente documento è costituito da %2 pagine, non ha valore fiscale e "
                                           "ha lo scopo di fornire una sintesi dei dati riportati");
const QString kPagina = QStringLiteral("Pagina %1 di %2");

// A text that gives its page and the page count of the printout as printed;
// its design text reads as page pagina of two.
void NumeraPagine(TfrxObject *o, const QString &formato, int pagina)
{
    // pageFormat keeps the markers for printing, while text gets sample numbers: kPagina for page
    // 2 reads "Pagina 2 di 2". The markers are replaced by name because kNotaPagine has no %1;
    // arg() fills the lowest marker present and would put the page number where the page count
    // belongs.
    o->pageFormat = formato;
    o->text = QString(formato).replace(QStringLiteral("%1"), QString::number(pagina)).replace(QStringLiteral("%2"), QStringLiteral("2"));
}

// One label memo and one value memo at the same height; rows in a block are 22.67718 apart. A row
// without a campo needs an entry in composti, in CompilaSintesiFattura, under the same valore
// name, or it would be filled from an empty CampoFattura.
struct Riga {
    const char *etichetta, *testoEtichetta, *valore;
    double top;
    CampoFattura campo = {}; // none for a memo that joins parts
};

// The label and value rows of page 1: issuer, customer, other data.
const Riga kRighe[] = {
    {"Memo2", "Denominazione Ditta:", "txtDenominazioneDitta", 204.094637, C(DenominazioneDitta)},
    {"Memo4", "Cognome e nome:", "txtCognomeDitta", 226.771817},
    {"Memo6", "Partita IVA:", "txtIdCodiceDitta", 249.448997, C(IdCodiceDitta)},
    {"Memo8", "Codice fiscale:", "txtCodFiscDitta", 272.126177, C(CodFiscDitta)},
    {"Memo10", "Regime Fiscale:", "txtRegimeFiscaleDitta", 294.803357, C(RegimeFiscaleDitta)},
    {"Memo12", "Indirizzo sede e n. civico:", "txtIndirizzoDitta", 317.480537, C(IndirizzoDitta)},
    {"Memo14", "Comune sede:", "txtComuneDitta", 340.157717},
    {"Memo16", "Provincia sede:", "txtProvDitta", 362.834897, C(ProvDitta)},
    {"Memo18", "Telefono:", "txtTelefonoDitta", 385.512077, C(TelefonoDitta)},
    {"Memo20", "Indirizzo email:", "txtEmailDitta", 408.189257, C(EmailDitta)},
    {"Memo22", "Ufficio REA:", "txtUfficioDitta", 430.866437, C(UfficioDitta)},
    {"Memo24", "Numero REA:", "txtNumeroREADitta", 453.543617, C(NumeroREADitta)},
    {"Memo26", "Stato liquidazione:", "txtStatoLiquidazioneDitta", 476.220797, C(StatoLiquidazioneDitta)},
    {"Memo5", "Denominazione Ditta:", "txtDenominazioneCliente", 544.252337, C(DenominazioneCliente)},
    {"Memo9", "Cognome e nome:", "txtCognomeCliente", 566.929517},
    {"Memo13", "Partita IVA / ID fiscale estero:", "txtIdCodiceCliente", 589.606697, C(IdCodiceCliente)},
    {"Memo17", "Codice fiscale:", "txtCodFiscCliente", 612.283877, C(CodFiscCliente)},
    {"Memo21", "Paese di rilascio:", "txtPaeseCliente", 634.961057, C(PaeseCliente)},
    {"Memo25", "Codice Destinatario:", "txtCodiceDest", 657.638237, C(CodiceDest)},
    {"Memo28", "Indirizzo PEC Destinatario:", "txtPecDest", 680.315417, C(PecDest)},
    {"Memo30", "Indirizzo sede e n. civico:", "txtIndirizzoCliente", 702.992597, C(IndirizzoCliente)},
    {"Memo32", "Comune sede:", "txtComuneCliente", 725.669777},
    {"Memo34", "Nazione sede:", "txtNazioneCliente", 748.346957, C(NazioneCliente)},
    {"Memo23", "Causale fattura:", "txtCausale", 816.378497, C(Causale)},
    {"Memo29", "Beneficiario pagamento:", "txtBeneficiario", 839.055677, C(Beneficiario)},
    {"Memo44", "Dati pagamento:", "txtPagamento", 861.732857},
    {"Memo46", "Codice IBAN:", "txtIBAN", 884.410037},
    {"Memo48", "Documento di trasporto:", "txtDDT", 907.087217},
    {"Memo50", "Annotazioni personali:", "txtAnnotazioni", 929.764397, C(Annotazioni)},
};

// One column over all fifty lines: prefisso with the line number names the memo, and campo with
// the same number finds its value. pagina2 and CompilaSintesiFattura both rely on this pairing.
struct ColonnaSintesi {
    const char *prefisso;
    CampoFattura campo;
    double left, width;
    Qt::Alignment align;
    double punti;
    // Right-aligned amounts end in a blank.
    bool blank;
};

// The seven columns of the lines, in the order they are filled.
const ColonnaSintesi kColonne[] = {
    {"txtQuant", C(Quant), 7.55906, 60.472441, Qt::AlignHCenter, 9, false},
    {"txtDescBene", C(DescBene), 75.5906, 204.094488, Qt::AlignLeft, 8, false},
    {"txtPrezzoUni", C(PrezzoUni), 287.24428, 90.708661, Qt::AlignRight, 9, true},
    {"txtPercSconto", C(PercSconto), 385.51206, 60.472441, Qt::AlignHCenter, 9, false},
    {"txtImponibile", C(Imponibile), 453.5436, 90.708661, Qt::AlignRight, 9, true},
    {"txtPercIva", C(PercIva), 551.81138, 60.472441, Qt::AlignHCenter, 9, false},
    {"txtPrezzoTot", C(PrezzoTot), 619.086614, 90.708661, Qt::AlignRight, 9, true},
};

// Shapes are added before the memos that lie on them, since a filled shape added later would cover
// the text.
void pagina1(TfrxBand *p)
{
    p->AddPicture(QStringLiteral("imgLogo"), kBoxLogo);

    // Document data beside the logo.
    forma(p, QStringLiteral("shpSfondo01"), 313.70099, 3.77953, 400.629921, 25.70079, kLavanda);
    memo(p, QStringLiteral("txtTipoDocumento"), 317.48052, 9.448819, 392.315005, 15.874016, {},
         Qt::AlignHCenter | Qt::AlignTop);
    struct Dato {
        const char *forma, *titolo, *testo, *valore;
        double top, topTesto, altezza;
    };
    // topTesto centres a text 15.11811 high in its box: for the first, (34.01575 - 15.11811) / 2 =
    // 9.44882, and 37.7953 + 9.44882 gives 47.24412. Changing top or altezza means working it out
    // again.
    const Dato dati[] = {
        {"shpSfondo02", "titNumero", "Numero documento:", "txtNumero", 37.7953, 47.244094, 34.01575},
        {"shpSfondo03", "titData", "Data emissione:", "txtData", 79.37013, 86.929168, 30.23622},
        {"shpSfondo04", "titDivisa", "Valuta importi:", "txtDivisa", 117.16543, 124.724409, 30.23622},
    };
    for (const Dato &d : dati) {
        forma(p, QString::fromLatin1(d.forma), 313.70099, d.top, 400.63018, d.altezza, kBeige);
        memo(p, QString::fromLatin1(d.titolo), 317.48052, d.topTesto, 132.28355, 15.11811, QString::fromUtf8(d.testo));
        memo(p, QString::fromLatin1(d.valore), 453.5436, d.topTesto, 257.00804, 15.11811);
    }

    // Section bands with their titles.
    struct Sezione {
        const char *forma, *titolo, *testo;
        double top;
    };
    const Sezione sezioni[] = {{"Shape1", "Memo1", "DITTA EMITTENTE", 166.29932},
                               {"Shape2", "Memo3", "CLIENTE", 506.45702},
                               {"Shape13", "Memo19", "ALTRI DATI", 774.80365}};
    for (const Sezione &s : sezioni) {
        forma(p, QString::fromLatin1(s.forma), 3.779528, s.top, 710.551381, 25.70079, kLavanda);
        // fromLatin1 is enough for these plain ASCII titles; one with an accent would need
        // fromUtf8, as the row labels below use.
        memo(p, QString::fromLatin1(s.titolo), 7.55906, s.top + 4.535326, 702.236465, 15.874016,
             QString::fromLatin1(s.testo), Qt::AlignHCenter | Qt::AlignTop);
    }
    for (const Riga &r : kRighe) {
        memo(p, QString::fromLatin1(r.etichetta), 7.55906, r.top, 188.9765, 15.11811, QString::fromUtf8(r.testoEtichetta));
        memo(p, QString::fromLatin1(r.valore), 207.874155, r.top, 506.45702, 15.11811);
    }

    // The note on the copy's worth, and the page number.
    forma(p, QStringLiteral("Shape3"), 3.779532, 960.00062, 710.551381, 55.93703);
    NumeraPagine(memo(p, QStringLiteral("Memo11"), 14.36221, 971.338663, 695.43352, 15.11811), kNotaPagine, 1);
    memo(p, QStringLiteral("Memo15"), 14.36221, 990.236301, 695.43352, 15.11811,
         QStringLiteral("nella fattura elettronica da trasmettere all'Agenzia delle Entrate in formato XML tramite il "
                        "Sistema di Interscambio."));
    // The lowest object of the page: it ends at about 1039.37, within the band height of about
    // 1046.93.
    NumeraPagine(memo(p, QStringLiteral("txtPagina01"), 278.173228, 1024.251968, 161.76343, 15.11811, {},
                      Qt::AlignHCenter | Qt::AlignTop, 8),
                 kPagina, 1);
}

void pagina2(TfrxBand *p)
{
    // The frame first: the header band covers its top edge.
    forma(p, QStringLiteral("Shape5"), 3.779528, 26.45671, 710.551181, 957.732283);
    // This band reaches down to 29.48, about 3 units past the frame's top at 26.46, so the two
    // overlap and their order matters.
    forma(p, QStringLiteral("Shape6"), 3.779528, 3.779528, 710.551181, 25.70079, kLavanda);
    struct Intestazione {
        const char *nome, *testo;
        double left, width;
    };
    // The left edges follow those of kColonne, so moving a column means changing both tables and
    // the rules below.
    const Intestazione intestazioni[] = {
        {"Memo33", "Quant.", 7.55906, 60.472441},
        {"Memo43", "Descrizione bene o servizio", 75.5906, 204.094581},
        {"Memo42", "Prezzo unit.", 287.24428, 90.708681},
        {"Memo41", "% Sc.", 385.51206, 60.472441},
        {"Memo40", "Imponibile", 453.5436, 90.708681},
        {"Memo39", "% IVA", 551.81138, 60.472441},
        {"Memo38", "Prezzo tot.", 619.086595, 90.708681},
    };
    for (const Intestazione &i : intestazioni)
        memo(p, QString::fromLatin1(i.nome), i.left, 8.314961, i.width, 16.629921, QString::fromLatin1(i.testo),
             Qt::AlignCenter);
    // Six rules separate seven columns, each in the middle of a gap: the first column ends at
    // 68.03 and the second starts at 75.59, which puts the rule at 71.81. Width 0 makes the line
    // vertical, and it runs through the header as well.
    const double regole[] = {71.811024, 283.464567, 381.73253, 449.76407, 548.03185, 615.307087};
    for (int k = 0; k < 6; ++k)
        p->AddLine(QStringLiteral("Line%1").arg(k + 1), QRectF(regole[k], 4.535433, 0, 978.897638));
    // The lines take the frame's height; those that do not fit go on under
    // the same header on the next page.
    for (const ColonnaSintesi &c : kColonne)
        for (int n = 1; n <= 50; ++n)
            memo(p, NomeNumerato(c.prefisso, n), c.left, 37.7953 + (n - 1) * 18.89765, c.width, 16.629921,
                 {}, c.align | Qt::AlignVCenter, c.punti)
                ->row = n;
    p->rowsBottom = 26.45671 + 957.732283;

    // The totals row under the frame.
    struct Totale {
        const char *forma;
        QColor fill;
        double left, top, width;
        const char *nome;
        double memoLeft, memoWidth;
        Qt::Alignment align;
        const char *testo;
    };
    // Captions and amounts alternate. An empty QColor is invalid and leaves the box as an outline,
    // and the amounts stay empty until the report is filled. The row starts about 6 units below
    // rowsBottom, clear of the lines.
    const Totale totali[] = {
        {"Shape10", kLavanda, 3.77953, 990.23749, 109.605911, "Memo36", 9.070866, 98.267717, Qt::AlignLeft,
         "Tot. imponibile:"},
        {"Shape9", {}, 113.385898, 990.23686, 113.385827, "txtAllImponibile", 120.188976, 102.047244, Qt::AlignRight,
         ""},
        {"Shape12", kLavanda, 234.33086, 990.23749, 109.606299, "Memo37", 240.377953, 98.267717, Qt::AlignLeft,
         "Tot. imposta:"},
        {"Shape11", {}, 343.937228, 990.23686, 113.385827, "txtAllImposta", 349.984252, 102.047244, Qt::AlignRight, ""},
        {"Shape8", kLavanda, 464.125984, 990.23686, 136.062621, "Memo35", 470.173228, 124.724409, Qt::AlignLeft,
         "TOT. DOCUMENTO:"},
        {"Shape7", kBeige, 600.945268, 990.23623, 113.385441, "txtTotFattura", 606.23622, 102.047244, Qt::AlignRight,
         ""},
    };
    // On the last page of the lines only.
    for (const Totale &t : totali) {
        // Shape and memo both need the flag, otherwise an empty box or a loose text would show on
        // the earlier pages.
        forma(p, QString::fromLatin1(t.forma), t.left, t.top, t.width, 25.70079, t.fill)->lastPageOnly = true;
        memo(p, QString::fromLatin1(t.nome), t.memoLeft, 994.771663, t.memoWidth, 15.874016, QString::fromLatin1(t.testo),
             t.align | Qt::AlignVCenter)
            ->lastPageOnly = true;
    }
    // Left without lastPageOnly, unlike the totals, so that pages before the last are numbered
    // too.
    NumeraPagine(memo(p, QStringLiteral("txtPagina02"), 278.173228, 1024.251978, 161.76343, 15.11811, {},
                      Qt::AlignHCenter | Qt::AlignTop, 8),
                 kPagina, 2);
}

} // namespace

std::unique_ptr<TfrxReport> CreaSintesiFattura()
{
    auto rep = std::make_unique<TfrxReport>();
    rep->name = QStringLiteral("Sintesi fattura elettronica");
    rep->SetOrientation(QPageLayout::Portrait);
    // Ten millimetres at top and bottom leave 277 of A4's 297, the figure kAltezzaPagina is
    // computed from; change them together.
    rep->SetMargins(10, 10, 10, 10);
    // One page-high band a page; the lines of the second go on over more
    // pages when they do not fit.
    pagina1(rep->AddBand(TfrxBand::Type::MasterData, QStringLiteral("Page1"), kAltezzaPagina));
    pagina2(rep->AddBand(TfrxBand::Type::MasterData, QStringLiteral("Page2"), kAltezzaPagina));
    return rep;
}

QImage LogoSintesi(const QImage &logo)
{
    // Drawn at four times the box's size, for the printer's resolution.
    const QSize box = (kBoxLogo.size() * 4).toSize();
    // The size comes to 1194 by 590 pixels. A new QImage holds undefined pixels, so the white fill
    // is needed; it also shows behind a transparent logo and is the whole result when the logo is
    // null.
    QImage img(box, QImage::Format_RGB32);
    img.fill(Qt::white);
    if (!logo.isNull()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Small logos are enlarged as well. A square one becomes 590 by 590 and leaves 604 white
        // pixels on its right; one of 2388 by 590 becomes 1194 by 295, with the white below.
        p.drawImage(QRect(QPoint(0, 0), logo.size().scaled(box, Qt::KeepAspectRatio)), logo);
    }
    return img;
}

void CompilaSintesiFattura(TfrxReport &rep, const QImage &logo, const DatiFattura &fattura)
{
    auto t = [&](const CampoFattura &campo) { return Trim(fattura.testo(campo)); };
    // The result of FindObject is used unchecked, so the name must be one that pagina1 or pagina2
    // has added.
    auto imposta = [&](const char *nome, const QString &valore) { rep.FindObject(QString::fromLatin1(nome))->text = valore; };

    rep.SetOrientation(QPageLayout::Portrait);
    rep.FindObject(QStringLiteral("imgLogo"))->picture = LogoSintesi(logo);

    // Page 1: the memos that take their control's text as it is, and those
    // that join parts.
    imposta("txtTipoDocumento", t(C(TipoDocumento)));
    imposta("txtNumero", t(C(Numero)));
    imposta("txtData", t(C(Data)));
    imposta("txtDivisa", t(C(Divisa)));
    const QString cap = QStringLiteral("   CAP: ");
    const QString tre = QStringLiteral("   ");
    // The keys must equal the valore names in kRighe. Town, province and postcode join as "Roma
    // RM   CAP: 00100". The fixed words stay when a part is empty, so an invoice without a
    // transport document still prints "Numero:" and "Data:".
    const QHash<QString, QString> composti = {
        {QStringLiteral("txtCognomeDitta"), t(C(CognomeDitta)) + u' ' + t(C(NomeDitta))},
        {QStringLiteral("txtComuneDitta"), t(C(ComuneDitta)) + cap + t(C(CapDitta))},
        {QStringLiteral("txtCognomeCliente"), t(C(CognomeCliente)) + u' ' + t(C(NomeCliente))},
        {QStringLiteral("txtComuneCliente"),
         t(C(ComuneCliente)) + tre + t(C(ProvCliente)) + cap + t(C(CapCliente))},
        {QStringLiteral("txtPagamento"), t(C(CondizioniPagamento)) + tre + t(C(ModalitaPagamento))},
        {QStringLiteral("txtIBAN"), t(C(IBAN)) + QStringLiteral("  -   IMPORTO: ") + t(C(ImportoPagamento))},
        {QStringLiteral("txtDDT"),
         QStringLiteral("Numero: ") + t(C(NumeroDDT)) + QStringLiteral("   -   Data: ") + t(C(DataDDT))},
    };
    for (const Riga &r : kRighe) {
        const QString nome = QString::fromLatin1(r.valore);
        const auto composto = composti.constFind(nome);
        // An entry in composti takes precedence; the row's own campo is read only when there is
        // none.
        rep.FindObject(nome)->text = composto != composti.cend() ? *composto : t(r.campo);
    }

    // Page 2: column by column, line 01 to 50, then the totals.
    for (const ColonnaSintesi &c : kColonne)
        for (int n = 1; n <= 50; ++n) {
            const QString nome = NomeNumerato(c.prefisso, n);
            // The blank is added after t() has trimmed, or it would be lost again. On a line with
            // no value, an amount column therefore holds one blank and the others an empty text.
            rep.FindObject(nome)->text = t(c.campo.Elemento(n)) + (c.blank ? QStringLiteral(" ") : QString());
        }
    imposta("txtAllImponibile", t(C(AllImponibile)) + u' ');
    imposta("txtAllImposta", t(C(AllImposta)) + u' ');
    imposta("txtTotFattura", t(C(TotFattura)) + u' ');
}
