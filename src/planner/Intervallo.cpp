#include "planner/Intervallo.h"
#include "common/Appunti.h"
#include "common/Date.h"
#include "common/Registro.h"
#include "common/SchedaForm.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "planner/CampoPrenotazione.h"
#include "planner/GiorniPlanner.h"
#include "planner/Planning.h"
#include "platform/Collega.h"

#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmIntervallo *frmIntervallo = nullptr;

namespace {

// A day or month combo: its value comes from its list only; on leaving, a
// text that is no value of the list (after trimming; a month in any letter
// case) is emptied, any other stays as it is.
QComboBox *ComboData(QWidget *parent, const QString &nome, const QStringList &voci,
                     bool (*valido)(const QString &))
{
    auto *c = ComboModificabile(parent, nome, voci);
    c->setFixedWidth(nome.contains(QStringLiteral("Giorno")) ? 70 : 150);
    SetFontOf(c, QStringLiteral("Verdana"), 12, true);
    SoloDaLista(c, false);
    // Leaving the field keeps a name in other capitals as it is.
    c->completer()->setCaseSensitivity(Qt::CaseSensitive);
    OnFocus(c, nullptr, [c, valido] {
        if (!valido(c->currentText()))
            c->setEditText(QString());
    });
    return c;
}

bool GiornoValido(const QString &testo) { return NumeriDueCifre(1, 31).contains(Trim(testo)); }

bool MeseValido(const QString &testo) { return !CifreMese(testo).isEmpty(); }

// Group " Data inizio intervallo: " or " Data fine intervallo: ".
QGroupBox *GruppoData(QWidget *parent, const QString &nome, const QString &titolo, QWidget *giorno,
                      QWidget *mese, QLabel *anno)
{
    auto *g = SectionPanel(parent, titolo);
    g->setObjectName(nome);
    auto *l = new QGridLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Giorno:"), g), 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Mese:"), g), 0, 1);
    l->addWidget(Cornice(giorno), 1, 0);
    l->addWidget(Cornice(mese), 1, 1);
    anno->setParent(g);
    SetFontOf(anno, QStringLiteral("Verdana"), 14, true);
    l->addWidget(anno, 1, 2);
    l->setColumnStretch(3, 1);
    return g;
}

// The date of a day and month combo in the year of the label, "dd/mm/yyyy";
// empty when the month is no month name.
QString DataComposta(const QComboBox *giorno, const QComboBox *mese, const QLabel *anno)
{
    const QString cifre = CifreMese(mese->currentText());
    if (cifre.isEmpty())
        return {};
    return Trim(giorno->currentText()) + u'/' + cifre + u'/' + Trim(anno->text());
}

} // namespace

TfrmIntervallo::TfrmIntervallo(QWidget *owner) : TForm(owner, true)
{
    const FinestraPrenotazione finestra = CreaFinestraPrenotazione(
        this, QStringLiteral(" Prenotazione noleggio veicolo per intervallo di tempo"), 470, QStringLiteral("Veicolo"),
        QStringLiteral("navy"));
    auto *lay = finestra.finestra;
    panContainer = finestra.panContainer;
    auto *pl = finestra.pannello;
    infCamera = finestra.infCamera;
    pl->addWidget(new QLabel(QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da prenotare."),
                             panContainer));

    const QStringList giorni = NumeriDueCifre(1, 31);
    txtGiornoInizio = ComboData(panContainer, QStringLiteral("txtGiornoInizio"), giorni, GiornoValido);
    txtMeseInizio = ComboData(panContainer, QStringLiteral("txtMeseInizio"), NomiMesi(), MeseValido);
    txtGiornoFine = ComboData(panContainer, QStringLiteral("txtGiornoFine"), giorni, GiornoValido);
    txtMeseFine = ComboData(panContainer, QStringLiteral("txtMeseFine"), NomiMesi(), MeseValido);
    lblAnnoInizio = MakeLabel(panContainer, QStringLiteral("lblAnnoInizio"), QStringLiteral("ANNO"));
    lblAnnoFine = MakeLabel(panContainer, QStringLiteral("lblAnnoFine"), QStringLiteral("ANNO"));
    lblDataInizio = HiddenLabel(panContainer, QStringLiteral("lblDataInizio"));
    lblDataFine = HiddenLabel(panContainer, QStringLiteral("lblDataFine"));
    pl->addWidget(GruppoData(panContainer, QStringLiteral("grpDataInizio"), QStringLiteral(" Data inizio intervallo: "),
                             txtGiornoInizio, txtMeseInizio, lblAnnoInizio));
    pl->addWidget(GruppoData(panContainer, QStringLiteral("grpDataFine"), QStringLiteral(" Data fine intervallo: "),
                             txtGiornoFine, txtMeseFine, lblAnnoFine));

    pl->addWidget(new QLabel(QStringLiteral("Indicare il nome del cliente nel campo sottostante."), panContainer));
    const CampoPrenotazione campo = CreaCampoPrenotazione(panContainer);
    effPrenotazione = campo.effPrenotazione;
    txtPrenotazione = campo.txtPrenotazione;
    cmdClipboard = campo.cmdClipboard;
    cmdCancella = campo.cmdCancella;
    pl->addWidget(effPrenotazione);
    pl->addStretch();
    lay->addLayout(PulsantiDialogo(this, btnAnnulla, btnChiudi));
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));

    // Enter walks the dates, then the text, then "Applica e chiudi".
    const std::vector<QWidget *> catena = {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine,
                                           txtPrenotazione, btnChiudi};
    for (std::size_t i = 0; i + 1 < catena.size(); ++i) {
        InvioPoiFiltro(catena[i], catena[i + 1], nullptr);
        setTabOrder(catena[i], catena[i + 1]);
    }
    setTabOrder(btnChiudi, btnAnnulla);

    Collega(cmdCancella, &ClickLabel::clicked, this, &TfrmIntervallo::cmdCancellaClick);
    Collega(cmdClipboard, &ClickLabel::clicked, this, &TfrmIntervallo::cmdClipboardClick);
    Collega(btnChiudi, &QPushButton::clicked, this, &TfrmIntervallo::btnChiudiClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmIntervallo::btnAnnullaClick);
}

