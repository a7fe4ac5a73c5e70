/*
 * Shows the privacy notice data in editable fields and prints them on a one-page A4 form. The
 * constructor builds the fields from a table and creates the report through CreaInformativa, which
 * leaves named objects empty for the values. btnStampaClick copies the fields into those objects,
 * prints and closes the dialog; what is typed goes to the sheet and to no record. The names in the
 * report and in the table of btnStampaClick must therefore agree.
 */
#include "contracts/Privacy.h"
#include "common/controls/Artwork.h"
#include "common/forms/Registro.h"
#include "common/text/Risorse.h"
#include "common/output/SchedaStampa.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"

#include <QPainter>

TfrmPrivacy *frmPrivacy = nullptr;

namespace {

// A text on a bar, as the title pictures of the dialog.
QPixmap Striscia(const QString &testo, int width, int height, const QColor &sfondo, const QColor &colore, int pixel)
{
    QPixmap pm(width, height);
    pm.fill(sfondo);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box(0, 0, width, height);
    // The font is chosen against the box and the text to be drawn, with the same alignment as
    // drawText below, so that what is measured is what is painted.
    p.setFont(FontCheEntra(FontPixel(QStringLiteral("Verdana"), pixel, true), box.size(), Qt::AlignCenter, testo));
    p.setPen(colore);
    p.drawText(box, Qt::AlignCenter, testo);
    return pm;
}

class Modulo {
public:
    // Borrows the band of the report, like Pagina for the contracts, but sets no minimum size on
    // its texts: boxes have to be wide enough for their values.
    explicit Modulo(TfrxBand *band) : m_band(band) {}
    TfrxObject *Testo(const QString &nome, double x, double y, double w, const QString &testo = {}, double punti = 9,
                      double h = 4.4, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
    {
        return TestoMm(m_band, nome, x, y, w, h, punti, testo, align);
    }
    void Valore(const char *nome, double x, double y, double w)
    {
        // The beige ground marks the places that btnStampaClick fills; the object is created with
        // no text.
        Testo(QString::fromLatin1(nome), x, y, w)->fill = QColor(0xF5, 0xF5, 0xDC);
    }
    void Linea(double y) { m_band->AddLine(QString(), RettangoloMm(10, y, 190, 0), 0.75); }

private:
    TfrxBand *m_band;
};

} // namespace

std::unique_ptr<TfrxReport> CreaInformativa()
{
    auto rep = std::make_unique<TfrxReport>();
    rep->name = QStringLiteral("Informativa Privacy");
    rep->SetOrientation(QPageLayout::Portrait);
    // With no margins the band covers the full 297 mm, so coordinates count from the edge of the
    // paper. The white border comes from the layout itself: x = 10 and a width of 190 end at 200
    // of 210.
    rep->SetMargins(0, 0, 0, 0);
    TfrxBand *band = rep->AddBand(TfrxBand::Type::ReportTitle, QStringLiteral("Page1"),
                                  RettangoloMm(0, 0, 0, 297).height());
    Modulo m(band);
    TfrxObject *titolo = m.Testo(QString(), 10, 10, 190, QStringLiteral("INFORMATIVA PER IL TRATTAMENTO DEI DATI PERSONALI"),
                                 14, 9, Qt::AlignCenter);
    titolo->font.setBold(true);
    titolo->fill = QColor(0xF5, 0xF5, 0xDC);
    titolo->frame = true;
    m.Testo(QString(), 10, 20.1, 190,
            QStringLiteral("CON NOTIFICAZIONE RIGUARDANTE L'UTILIZZO DI SISTEMI DI GEOLOCALIZZAZIONE (GPS)"), 8, 4.4,
            Qt::AlignCenter);
    m.Linea(24.8);
    m.Testo(QString(), 10, 27, 190,
            QStringLiteral("Ai sensi del Regolamento UE 2016/679 (GDPR), con la presente Informativa il Cliente:"));
    // From here the sentence alternates fixed words and value boxes, 1 mm apart. In this row the
    // value ends at 147, the label runs from 148 to 172 and the last value from 173 to 200, so
    // widening one piece means moving those after it. Rows are 5 mm apart for boxes of 4.4.
    m.Valore("txtCliente", 10, 32, 137);
    m.Testo(QString(), 148, 32, 24, QStringLiteral("data di nascita:"));
    m.Valore("txtDataNasc", 173, 32, 27);
    m.Testo(QString(), 10, 37, 26, QStringLiteral("luogo di nascita:"));
    m.Valore("txtLuogoNasc", 37, 37, 73);
    m.Testo(QString(), 111, 37, 10, QStringLiteral("prov."));
    m.Valore("txtProvNasc", 122, 37, 10);
    m.Testo(QString(), 133, 37, 23, QStringLiteral("codice fiscale:"));
    m.Valore("txtCodFisc", 157, 37, 43);
    m.Testo(QString(), 10, 42, 94, QStringLiteral("sottoscrittore del Contratto di trivanta senza conducente n."));
    m.Valore("txtNumContratto", 105, 42, 39);
    m.Testo(QString(), 145, 42, 27, QStringLiteral("stipulato in data:"));
    m.Valore("txtDataSti", 173, 42, 27);
    m.Testo(QString(), 10, 47, 25, QStringLiteral("con il Locatore:"));
    m.Valore("txtDitta", 36, 47, 164);
    m.Testo(QString(), 10, 52, 190,
            QStringLiteral("dichiara di essere stato informato che i dati da lui forniti formano oggetto di trattamento "
                           "nel rispetto di detto Regolamento."));
    m.Testo(QString(), 10, 57, 73, QStringLiteral("Il Titolare del Trattamento, ai sensi della Legge, è"));
    m.Valore("txtPrivacy", 84, 57, 116);
    // The paragraphs become one text object, with a blank line between them. It has to fit the 193
    // mm from 62 to 255, because the line of place and date follows at 255.8.
    const QStringList corpo = ParagrafiRisorsa(QStringLiteral(":/contracts/testi/Privacy.txt"));
    m.Testo(QStringLiteral("picPrivacy"), 9, 62, 191, corpo.join(QStringLiteral("\n\n")), 8.5, 193,
            Qt::AlignJustify | Qt::AlignVCenter);
    // Left empty here: it receives place and date of signing, not the date of the contract, which
    // goes to txtDataSti.
    TfrxObject *data = m.Testo(QStringLiteral("txtData"), 10, 255.8, 190, QString(), 10, 5);
    data->font.setBold(true);
    m.Linea(262.2);
    m.Testo(QString(), 10, 263, 190,
            QStringLiteral("In qualità di Cliente, dichiaro di aver ricevuto l'Informativa che precede e, alla luca "
                           "dell'Informativa ricevuta, esprimo il consenso:"),
            8);
    // The two numbered consents are indented by 3 mm and narrowed by as much, so they still end at
    // 200.
    m.Testo(QString(), 13, 268, 187,
            QStringLiteral("1) al trattamento dei miei dati personali, inclusi quelli comunemente considerati come "
                           "categorie particolari di dati;"),
            8);
    m.Testo(QString(), 13, 272, 187,
            QStringLiteral("2) alla comunicazione dei miei dati personali ad enti pubblici e società di natura privata "
                           "per le finalità indicate nell'Informativa."),
            8);
    TfrxObject *firma = m.Testo(QString(), 10, 281, 152,
                                QStringLiteral("FIRMA CLIENTE:  ") + QString(39, u'_'), 11, 7);
    firma->font.setBold(true);
    return rep;
}

TfrmPrivacy::TfrmPrivacy(QWidget *owner) : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Informativa sulla Privacy"));
    SetClientSize(647, 523);
    SetFixedBorder();
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    panContainer = Named<QWidget>(this, QStringLiteral("panContainer"));
    panContainer->setGeometry(14, 12, 618, 448);
    // Created before the other children of the panel, because Qt stacks later siblings on top:
    // made afterwards, it would cover labels and fields with its white ground.
    shpCorpo = Named<QWidget>(panContainer, QStringLiteral("shpCorpo"));
    shpCorpo->setAttribute(Qt::WA_StyledBackground);
    shpCorpo->setStyleSheet(QStringLiteral("#shpCorpo { background: white; border: 1px solid #B0C4DE; }"));
    shpCorpo->setGeometry(0, 0, 618, 448);
    icoTitolo = MakeLabel(panContainer, QStringLiteral("icoTitolo"), QString());
    icoTitolo->setPixmap(Striscia(QStringLiteral("INFORMATIVA PER IL TRATTAMENTO DEI DATI PERSONALI"), 570, 30,
                                  QColor(0x1F, 0x4E, 0x9A), Qt::yellow, 16));
    icoTitolo->setGeometry(24, 14, 570, 30);
    icoSottotitolo = MakeLabel(panContainer, QStringLiteral("icoSottotitolo"), QString());
    icoSottotitolo->setPixmap(Striscia(
        QStringLiteral("CON NOTIFICAZIONE RIGUARDANTE L'UTILIZZO DI SISTEMI DI GEOLOCALIZZAZIONE (GPS)"), 570, 20,
        Qt::white, QColor(0x1F, 0x4E, 0x9A), 11));
    icoSottotitolo->setGeometry(24, 48, 570, 20);
    icoContratto = MakeLabel(panContainer, QStringLiteral("icoContratto"), QString());
    icoContratto->setPixmap(GlifoPixmap(Glifo::Contratto, 44, QColor(0x46, 0x82, 0xB4)));
    icoContratto->setGeometry(34, 88, 44, 44);

