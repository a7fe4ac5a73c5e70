#include "contracts/ContrattiNSC.h"
#include "common/forms/Etichette.h"
#include "common/forms/SchedaForm.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"
#include "contracts/DaSaldare.h"
#include "contracts/ExpContratti.h"
#include "contracts/Privacy.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/StampaLav.h"
#include "contracts/TrovaContrattiNSC.h"
#include "common/lists/Scelta.h"
#include "customers/RecCliente.h"

#include <memory>

TfrmContrattiNSC *frmContrattiNSC = nullptr;

namespace {

const QStringList kLivelli = {QStringLiteral("Riserva"), QStringLiteral("1/4"), QStringLiteral("2/4"),
                              QStringLiteral("3/4"), QStringLiteral("Pieno")};

const TestiContratto &testi()
{
    static const TestiContratto t = {
        QStringLiteral("senza conducente"),
        QStringLiteral("CONTRATTI N.S.C."),
        &TRecContrattoNSC::Archivio,
        QStringLiteral("Contratti NSC"),
        Tag::contrattinsc,
        Tag::nsc_datainizio,
        Tag::nsc_datafine,
        QStringLiteral("Pronto per inserire una nuova scheda..."),
        {
            {{"txtDitta", "Ditta trivanta:"}, {"btnLogo"}, {"txtNumContratto", "Contratto n."},
             {"txtData", "Data stipula:"}, {"txtLuogo", "Luogo stipula:"}},
            {{"txtCliente", "Cognome e nome Cliente:"}, {"impCliente"}, {"txtSesso", "Sesso:"},
             {"txtIndirizzoRes", "Indirizzo e numero civico:"}, {"txtComuneRes", "Comune di residenza:"},
             {"txtProvRes", "Prov."}},
            {{"txtCapRes", "CAP:"}, {"txtCodFisc", "Codice fiscale:"}, {"btnCodFisc"}, {"txtRecapito", "Tel."},
             {"txtDataNasc", "Data di nascita:"}, {"txtComuneNasc", "Comune di nascita:"}, {"txtProvNasc", "Prov."}},
            {{"txtTipoPat", "Tipo patente:"}, {"txtNumPat", "Numero:"}, {"txtEnteRil", "Ente di rilascio:"},
             {"txtDataRil", "Data di rilascio:"}, {"txtDataSca", "Data di scadenza:"}},
            {{"txtConducente", "Conducente supplementare:"}, {"txtVeicolo", "Tipo veicolo locato:"},
             {"txtMarca", "Marca e modello:"}, {"impVeicolo"}},
            {{"txtColore", "Colore:"}, {"txtAlimentazione", "Alimentazione:"}, {"txtTarga", "Targa:"},
             {"txtPosti", "Posti:"}, {"txtImpianti", "Accessori in dotazione:"}},
            {{"txtTariffa", "Tipologia tariffa:"}, {"txtConteggio", "Criterio conteggio:"}, {"impTariffa"},
             {"txtEccedenza", "Criterio calcolo eccedenza:"}, {"txtImporto", "Importo unitario:"},
             {"txtTotale", "Importo totale:"}},
            {{"txtDataInizio", "Data inizio:"}, {"txtOraInizio", "Ora inizio:"}, {"txtSedeRit", "Sede ritiro veicolo:"},
             {"txtDataFine", "Data fine:"}, {"txtOraFine", "Ora fine:"}, {"txtSedeRic", "Sede riconsegna veicolo:"}},
            {{"txtTotGiorni", "Totale giorni:"}, {"cmdCalcola"}, {"txtLivello", "Livello carburante:"},
             {"txtKmParte", "Km partenza:"}, {"txtKmRientro", "Km rientro:"}, {"txtCauzione", "Importo cauzione:"}},
            {{"txtDifetti", "Difetti veicolo riscontrati al rientro:"}, {"txtPagamento", "Modalità di pagamento:"}},
            {{"txtForo", "Foro competente:"}, {"txtAssicurazioni", "Polizze assicurative e franchigie:"}},
            {{"txtPrivacy", "Titolare privacy:"}, {"btnPrivacy"}, {"txtNote", "Note:"}, {"chkDaSaldare"}},
        },
        {"txtDitta", "txtNumContratto", "txtData", "txtLuogo", "txtCliente", "txtSesso", "txtIndirizzoRes",
         "txtComuneRes", "txtProvRes", "txtCapRes", "txtCodFisc", "txtRecapito", "txtDataNasc", "txtComuneNasc",
         "txtProvNasc", "txtTipoPat", "txtNumPat", "txtEnteRil", "txtDataRil", "txtDataSca", "txtConducente",
         "txtVeicolo", "txtMarca", "txtColore", "txtAlimentazione", "txtTarga", "txtPosti", "txtImpianti",
         "txtTariffa", "txtConteggio", "txtEccedenza", "txtImporto", "txtTotale", "txtDataInizio", "txtOraInizio",
         "txtSedeRit", "txtDataFine", "txtOraFine", "txtSedeRic", "txtTotGiorni", "txtLivello", "txtKmParte",
         "txtKmRientro", "txtCauzione", "txtDifetti", "txtPagamento", "txtForo", "txtAssicurazioni", "txtPrivacy",
         "txtNote"},
        {},
        {"txtImporto", "txtTotale", "txtCauzione"},
        {"txtProvRes", "txtProvNasc", "txtVeicolo", "txtTariffa", "txtLivello"},
        {{"txtVeicolo", &TipiVeicolo()}, {"txtAlimentazione", &Alimentazioni()}, {"txtTariffa", &TipiTariffa()},
         {"txtLivello", &kLivelli}},
        {{"btnPrivacy", "P", "Stampa l'informativa sulla privacy.", false}},
        QStringLiteral("Applicazione Contratti di trivanta senza conducente."),
        {
            QStringLiteral("L'applicazione compila i contratti di trivanta senza conducente, digitandoli oppure "
                           "importando una prenotazione in archivio; i dati del cliente, del veicolo e della tariffa "
                           "si prendono dagli archivi Clienti, Flotta Automezzi e Tariffario Noleggi, il totale dei "
                           "giorni di noleggio è calcolato automaticamente e il contratto è pronto per la stampa o "
                           "per l'esportazione in un programma di videoscrittura."),
            QStringLiteral("Il contratto si stampa in una versione breve di due pagine A4 oppure in una versione "
                           "estesa modificabile; alla riconsegna del veicolo si compila e si stampa la scheda di "
                           "verifica, per annotare gli eventuali danni."),
            QStringLiteral("Il contratto riporta i dati del cliente e del conducente supplementare, del veicolo, il "
                           "livello del carburante e i chilometri alla consegna, le tariffe, i criteri di conteggio e "
                           "di calcolo dell'eccedenza, le polizze assicurative e le franchigie, il foro competente e "
                           "il titolare del trattamento dei dati."),
            QStringLiteral("La casella Da saldare segnala i contratti non ancora pagati, di cui si visualizza il "
                           "riepilogo; i dati del contratto e della patente servono anche per i ricorsi contro le "
                           "multe."),
            QStringLiteral("Per inserire un contratto scegliere l'anno, premere Nuovo, compilare i campi e premere "
                           "Salva; per modificarne uno, visualizzarlo con le frecce di navigazione o con la ricerca, "
                           "apportare le modifiche e premere Salva."),
            QStringLiteral("L'informativa sulla privacy relativa ai sistemi di geolocalizzazione si stampa, dopo il "
                           "salvataggio, con il pulsante P a destra del campo del titolare privacy."),
            QStringLiteral("La ricerca accetta uno o più filtri contemporaneamente."),
            QStringLiteral("A ogni contratto si possono allegare fino a tre file con la loro descrizione, e aprirli."),
            QStringLiteral("Un pulsante permette di caricare il logo della ditta stampato sul contratto breve."),
            QStringLiteral("L'intero archivio annuale si esporta in un file di Microsoft Excel."),
        },
        [](QWidget *f) { ApriModale<TfrmTrovaContrattiNSC>(f, Tag::contrattinsc); },
        [](QWidget *f) { ApriModale<TfrmStampaLav>(f); },
        [](QWidget *f) { ApriModale<TfrmStampaContrattoNSC>(f, Tag::contrattinsc); },
        [](QWidget *f) { ApriModale<TfrmExpContratti>(f); },
        [](QWidget *f) { ApriModale<TfrmDaSaldare>(f); },
    };
    return t;
}

} // namespace