void TfrmIntervallo::FormShow() { txtPrenotazione->setFocus(); }

void TfrmIntervallo::cmdCancellaClick() { CancellaPrenotazione(txtPrenotazione); }

void TfrmIntervallo::cmdClipboardClick() { CopiaInMemoria(txtPrenotazione); }

void TfrmIntervallo::btnChiudiClick()
{
    lblDataInizio->clear();
    lblDataFine->clear();

    const std::pair<QComboBox *, const char *> richiesti[] = {
        {txtGiornoInizio, "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."},
        {txtMeseInizio, "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
        {txtGiornoFine, "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."},
        {txtMeseFine, "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."},
    };
    for (const auto &[combo, messaggio] : richiesti)
        if (Trim(combo->currentText()).isEmpty()) {
            Avviso(QString::fromUtf8(messaggio), TMsgDlgType::mtWarning);
            combo->setFocus();
            return;
        }

    const QString nonEsiste = QStringLiteral("Attenzione: la data ");
    lblDataInizio->setText(DataComposta(txtGiornoInizio, txtMeseInizio, lblAnnoInizio));
    const QString inizio = Trim(lblDataInizio->text());
    if (!DataValida(lblDataInizio->text())) {
        ShowMessage(nonEsiste + inizio + QStringLiteral(" di inizio intervallo non esiste.\n\r\n\r"
                    "Per poter effettuare la prenotazione è necessario indicare una data valida."));
        txtGiornoInizio->setFocus();
        return;
    }
    lblDataFine->setText(DataComposta(txtGiornoFine, txtMeseFine, lblAnnoFine));
    const QString fine = Trim(lblDataFine->text());
    if (!DataValida(lblDataFine->text())) {
        ShowMessage(nonEsiste + fine + QStringLiteral(" di fine intervallo non esiste.\n\r\n\r"
                    "Per effettuare la prenotazione è necessario indicare una data valida."));
        txtGiornoFine->setFocus();
        return;
    }
    QDate dal, al;
    TestoInData(inizio, dal);
    TestoInData(fine, al);
    if (dal > al) {
        ShowMessage(QStringLiteral("Attenzione: la data di fine intervallo (") + fine
                    + QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + inizio
                    + QStringLiteral(").\n\r\n\rPer effettuare la prenotazione è necessario indicare un intervallo "
                                     "di tempo valido."));
        return;
    }
    const QString testo = Trim(txtPrenotazione->text());
    if (testo.isEmpty()) {
        Avviso(QStringLiteral("Attenzione: per effettuare la prenotazione è necessario indicare il nome del cliente."),
               TMsgDlgType::mtWarning);
        txtPrenotazione->setFocus();
        return;
    }
    if (MessageDlg(QStringLiteral("INTERVALLO SELEZIONATO:  DAL  ") + inizio + QStringLiteral(" AL ") + fine
                       + QStringLiteral(".\r\n\r\nSi conferma la prenotazione?"),
                   TMsgDlgType::mtConfirmation, mbYes | mbNo)
        == mrNo)
        return;

    // The days take the start year; 29 February only in a leap year.
    const QString anno = Trim(lblAnnoInizio->text());
    const bool bisestile = DataValida(QStringLiteral("29/02/") + anno);
    if (frmPlanning) {
        const auto &tutti = GiorniPlanner();
        for (int i = 0; i < int(tutti.size()); ++i) {
            const GiornoPlanner &g = tutti[std::size_t(i)];
            if (g.mese == 2 && g.giorno == 29 && !bisestile)
                continue;
            QDate giorno;
            TestoInData(QStringLiteral("%1/%2/").arg(g.giorno, 2, 10, QLatin1Char('0')).arg(g.mese, 2, 10,
                                                                                        QLatin1Char('0'))
                            + anno,
                        giorno);
            if (dal <= giorno && giorno <= al)
                frmPlanning->ImpostaGiorno(i, testo);
        }
    }
    Close();
}

void TfrmIntervallo::btnAnnullaClick() { Close(); }
