// The VAT summary and the data check it runs.
#include "invoices/FattureXML.h"
#include "common/controls/Artwork.h"
#include "common/forms/Registro.h"
#include "common/forms/SchedaForm.h"
#include "common/text/Testo.h"
#include "invoices/ControlloFattura.h"
#include "invoices/SezioniFattura.h"
#include "platform/Collega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace fattura;

namespace {

// The edits of a rate's row and of a natura's row, numbered after their name
// (a natura's by its code).
const CampoSezione<TfrmFattureXML, std::array<QLineEdit *, 3>> kCampiAliquota[] = {
    CAMPO_SEZIONE(repIva, SoloLettura),
    CAMPO_SEZIONE(repImponibile, SoloLettura),
    CAMPO_SEZIONE(repImposta, SoloLettura),
    CAMPO_SEZIONE(RepRife, Normale, &Vietati),
};
// Base names are written out here because they differ from the member names. These edits share
// "repImponibile" and "RepRife" with the rate rows, and the suffix from SuffissoNatura tells them
// apart.
const CampoSezione<TfrmFattureXML, std::array<QLineEdit *, 21>> kCampiNatura[] = {
    {&TfrmFattureXML::repImponibileNatura, {"repImponibile", SoloLettura}},
    {&TfrmFattureXML::RepRifeNatura, {"RepRife", Normale, &Vietati}},
};

} // namespace

