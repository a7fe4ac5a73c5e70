#include "contracts/ContrattiNCC.h"
#include "common/forms/Etichette.h"
#include "common/controls/Numeri.h"
#include "common/forms/SchedaForm.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"
#include "contracts/DaSaldareNCC.h"
#include "contracts/ExpContrattiNCC.h"
#include "contracts/StampaContrattoNCC.h"
#include "contracts/StampaNCC.h"
#include "contracts/TrovaContrattiNCC.h"

TfrmContrattiNCC *frmContrattiNCC = nullptr;

namespace {

const TestiContratto &testi()
{
    static const TestiContratto t = {
        QStringLiteral("con conducente"),
        QStringLiteral("CONTRATTI N.C.C."),
        &TRecContrattoNCC::Archivio,
        QStringLiteral("Contratti NCC"),
        Tag::contrattincc,
        Tag::ncc_datainizio,
        Tag::ncc_datafine,
        QStringLiteral("Pronto per stampare una nuova scheda..."),
        {
            {{"txtDitta", "Ditta trivanta:"}, {"btnLogo"}, {"txtNumContratto", "Contratto n."},
             {"txtData", "Data stipula:"}, {"txtLuogo", "Luogo stipula:"}},
            {{"txtCliente", "Cognome e nome cliente:"}, {"impCliente"}, {"txtSesso", "Sesso:"},
             {"txtIndirizzoRes", "Indirizzo e numero civico:"}, {"txtComuneRes", "Comune di residenza:"},
             {"txtProvRes", "Prov."}},
            {{"txtCapRes", "CAP:"}, {"txtCodFisc", "Codice fiscale:"}, {"btnCodFisc"}, {"txtRecapito", "Tel."},
             {"txtDataNasc", "Data di nascita:"}, {"txtComuneNasc", "Comune di nascita:"}, {"txtProvNasc", "Prov."}},
            {{"txtAssicurazioni", "Assicurazioni:"}, {"txtPagamento", "Modalità di pagamento:"}},
            {{"txtConducente", "Conducente:"}, {"txtVeicolo", "Tipo veicolo locato:"}, {"txtMarca", "Marca e modello:"},
             {"impVeicolo"}},
            {{"txtColore", "Colore:"}, {"txtAlimentazione", "Alimentazione:"}, {"txtTarga", "Targa:"},
             {"txtPosti", "Posti:"}, {"txtImpianti", "Accessori in dotazione:"}},
            {{"txtTariffa", "Tipologia tariffa:"}, {"txtConteggio", "Criterio conteggio:"}, {"impTariffa"},
             {"txtEccedenza", "Criterio calcolo eccedenza:"}, {"txtImporto", "Importo unitario:"},
             {"txtTotale", "Importo totale:"}},
            {{"txtDataInizio", "Data inizio:"}, {"txtOraInizio", "Ora inizio:"}, {"txtSedeRit", "Sede partenza:"},
             {"txtDataFine", "Data fine:"}, {"txtOraFine", "Ora fine:"}, {"txtSedeRic", "Sede rientro:"}},
            {{"txtTotGiorni", "Totale giorni:"}, {"cmdCalcola"}, {"txtKmPrevisti", "Km percorrenza:"},
             {"txtKmParte", "Km partenza:"}, {"txtKmRientro", "Km rientro:"}, {"btnCalcolaKm"},
             {"txtCauzione", "Importo cauzione:"}},
            {{"txtConducenteSup", "Conducente supplementare:"}, {"txtAddebito", "Addebito giorn."},
             {"txtForo", "Foro competente:"}},
            {{"txtPrivacy", "Titolare privacy:"}, {"txtNote", "Note:"}, {"chkDaSaldare"}},
        },
        {"txtDitta", "txtNumContratto", "txtData", "txtLuogo", "txtCliente", "txtSesso", "txtIndirizzoRes",
         "txtComuneRes", "txtProvRes", "txtCapRes", "txtCodFisc", "txtRecapito", "txtDataNasc", "txtComuneNasc",
         "txtProvNasc", "txtAssicurazioni", "txtPagamento", "txtConducente", "txtVeicolo", "txtMarca", "txtColore",
         "txtAlimentazione", "txtTarga", "txtPosti", "txtImpianti", "txtTariffa", "txtConteggio", "txtEccedenza",
         "txtImporto", "txtTotale", "txtDataInizio", "txtOraInizio", "txtSedeRit", "txtDataFine", "txtOraFine",
         "txtSedeRic", "txtTotGiorni", "txtKmPrevisti", "txtKmParte", "txtKmRientro", "txtCauzione",
         "txtConducenteSup", "txtAddebito", "txtForo", "txtPrivacy", "txtNote"},
        {"txtKmPrevisti", "txtKmParte", "txtKmRientro"},
        {"txtImporto", "txtTotale", "txtAddebito", "txtCauzione"},
        {"txtProvRes", "txtProvNasc", "txtVeicolo", "txtTariffa"},
        {{"txtVeicolo", &TipiVeicolo()}, {"txtAlimentazione", &Alimentazioni()}, {"txtTariffa", &TipiTariffa()}},
        {{"btnCalcolaKm", "Calcola",
          "Calcola il chilometraggio al rientro del veicolo (km partenza + km percorrenza).", true}},
        QStringLiteral("Applicazione Contratti di trivanta con conducente."),
        {
            QStringLiteral("L'applicazione compila i contratti di trivanta con conducente, digitandoli oppure "
                           "importando una prenotazione in archivio; i dati del cliente, del veicolo e della tariffa "
                           "si prendono dagli archivi Clienti, Flotta Automezzi e Tariffario Noleggi, il totale dei "
                           "giorni di noleggio e i chilometri previsti al rientro sono calcolati automaticamente e il "
                           "contratto è pronto per la stampa o per l'esportazione in un programma di videoscrittura."),
            QStringLiteral("Il contratto si stampa in una versione breve di due pagine A4 oppure in una versione "
                           "estesa di più pagine, modificabile con un programma di videoscrittura prima della "
                           "stampa."),
            QStringLiteral("Il contratto riporta i dati del cliente, del conducente e del conducente supplementare, "
                           "del veicolo, i chilometri alla partenza e al rientro, le tariffe, i criteri di conteggio "
                           "e di calcolo dell'eccedenza, le assicurazioni, il foro competente e il titolare del "
                           "trattamento dei dati."),
            QStringLiteral("La casella Da saldare segnala i contratti non ancora pagati, di cui si visualizza il "
                           "riepilogo."),
            QStringLiteral("Per inserire un contratto scegliere l'anno, premere Nuovo, compilare i campi e premere "
                           "Salva; per modificarne uno, visualizzarlo con le frecce di navigazione o con la ricerca, "
                           "apportare le modifiche e premere Salva."),
            QStringLiteral("La ricerca accetta uno o più filtri contemporaneamente."),
            QStringLiteral("A ogni contratto si possono allegare fino a tre file con la loro descrizione, e aprirli."),
            QStringLiteral("Un pulsante permette di caricare il logo della ditta stampato sul contratto breve."),
            QStringLiteral("L'intero archivio annuale si esporta in un file di Microsoft Excel."),
        },
        [](QWidget *f) { ApriModale<TfrmTrovaContrattiNCC>(f, Tag::contrattincc); },
        [](QWidget *f) { ApriModale<TfrmStampaNCC>(f); },
        [](QWidget *f) { ApriModale<TfrmStampaContrattoNCC>(f, Tag::contrattincc); },
        [](QWidget *f) { ApriModale<TfrmExpContrattiNCC>(f); },
        [](QWidget *f) { ApriModale<TfrmDaSaldareNCC>(f); },
    };
    return t;
}

} // namespace