TfrmContrattiNSC::TfrmContrattiNSC(QWidget *owner)
    : TContratto(testi(), TipoRecord::Di<TRecContrattoNSC>(), owner)
{
    btnPrivacy = Figlio<ClickLabel>("btnPrivacy");
    Collega(btnPrivacy, &ClickLabel::clicked, this, &TfrmContrattiNSC::btnPrivacyClick);
}

void TfrmContrattiNSC::btnPrivacyClick()
{
    auto dlg = std::make_unique<TfrmPrivacy>(this);
    const std::pair<const char *, QWidget *> valori[] = {
        {"txtNumContratto", txtNumContratto}, {"txtData", txtData},         {"txtDitta", txtDitta},
        {"txtCliente", txtCliente},           {"txtCodFisc", txtCodFisc},   {"txtDataNasc", txtDataNasc},
        {"txtComuneNasc", txtComuneNasc},     {"txtProvNasc", txtProvNasc}, {"txtPrivacy", txtPrivacy},
        {"txtLuogoFirma", txtLuogo},          {"txtDataFirma", txtData},
    };
    // The notice takes the fields it shows.
    for (const auto &[nome, campo] : valori)
        if (auto *c = dlg->findChild<QWidget *>(QString::fromLatin1(nome)))
            SetControlText(c, Trim(ControlText(campo)));
    dlg->ShowModal();
}

void TfrmContrattiNSC::ClienteScelto(const TRecCliente &r)
{
    TContratto::ClienteScelto(r);
    Scrivi({{txtTipoPat, Trim(r.TipoPat)},
            {txtNumPat, Trim(r.NumPat)},
            {txtEnteRil, Trim(r.EnteRil)},
            {txtDataRil, Trim(r.DataRil)},
            {txtDataSca, Trim(r.DataSca)},
            {txtConducente, Trim(r.Conducente)}});
}