// Builds section 4: panRiepilogo on the left with a grid for the three rates and one for the
// naturas, and on the right the button, the hand icon and the totals. The fields stay blank here.
// RiepilogoIva fills them, and collegaSezioneRiepilogo connects the edits and combos afterwards.
QWidget *TfrmFattureXML::creaSezioneRiepilogo()
{
    auto *p = pannello(m_corpo, QStringLiteral("panSezione04"));
    auto *h = new QHBoxLayout(p);
    panRiepilogo = Named<QWidget>(p, QStringLiteral("panRiepilogo"));
    auto *v = new QVBoxLayout(panRiepilogo);
    v->setContentsMargins(0, 0, 0, 0);
    auto *aliquote = new QGridLayout;
    static const char *const intestazioni[] = {"% IVA:", "Imponibile:", "Imposta:", "Esegibilità IVA:",
                                              "Riferimento normativo:"};
    for (int c = 0; c < 5; ++c)
        aliquote->addWidget(didascalia(panRiepilogo, QString::fromUtf8(intestazioni[c])), 0, c);
    // Array index i starts at 0 while the names start at 01 and grid row 0 holds the headings: i =
    // 0 gives the suffix "01" and grid row 1.
    for (int i = 0; i < 3; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        for (const auto &c : kCampiAliquota)
            (this->*c.membro)[i] = CreaCampo(panRiepilogo, c.campo, n);
        repIva[i]->setAlignment(Qt::AlignCenter);
        repImponibile[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        repImposta[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        RepEsigibilita[i] = ComboModificabile(panRiepilogo, QStringLiteral("RepEsigibilita") + n,
                                              {QStringLiteral("D - Esigibilità differita"),
                                               QStringLiteral("I - Esigibilità immediata"),
                                               QStringLiteral("S - Scissione dei pagamenti")});
        RepEsigibilita[i]->setFont(carattere(11));
        // Tab takes the payability between the tax and the reference.
        QWidget::setTabOrder(repImposta[i], RepEsigibilita[i]);
        // Same column order as intestazioni, so that a field stands under its own heading.
        QWidget *riga[] = {repIva[i], repImponibile[i], repImposta[i], RepEsigibilita[i], RepRife[i]};
        for (int c = 0; c < 5; ++c)
            aliquote->addWidget(riga[c], i + 1, c);
    }
    aliquote->setColumnStretch(3, 2);
    aliquote->setColumnStretch(4, 4);
    v->addLayout(aliquote);
    v->addWidget(titolo(panRiepilogo, QStringLiteral("Imponibile e riferimento normativo per natura:")));
    auto *nature = new QGridLayout;
    nature->setVerticalSpacing(3);
    // The position of a code in this list is its index in both natura arrays, which have 21
    // places, so a longer list would write past their end. RiepilogoIva relies on the same order
    // when it puts summary row r into natura r - 3.
    const QStringList &codici = CodiciNatura();
    for (int k = 0; k < int(codici.size()); ++k) {
        const QString s = SuffissoNatura(codici[k]);
        for (const auto &c : kCampiNatura)
            (this->*c.membro)[k] = CreaCampo(panRiepilogo, c.campo, s);
        repImponibileNatura[k]->setMaximumWidth(120);
        repImponibileNatura[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The codes run down seven rows, then move to the next block of three grid columns (code,
        // amount, reference): k = 9 lands on row 2, column 3, and k = 20 on row 6, column 6.
        const int riga = k % 7, colonna = (k / 7) * 3;
        auto *codice = didascalia(panRiepilogo, codici[k]);
        codice->setFont(carattere(10, true));
        nature->addWidget(codice, riga, colonna);
        nature->addWidget(repImponibileNatura[k], riga, colonna + 1);
        nature->addWidget(RepRifeNatura[k], riga, colonna + 2);
    }
    // These are the reference columns of the three blocks, which take the spare width.
    for (int c : {2, 5, 8})
        nature->setColumnStretch(c, 1);
    v->addLayout(nature);
    v->addStretch();
    h->addWidget(panRiepilogo, 1);

    auto *destra = new QVBoxLayout;
    btnRiepilogo = MakeButton(p, QStringLiteral("btnRiepilogo"), QStringLiteral("CALCOLA  >>"));
    btnRiepilogo->setFont(carattere(12, true));
    Collega(btnRiepilogo, &QPushButton::clicked, this, &TfrmFattureXML::btnRiepilogoClick);
    icoControlloDati = Named<QLabel>(p, QStringLiteral("icoControlloDati"));
    icoControlloDati->setPixmap(GlifoPixmap(Glifo::Mano, 40, kRosso));
    icoControlloDati->setFixedSize(44, 44);
    auto *calcola = new QHBoxLayout;
    calcola->addWidget(icoControlloDati);
    calcola->addWidget(btnRiepilogo);
    destra->addLayout(calcola);
    txtTotImponibile = totale(p, QStringLiteral("txtTotImponibile"));
    txtTotImposta = totale(p, QStringLiteral("txtTotImposta"));
    txtTotDocumento = totale(p, QStringLiteral("txtTotDocumento"));
    auto *tot = new QGridLayout;
    tot->addWidget(didascalia(p, QStringLiteral("Tot. imponibile:")), 0, 0);
    tot->addWidget(txtTotImponibile, 0, 1);
    tot->addWidget(didascalia(p, QStringLiteral("Tot. imposta:")), 1, 0);
    tot->addWidget(txtTotImposta, 1, 1);
    tot->addWidget(didascalia(p, QStringLiteral("Tot. fattura:")), 2, 0);
    tot->addWidget(txtTotDocumento, 2, 1);
    destra->addLayout(tot);
    destra->addStretch();
    h->addLayout(destra);
    return p;
}

// Needs the widgets of creaSezioneRiepilogo, panInfo and panSezione[3] in place. The panel array
// counts from 0, so index 3 is the section that MostraSezione calls 4.
void TfrmFattureXML::collegaSezioneRiepilogo()
{
    for (const auto &c : kCampiAliquota)
        for (QLineEdit *e : this->*c.membro)
            CollegaCampo(e, c.campo, nullptr);
    for (const auto &c : kCampiNatura)
        for (QLineEdit *e : this->*c.membro)
            CollegaCampo(e, c.campo, nullptr);
    Suggerimenti(panInfo, {{btnRiepilogo, "Controlla i dati immessi nei campi e visualizza il riepilogo degli importi totali."}});
    TestoDiStato(panSezione[3], panInfo, QString());
    for (QComboBox *c : RepEsigibilita)
        SoloDaLista(c, false);
}

// Empties what the user enters, the payability and the references. The computed amounts are left
// to AzzeraRiepilogo.
void TfrmFattureXML::pulisciSezioneRiepilogo()
{
    for (QComboBox *c : RepEsigibilita)
        SetControlText(c, QString());
    for (QLineEdit *e : RepRife)
        e->clear();
    for (QLineEdit *e : RepRifeNatura)
        e->clear();
}

// Blanks the computed values and leaves the payability and the references alone, so a new
// calculation does not cost the user those entries.
void TfrmFattureXML::AzzeraRiepilogo()
{
    for (QLabel *t : {txtTotImponibile, txtTotImposta, txtTotDocumento})
        t->setText(QStringLiteral("---"));
    for (int i = 0; i < 3; ++i)
        for (QLineEdit *e : {repIva[i], repImponibile[i], repImposta[i]})
            e->clear();
    for (QLineEdit *e : repImponibileNatura)
        e->clear();
}

// One tick of the blinking. isHidden reads the icon's own flag, so the toggle works even while the
// section around it is hidden, when isVisible would be false.
void TfrmFattureXML::Timer1Timer() { icoControlloDati->setVisible(icoControlloDati->isHidden()); }

// Reports why a check failed. An error gets its message and nothing more; a warning also takes the
// user to the section, the page of lines and the field concerned. A section or line of 0 means
// there is none to show.
void TfrmFattureXML::ControlloFallito(const FalloControllo &f)
{
    if (f.errore)
        return Avviso(f.messaggio, TMsgDlgType::mtError);
    Avviso(f.messaggio, TMsgDlgType::mtWarning);
    if (f.sezione > 0)
        MostraSezione(f.sezione);
    if (f.linea > 0)
        MostraPaginaLinee((f.linea - 1) / kLineePerPagina + 1);
    // The field is looked up by object name, so renaming a widget breaks this jump without a build
    // error. If no widget has the name, the focus stays where it is.
    if (auto *campo = findChild<QWidget *>(f.campo))
        campo->setFocus();
}

// Recalculates the invoice, checks it for the given command and shows the summary. Returns true,
// with the result kept in m_controllo, when the check reports no failure; otherwise the user has
// been told and m_controllo is empty.
bool TfrmFattureXML::RiepilogoIva(ComandoControllo comando)
{
    // Both are withdrawn before anything can fail, so an early return cannot leave the XML button
    // enabled or an older result in m_controllo.
    btnCreaXML->setEnabled(false);
    m_controllo.reset();
    const bool riepilogo = comando == ComandoControllo::Riepilogo;
    if (riepilogo)
        AzzeraRiepilogo();
    else {
        // Commands other than the summary keep the two totals on show, so they are saved before
        // AzzeraRiepilogo overwrites them with "---". The document total needs no saving, being
        // set again from lblTotFattura below.
        const QString totImponibile = txtTotImponibile->text(), totImposta = txtTotImposta->text();
        AzzeraRiepilogo();
        txtTotImponibile->setText(totImponibile);
        txtTotImposta->setText(totImposta);
    }
    // The timer may stop on a tick that hid the icon, so it is shown again explicitly.
    Timer1->stop();
    icoControlloDati->setVisible(true);
    // CalcolaTotali gives its own message on failure. It must come before lblTotFattura is read,
    // as it refreshes that label.
    if (!CalcolaTotali())
        return false;
    txtTotDocumento->setText(Trim(lblTotFattura->text()));
    const std::array<QLabel *, 3> memIva = {memIva01, memIva02, memIva03};
    for (int i = 0; i < 3; ++i)
        repIva[i]->setText(Trim(memIva[i]->text()));
    auto esito = std::make_unique<EsitoControllo>(ControllaFattura(DatiScheda(), comando));
    if (esito->codiceDestPec)
        txtCodiceDest->setText(QStringLiteral("0000000"));
    // A number that does not convert leaves no partial summary, and no total.
    if (esito->fallo && esito->fallo->errore)
        AzzeraRiepilogo();
    else {
        // Rows 0 to 2 are the rates and the rest the naturas: r = 3 goes to natura 0, r = 23 to
        // natura 20. A natura row has no tax field, so just its taxable amount is written. A
        // failure that is a mere warning still shows these rows.
        for (int r = 0; r < kRigheRiepilogo; ++r) {
            const RigaRiepilogo &riga = esito->righe[r];
            (r < 3 ? repImponibile[r] : repImponibileNatura[r - 3])->setText(riga.imponibile);
            if (r < 3)
                repImposta[r]->setText(riga.imposta);
        }
    }
    if (riepilogo && esito->completo) {
        txtTotImponibile->setText(esito->totImponibile);
        txtTotImposta->setText(esito->totImposta);
    }
    // The message comes after the fields are written, so the user sees the figures it refers to,
    // and the focus moves last.
    if (esito->fallo) {
        ControlloFallito(*esito->fallo);
        return false;
    }
    m_controllo = std::move(esito);
    return true;
}

void TfrmFattureXML::btnRiepilogoClick() { RiepilogoIva(ComandoControllo::Riepilogo); }