TfrmContrattiNCC::TfrmContrattiNCC(QWidget *owner)
    : TContratto(testi(), TipoRecord::Di<TRecContrattoNCC>(), owner)
{
    btnCalcolaKm = Figlio<QPushButton>("btnCalcolaKm");
    setTabOrder(txtKmRientro, btnCalcolaKm);
    Collega(btnCalcolaKm, &QPushButton::clicked, this, &TfrmContrattiNCC::btnCalcolaKmClick);
}

void TfrmContrattiNCC::btnCalcolaKmClick()
{
    for (QLineEdit *km : {txtKmParte, txtKmPrevisti})
        if (Trim(km->text()).isEmpty())
            km->setText(QStringLiteral("0"));
    double valori[2];
    const std::pair<QLineEdit *, const char *> campi[] = {{txtKmParte, "txtKmParte"}, {txtKmPrevisti, "txtKmPrevisti"}};
    for (int i = 0; i < 2; ++i)
        if (!TestoInNumero(campi[i].first->text(), valori[i])) {
            // A loaded or pasted text that is no number: the return stays as it was.
            MessageDlg(QStringLiteral("Attenzione: il valore del campo \"") + NomeCampo(campi[i].second)
                           + QStringLiteral("\" non è un numero."),
                       TMsgDlgType::mtError, mbOK);
            campi[i].first->setFocus();
            return;
        }
    txtKmRientro->setText(NumeroInTesto(valori[0] + valori[1]));
}
