/*
 * Writes one booking text on each planner day from a start date to an end date, both included. The
 * work is in btnChiudiClick, in a fixed order: ControllaPeriodo checks the date fields and yields
 * the two dates, the text must not be blank, the user confirms, and then the days of GiorniPlanner
 * are walked and those in the interval go to ImpostaGiorno. A refusal at one of the first three
 * steps returns with the form still open and the planner untouched.
 */
#include "planner/Intervallo.h"
#include "common/forms/Appunti.h"
#include "common/text/Date.h"
#include "common/forms/Periodo.h"
#include "common/forms/Registro.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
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

    txtGiornoInizio = ComboGiorno(panContainer, QStringLiteral("txtGiornoInizio"), 70);
    txtMeseInizio = ComboMese(panContainer, QStringLiteral("txtMeseInizio"), 150);
    txtGiornoFine = ComboGiorno(panContainer, QStringLiteral("txtGiornoFine"), 70);
    txtMeseFine = ComboMese(panContainer, QStringLiteral("txtMeseFine"), 150);
    lblAnnoInizio = MakeLabel(panContainer, QStringLiteral("lblAnnoInizio"), QStringLiteral("ANNO"));
    lblAnnoFine = MakeLabel(panContainer, QStringLiteral("lblAnnoFine"), QStringLiteral("ANNO"));
    for (QLabel *l : {lblAnnoInizio, lblAnnoFine})
        SetFontOf(l, QStringLiteral("Verdana"), 14, true);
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
    // Gives btnAnnulla and btnChiudi their values. The chain below copies the pointer of
    // btnChiudi, so this has to come first.
    lay->addLayout(PulsantiDialogo(this, btnAnnulla, btnChiudi));
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));

    // Enter walks the dates, then the text, then "Applica e chiudi".
    const std::vector<QWidget *> catena = {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine,
                                           txtPrenotazione, btnChiudi};
    // Links each widget to the next one, both for Enter and for Tab: six widgets make five links.
    // btnChiudi is the last, so it gets no Enter link of its own here.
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

// The focus starts on the text, past the dates in the chain, so Enter from there leads straight to
// btnChiudi.
void TfrmIntervallo::FormShow() { txtPrenotazione->setFocus(); }

void TfrmIntervallo::cmdCancellaClick() { CancellaPrenotazione(txtPrenotazione); }

void TfrmIntervallo::cmdClipboardClick() { CopiaInMemoria(txtPrenotazione); }

void TfrmIntervallo::btnChiudiClick()
{
    // Dates left by an earlier press are removed first, so that they cannot pass for the result of
    // this check.
    lblDataInizio->clear();
    lblDataFine->clear();
    QDate dal, al;
    if (!ControllaPeriodo({txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine, lblAnnoInizio, lblAnnoFine,
                           lblDataInizio, lblDataFine},
                          {QStringLiteral("Per poter effettuare la prenotazione è necessario indicare una data valida."),
                           QStringLiteral("Per effettuare la prenotazione è necessario indicare una data valida."),
                           QStringLiteral("Per effettuare la prenotazione è necessario indicare un intervallo di "
                                          "tempo valido.")},
                          nullptr, dal, al))
        return;
    // Both labels were emptied above, so a date found here comes from the check just made. These
    // texts serve the question to the user; the walk over the days compares dal and al.
    const QString inizio = Trim(lblDataInizio->text());
    const QString fine = Trim(lblDataFine->text());
    const QString testo = Trim(txtPrenotazione->text());
    // A blank text is refused, so this form can book days but not free them.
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
    // Asks whether 29 February exists in that year: it does in 2024, it does not in 2023.
    const bool bisestile = DataValida(QStringLiteral("29/02/") + anno);
    if (frmPlanning) {
        const auto &tutti = GiorniPlanner();
        for (int i = 0; i < int(tutti.size()); ++i) {
            const GiornoPlanner &g = tutti[std::size_t(i)];
            // The planner has a cell for 29 February in every year, but in a common year there is
            // no such date to compare. Skipping it does not shift the days after it, as i still
            // advances: 1 March is index 60 in every year.
            if (g.mese == 2 && g.giorno == 29 && !bisestile)
                continue;
            QDate giorno;
            // Day and month are padded to two digits: day 5 of month 3 in 2024 becomes 05/03/2024.
            TestoInData(QStringLiteral("%1/%2/").arg(g.giorno, 2, 10, QLatin1Char('0')).arg(g.mese, 2, 10,
                                                                                        QLatin1Char('0'))
                            + anno,
                        giorno);
            // Both ends count: from 30 April to 2 May three days are booked. i is the index from 0
            // that ImpostaGiorno also gets from the form for a single day, not the slot, which
            // starts at 1. What a day already holds is not looked at here.
            if (dal <= giorno && giorno <= al)
                frmPlanning->ImpostaGiorno(i, testo);
        }
    }
    Close();
}

void TfrmIntervallo::btnAnnullaClick() { Close(); }