    struct Campo {
        // A reference to the member pointer, so that the assignment in the loop sets txtCliente
        // and the others themselves. This works through a const Campo too, since const doesn't
        // extend to what a reference names.
        QLineEdit *&edit;
        const char *nome, *etichetta;
        int lunghezza, x, y, w;
        bool centrato;
    };
    // The order of the rows is also the order of the chain given to CatenaInvio, so moving a row
    // changes more than the look. Each row holds the member, its object name, the label, the
    // maximum length, the position and width, and whether the text is centred.
    const Campo campi[] = {
        {txtNumContratto, "txtNumContratto", "Contratto n.", 30, 88, 110, 150, true},
        {txtData, "txtData", "Data stipula:", 10, 254, 110, 130, true},
        {txtDitta, "txtDitta", "Locatore (Ditta trivanta):", 250, 34, 166, 550, false},
        {txtCliente, "txtCliente", "Cognome e nome Cliente:", 120, 34, 222, 350, false},
        {txtCodFisc, "txtCodFisc", "Codice fiscale:", 16, 400, 222, 184, false},
        {txtDataNasc, "txtDataNasc", "Data di nascita:", 30, 34, 278, 130, true},
        {txtComuneNasc, "txtComuneNasc", "Comune di nascita:", 50, 182, 278, 322, false},
        {txtProvNasc, "txtProvNasc", "Prov.", 2, 522, 278, 62, false},
        {txtPrivacy, "txtPrivacy", "Titolare privacy:", 120, 34, 334, 550, false},
        {txtLuogoFirma, "txtLuogoFirma", "Luogo:", 120, 34, 390, 179, false},
        {txtDataFirma, "txtDataFirma", "Data:", 10, 228, 390, 130, true},
    };
    std::vector<QWidget *> catena;
    for (const Campo &c : campi) {
        auto *l = new QLabel(QString::fromUtf8(c.etichetta), panContainer);
        l->setFont(FontPixel(QStringLiteral("Verdana"), 12));
        l->setStyleSheet(QStringLiteral("color: darkblue;"));
        // The label sits above its field with 2 pixels between: for a field at y = 110 it goes
        // from 92 to 108.
        l->setGeometry(c.x, c.y - 18, c.w, 16);
        c.edit = MakeEdit(panContainer, QString::fromLatin1(c.nome));
        c.edit->setFont(FontPixel(QStringLiteral("Verdana"), 12, true));
        c.edit->setMaxLength(c.lunghezza);
        c.edit->setGeometry(c.x, c.y, c.w, 22);
        if (c.centrato)
            c.edit->setAlignment(Qt::AlignCenter);
        // Alice blue with a sky-blue border; yellow while focused.
        c.edit->setStyleSheet(QStringLiteral("QLineEdit { background: #F0F8FF; border: 1px solid #87CEEB; } "
                                             "QLineEdit:focus { background: #FFFF00; }"));
        catena.push_back(c.edit);
    }
    // This call and the two below use the fields, so they have to come after the loop that creates
    // them.
    CatenaInvio(catena);
    MaiuscoleTrim(txtCodFisc);
    MaiuscoleTrim(txtProvNasc);

    btnChiudi = MakeButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    btnStampa = MakeButton(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    // Both buttons line up with the panel: the left one starts at 14 and the right one ends at 471
    // + 161 = 632, the same as 14 + 618.
    btnChiudi->setGeometry(14, 472, 161, 33);
    btnStampa->setGeometry(471, 472, 161, 33);
    // Built once with the dialog and reused at every printing, which is why the values are written
    // afresh each time.
    repScheda = CreaInformativa();

    Collega(btnStampa, &QPushButton::clicked, this, &TfrmPrivacy::btnStampaClick);
    Collega(btnChiudi, &QPushButton::clicked, this, &TfrmPrivacy::btnChiudiClick);
    EscPreme(this, btnChiudi);
}

// Focus starts on the print command instead of the first field, so data that are already right can
// be printed at once.
void TfrmPrivacy::FormShow() { btnStampa->setFocus(); }

void TfrmPrivacy::btnStampaClick()
{
    // Pairs each object of the report with its field. Two names differ: txtLuogoNasc takes the
    // field txtComuneNasc, and txtDataSti takes the field txtData. The object txtData isn't
    // listed, as it is composed from two fields further down.
    const std::pair<const char *, QLineEdit *> valori[] = {
        {"txtCliente", txtCliente},       {"txtDataNasc", txtDataNasc},         {"txtLuogoNasc", txtComuneNasc},
        {"txtProvNasc", txtProvNasc},     {"txtCodFisc", txtCodFisc},           {"txtNumContratto", txtNumContratto},
        {"txtDataSti", txtData},          {"txtDitta", txtDitta},               {"txtPrivacy", txtPrivacy},
    };
    // Gathers both ways of failing, a Failed outcome and an exception from filling or printing, so
    // that there is a single warning after the try block.
    bool fallita = false;
    try {
        repScheda->SetOrientation(QPageLayout::Portrait);
        for (const auto &[nome, edit] : valori)
            repScheda->FindObject(QString::fromLatin1(nome))->text = Trim(edit->text());
        // Place and date are joined with a comma and closed by a full stop, so Roma and a date
        // print as "Roma, <date>.". The separators are added whether or not the fields hold text.
        repScheda->FindObject(QStringLiteral("txtData"))->text =
            Trim(txtLuogoFirma->text()) + QStringLiteral(", ") + Trim(txtDataFirma->text()) + u'.';
        // Only Failed counts as an error; any other outcome, a cancelled print included, goes on
        // without a warning.
        fallita = repScheda->Print(this) == TfrxReport::PrintOutcome::Failed;
    } catch (const std::exception &) {
        fallita = true;
    }
    if (fallita)
        Avviso(QStringLiteral("Attenzione: la stampa non è andata a buon fine.\n\r\n\r"
                              "Si consiglia di controllare le impostazioni della stampante."),
               TMsgDlgType::mtWarning);
    // Runs after a failed print too, once the warning has been shown, unlike the contract print
    // dialog, which stays open in that case.
    Close();
}

void TfrmPrivacy::btnChiudiClick() { Close(); }
