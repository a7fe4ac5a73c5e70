#include "shell/Startup.h"
#include "common/Tasti.h"
#include "platform/Ambiente.h"
#include "platform/Form.h"

#include "shell/Password.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Guida.h"
#include "shell/Dialoghi.h"
#include "shell/Iban.h"
#include "shell/Logo.h"
#include "shell/PartitaIva.h"
#include "fleet/Flotta.h"
#include "shell/AllegaCartella.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/TrovaFlotta.h"
#include "customers/Clienti.h"
#include "customers/Ricontatta.h"
#include "customers/ExpClienti.h"
#include "customers/TrovaClienti.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/ExpImminenti.h"
#include "maintenance/ExpGiornaliere.h"
#include "maintenance/ExpMensili.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/Confermati.h"
#include "maintenance/NonConfermati.h"
#include "maintenance/TrovaScadenzario.h"
#include "maintenance/DaConfermare.h"
#include "bookings/Prenotazioni.h"
#include "bookings/TrovaPrenotazioni.h"
#include "bookings/ExpPrenotazioni.h"
#include "bookings/RiepAnnualePren.h"
#include "bookings/RiepMensilePren.h"
#include "bookings/RiepGiornalieroPren.h"
#include "planner/MenuDisponibili.h"
#include "planner/Disponibilita.h"
#include "rates/MenuTariffario.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Giacenza.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/TrovaMagazzino.h"
#include "warehouse/DatiPneumatici.h"
#include "warehouse/ValoreTotale.h"
#include "rates/Tariffario.h"
#include "rates/ExpTariffario.h"
#include "rates/Listino.h"
#include "rates/TrovaTariffa.h"
#include "contracts/MenuContratti.h"
#include "contracts/ContrattiNSC.h"
#include "shell/Numerazione.h"
#include "contracts/ImpPrenotazioni.h"
#include "contracts/ExpContratti.h"
#include "contracts/DaSaldare.h"
#include "contracts/TrovaContrattiNSC.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/StampaLav.h"
#include "contracts/StampaContrattoNCC.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/TrovaContrattiNCC.h"
#include "contracts/DaSaldareNCC.h"
#include "contracts/ExpContrattiNCC.h"
#include "contracts/StampaNCC.h"
#include "fines/Multe.h"
#include "fines/ExpMulte.h"
#include "fines/Sospeso.h"
#include "fines/TrovaMulte.h"
#include "fines/StampaRicorso.h"
#include "fines/ImpContrattiNSC.h"
#include "documents/MenuPreventivi.h"
#include "documents/Preventivi.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "documents/DatiVeicolo.h"
#include "documents/ExpPreventivi.h"
#include "documents/TrovaPreventivi.h"
#include "documents/Sospesi.h"
#include "documents/StampaPrev.h"
#include "documents/AnteprimaPrev.h"
#include "documents/Crea_PDF_Prev.h"
#include "documents/DDT.h"
#include "shell/Calendario.h"
#include "documents/DatiTrasporto.h"
#include "documents/SospesiDDT.h"
#include "documents/TrovaDDT.h"
#include "documents/ExpDDT.h"
#include "documents/StampaDDT.h"
#include "documents/AnteprimaDDT.h"
#include "documents/Crea_PDF_DDT.h"
#include "invoices/MenuFattureXML.h"
#include "invoices/FattureXML.h"
#include "invoices/NumerazioneXML.h"
#include "invoices/ImportaMagazzino.h"
#include "invoices/AliquoteIva.h"
#include "reports/MenuRiepCosti.h"
#include "reports/RiepCosti.h"
#include "reports/Statistiche.h"
#include "invoices/ImpTipoDocumento.h"
#include "invoices/ImpDivisa.h"
#include "invoices/ImpProvince.h"
#include "invoices/ImpRegimeFiscale.h"
#include "invoices/ImpStatoLiquidazione.h"
#include "invoices/ImpPaese.h"
#include "invoices/ImpEsenzioneIva.h"
#include "invoices/Istruzioni.h"
#include "invoices/TrovaFattureXML.h"
#include "invoices/Sospese.h"
#include "invoices/StampaFat.h"
#include "invoices/ExpFattureXML.h"
#include "invoices/ImpCondizioniPagamento.h"
#include "invoices/ImpModalitaPagamento.h"
#include "invoices/ImportaPreventivi.h"
#include "invoices/ImportaDDT.h"
#include "invoices/ImpSocioUnico.h"
#include "planner/Planning.h"
#include "planner/AnteprimaPlanning.h"
#include "planner/StampaPlanning.h"
#include "planner/Giorno.h"
#include "contracts/Privacy.h"
#include "planner/Intervallo.h"
#include "planner/RiepPrenotazioni.h"

void PreparaApplicazione()
{
    PreparaQt();
    InvioPremePulsanti();
}

void CreaForms()
{
    ImpostaGuscio({[] { frmAvvio->Show(); }, ApriAllegatiCartella, ApriGuida});
    // The login form first: it is the one shown at start.
    frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    frmCambiaPassword = new TfrmCambiaPassword;
    frmCarta = new TfrmCarta;
    frmCodFisc = new TfrmCodFisc;
    frmGuida = new TfrmGuida;
    frmIban = new TfrmIban;
    frmLogo = new TfrmLogo;
    frmPartitaIva = new TfrmPartitaIva;
    frmFlotta = new TfrmFlotta;
    frmAllegaCartella = new TfrmAllegaCartella;
    frmDisponibili = new TfrmDisponibili;
    frmExpFlotta = new TfrmExpFlotta;
    frmTrovaFlotta = new TfrmTrovaFlotta;
    frmClienti = new TfrmClienti;
    frmRicontatta = new TfrmRicontatta;
    frmExpClienti = new TfrmExpClienti;
    frmTrovaClienti = new TfrmTrovaClienti;
    frmScadenzario = new TfrmScadenzario;
    frmExpImminenti = new TfrmExpImminenti;
    frmExpGiornaliere = new TfrmExpGiornaliere;
    frmExpMensili = new TfrmExpMensili;
    frmExpScadenzario = new TfrmExpScadenzario;
    frmConfermati = new TfrmConfermati;
    frmNonConfermati = new TfrmNonConfermati;
    frmTrovaScadenzario = new TfrmTrovaScadenzario;
    frmDaConfermare = new TfrmDaConfermare;
    frmPrenotazioni = new TfrmPrenotazioni;
    frmTrovaPrenotazioni = new TfrmTrovaPrenotazioni;
    frmExpPrenotazioni = new TfrmExpPrenotazioni;
    frmRiepAnnualePren = new TfrmRiepAnnualePren;
    frmRiepMensilePren = new TfrmRiepMensilePren;
    frmRiepGiornalieroPren = new TfrmRiepGiornalieroPren;
    frmMenuDisponibili = new TfrmMenuDisponibili;
    frmDisponibilita = new TfrmDisponibilita;
    frmMenuTariffario = new TfrmMenuTariffario;
    frmMagazzino = new TfrmMagazzino;
    frmGiacenza = new TfrmGiacenza;
    frmSottoscorta = new TfrmSottoscorta;
    frmExpMagazzino = new TfrmExpMagazzino;
    frmTrovaMagazzino = new TfrmTrovaMagazzino;
    frmDatiPneumatici = new TfrmDatiPneumatici;
    frmValoreTotale = new TfrmValoreTotale;
    frmTariffario = new TfrmTariffario;
    frmExpTariffario = new TfrmExpTariffario;
    frmListino = new TfrmListino;
    frmTrovaTariffa = new TfrmTrovaTariffa;
    frmMenuContratti = new TfrmMenuContratti;
    frmContrattiNSC = new TfrmContrattiNSC;
    frmNumerazione = new TfrmNumerazione;
    frmImpPrenotazioni = new TfrmImpPrenotazioni;
    frmExpContratti = new TfrmExpContratti;
    frmDaSaldare = new TfrmDaSaldare;
    frmTrovaContrattiNSC = new TfrmTrovaContrattiNSC;
    frmStampaContrattoNSC = new TfrmStampaContrattoNSC;
    frmStampaLav = new TfrmStampaLav;
    frmStampaContrattoNCC = new TfrmStampaContrattoNCC;
    frmContrattiNCC = new TfrmContrattiNCC;
    frmTrovaContrattiNCC = new TfrmTrovaContrattiNCC;
    frmDaSaldareNCC = new TfrmDaSaldareNCC;
    frmExpContrattiNCC = new TfrmExpContrattiNCC;
    frmStampaNCC = new TfrmStampaNCC;
    frmMulte = new TfrmMulte;
    frmExpMulte = new TfrmExpMulte;
    frmSospeso = new TfrmSospeso;
    frmTrovaMulte = new TfrmTrovaMulte;
    frmStampaRicorso = new TfrmStampaRicorso;
    frmImpContrattiNSC = new TfrmImpContrattiNSC;
    frmMenuPreventivi = new TfrmMenuPreventivi;
    frmPreventivi = new TfrmPreventivi;
    frmImportaMagazzinoDoc = new TfrmImportaMagazzinoDoc;
    frmDatiVeicolo = new TfrmDatiVeicolo;
    frmExpPreventivi = new TfrmExpPreventivi;
    frmTrovaPreventivi = new TfrmTrovaPreventivi;
    frmSospesi = new TfrmSospesi;
    frmStampaPrev = new TfrmStampaPrev;
    frmAnteprimaPrev = new TfrmAnteprimaPrev;
    frmCrea_PDF_Prev = new TfrmCrea_PDF_Prev;
    frmDDT = new TfrmDDT;
    frmCalendario = new TfrmCalendario;
    frmDatiTrasporto = new TfrmDatiTrasporto;
    frmSospesiDDT = new TfrmSospesiDDT;
    frmTrovaDDT = new TfrmTrovaDDT;
    frmExpDDT = new TfrmExpDDT;
    frmStampaDDT = new TfrmStampaDDT;
    frmAnteprimaDDT = new TfrmAnteprimaDDT;
    frmCrea_PDF_DDT = new TfrmCrea_PDF_DDT;
    frmMenuFattureXML = new TfrmMenuFattureXML;
    frmFattureXML = new TfrmFattureXML;
    frmNumerazioneXML = new TfrmNumerazioneXML;
    frmImportaMagazzino = new TfrmImportaMagazzino;
    frmAliquoteIva = new TfrmAliquoteIva;
    frmMenuRiepCosti = new TfrmMenuRiepCosti;
    frmRiepCosti = new TfrmRiepCosti;
    frmStatistiche = new TfrmStatistiche;
    frmImpTipoDocumento = new TfrmImpTipoDocumento;
    frmImpDivisa = new TfrmImpDivisa;
    frmImpProvince = new TfrmImpProvince;
    frmImpRegimeFiscale = new TfrmImpRegimeFiscale;
    frmImpStatoLiquidazione = new TfrmImpStatoLiquidazione;
    frmImpPaese = new TfrmImpPaese;
    frmImpEsenzioneIva = new TfrmImpEsenzioneIva;
    frmIstruzioni = new TfrmIstruzioni;
    frmTrovaFattureXML = new TfrmTrovaFattureXML;
    frmSospese = new TfrmSospese;
    frmStampaFat = new TfrmStampaFat;
    frmExpFattureXML = new TfrmExpFattureXML;
    frmImpCondizioniPagamento = new TfrmImpCondizioniPagamento;
    frmImpModalitaPagamento = new TfrmImpModalitaPagamento;
    frmImportaPreventivi = new TfrmImportaPreventivi;
    frmImportaDDT = new TfrmImportaDDT;
    frmImpSocioUnico = new TfrmImpSocioUnico;
    frmPlanning = new TfrmPlanning;
    frmAnteprimaPlanning = new TfrmAnteprimaPlanning;
    frmStampaPlanning = new TfrmStampaPlanning;
    frmGiorno = new TfrmGiorno;
    frmPrivacy = new TfrmPrivacy;
    frmIntervallo = new TfrmIntervallo;
    frmRiepPrenotazioni = new TfrmRiepPrenotazioni;
}

void MostraPrimoForm() { frmPassword->Show(); }

void DistruggiForms()
{
    delete frmRiepPrenotazioni;
    frmRiepPrenotazioni = nullptr;
    delete frmIntervallo;
    frmIntervallo = nullptr;
    delete frmPrivacy;
    frmPrivacy = nullptr;
    delete frmGiorno;
    frmGiorno = nullptr;
    delete frmStampaPlanning;
    frmStampaPlanning = nullptr;
    delete frmAnteprimaPlanning;
    frmAnteprimaPlanning = nullptr;
    delete frmPlanning;
    frmPlanning = nullptr;
    delete frmImpSocioUnico;
    frmImpSocioUnico = nullptr;
    delete frmImportaDDT;
    frmImportaDDT = nullptr;
    delete frmImportaPreventivi;
    frmImportaPreventivi = nullptr;
    delete frmImpModalitaPagamento;
    frmImpModalitaPagamento = nullptr;
    delete frmImpCondizioniPagamento;
    frmImpCondizioniPagamento = nullptr;
    delete frmExpFattureXML;
    frmExpFattureXML = nullptr;
    delete frmStampaFat;
    frmStampaFat = nullptr;
    delete frmSospese;
    frmSospese = nullptr;
    delete frmTrovaFattureXML;
    frmTrovaFattureXML = nullptr;
    delete frmIstruzioni;
    frmIstruzioni = nullptr;
    delete frmImpEsenzioneIva;
    frmImpEsenzioneIva = nullptr;
    delete frmImpPaese;
    frmImpPaese = nullptr;
    delete frmImpStatoLiquidazione;
    frmImpStatoLiquidazione = nullptr;
    delete frmImpRegimeFiscale;
    frmImpRegimeFiscale = nullptr;
    delete frmImpProvince;
    frmImpProvince = nullptr;
    delete frmImpDivisa;
    frmImpDivisa = nullptr;
    delete frmImpTipoDocumento;
    frmImpTipoDocumento = nullptr;
    delete frmStatistiche;
    frmStatistiche = nullptr;
    delete frmRiepCosti;
    frmRiepCosti = nullptr;
    delete frmMenuRiepCosti;
    frmMenuRiepCosti = nullptr;
    delete frmAliquoteIva;
    frmAliquoteIva = nullptr;
    delete frmImportaMagazzino;
    frmImportaMagazzino = nullptr;
    delete frmNumerazioneXML;
    frmNumerazioneXML = nullptr;
    delete frmFattureXML;
    frmFattureXML = nullptr;
    delete frmMenuFattureXML;
    frmMenuFattureXML = nullptr;
    delete frmCrea_PDF_DDT;
    frmCrea_PDF_DDT = nullptr;
    delete frmAnteprimaDDT;
    frmAnteprimaDDT = nullptr;
    delete frmStampaDDT;
    frmStampaDDT = nullptr;
    delete frmExpDDT;
    frmExpDDT = nullptr;
    delete frmTrovaDDT;
    frmTrovaDDT = nullptr;
    delete frmSospesiDDT;
    frmSospesiDDT = nullptr;
    delete frmDatiTrasporto;
    frmDatiTrasporto = nullptr;
    delete frmCalendario;
    frmCalendario = nullptr;
    delete frmDDT;
    frmDDT = nullptr;
    delete frmCrea_PDF_Prev;
    frmCrea_PDF_Prev = nullptr;
    delete frmAnteprimaPrev;
    frmAnteprimaPrev = nullptr;
    delete frmStampaPrev;
    frmStampaPrev = nullptr;
    delete frmSospesi;
    frmSospesi = nullptr;
    delete frmTrovaPreventivi;
    frmTrovaPreventivi = nullptr;
    delete frmExpPreventivi;
    frmExpPreventivi = nullptr;
    delete frmDatiVeicolo;
    frmDatiVeicolo = nullptr;
    delete frmImportaMagazzinoDoc;
    frmImportaMagazzinoDoc = nullptr;
    delete frmPreventivi;
    frmPreventivi = nullptr;
    delete frmMenuPreventivi;
    frmMenuPreventivi = nullptr;
    delete frmImpContrattiNSC;
    frmImpContrattiNSC = nullptr;
    delete frmStampaRicorso;
    frmStampaRicorso = nullptr;
    delete frmTrovaMulte;
    frmTrovaMulte = nullptr;
    delete frmSospeso;
    frmSospeso = nullptr;
    delete frmExpMulte;
    frmExpMulte = nullptr;
    delete frmMulte;
    frmMulte = nullptr;
    delete frmStampaNCC;
    frmStampaNCC = nullptr;
    delete frmExpContrattiNCC;
    frmExpContrattiNCC = nullptr;
    delete frmDaSaldareNCC;
    frmDaSaldareNCC = nullptr;
    delete frmTrovaContrattiNCC;
    frmTrovaContrattiNCC = nullptr;
    delete frmContrattiNCC;
    frmContrattiNCC = nullptr;
    delete frmStampaContrattoNCC;
    frmStampaContrattoNCC = nullptr;
    delete frmStampaLav;
    frmStampaLav = nullptr;
    delete frmStampaContrattoNSC;
    frmStampaContrattoNSC = nullptr;
    delete frmTrovaContrattiNSC;
    frmTrovaContrattiNSC = nullptr;
    delete frmDaSaldare;
    frmDaSaldare = nullptr;
    delete frmExpContratti;
    frmExpContratti = nullptr;
    delete frmImpPrenotazioni;
    frmImpPrenotazioni = nullptr;
    delete frmNumerazione;
    frmNumerazione = nullptr;
    delete frmContrattiNSC;
    frmContrattiNSC = nullptr;
    delete frmMenuContratti;
    frmMenuContratti = nullptr;
    delete frmTrovaTariffa;
    frmTrovaTariffa = nullptr;
    delete frmListino;
    frmListino = nullptr;
    delete frmExpTariffario;
    frmExpTariffario = nullptr;
    delete frmTariffario;
    frmTariffario = nullptr;
    delete frmValoreTotale;
    frmValoreTotale = nullptr;
    delete frmDatiPneumatici;
    frmDatiPneumatici = nullptr;
    delete frmTrovaMagazzino;
    frmTrovaMagazzino = nullptr;
    delete frmExpMagazzino;
    frmExpMagazzino = nullptr;
    delete frmSottoscorta;
    frmSottoscorta = nullptr;
    delete frmGiacenza;
    frmGiacenza = nullptr;
    delete frmMagazzino;
    frmMagazzino = nullptr;
    delete frmMenuTariffario;
    frmMenuTariffario = nullptr;
    delete frmDisponibilita;
    frmDisponibilita = nullptr;
    delete frmMenuDisponibili;
    frmMenuDisponibili = nullptr;
    delete frmRiepGiornalieroPren;
    frmRiepGiornalieroPren = nullptr;
    delete frmRiepMensilePren;
    frmRiepMensilePren = nullptr;
    delete frmRiepAnnualePren;
    frmRiepAnnualePren = nullptr;
    delete frmExpPrenotazioni;
    frmExpPrenotazioni = nullptr;
    delete frmTrovaPrenotazioni;
    frmTrovaPrenotazioni = nullptr;
    delete frmPrenotazioni;
    frmPrenotazioni = nullptr;
    delete frmDaConfermare;
    frmDaConfermare = nullptr;
    delete frmTrovaScadenzario;
    frmTrovaScadenzario = nullptr;
    delete frmNonConfermati;
    frmNonConfermati = nullptr;
    delete frmConfermati;
    frmConfermati = nullptr;
    delete frmExpScadenzario;
    frmExpScadenzario = nullptr;
    delete frmExpMensili;
    frmExpMensili = nullptr;
    delete frmExpGiornaliere;
    frmExpGiornaliere = nullptr;
    delete frmExpImminenti;
    frmExpImminenti = nullptr;
    delete frmScadenzario;
    frmScadenzario = nullptr;
    delete frmTrovaClienti;
    frmTrovaClienti = nullptr;
    delete frmExpClienti;
    frmExpClienti = nullptr;
    delete frmRicontatta;
    frmRicontatta = nullptr;
    delete frmClienti;
    frmClienti = nullptr;
    delete frmTrovaFlotta;
    frmTrovaFlotta = nullptr;
    delete frmExpFlotta;
    frmExpFlotta = nullptr;
    delete frmDisponibili;
    frmDisponibili = nullptr;
    delete frmAllegaCartella;
    frmAllegaCartella = nullptr;
    delete frmFlotta;
    frmFlotta = nullptr;
    delete frmPartitaIva;
    frmPartitaIva = nullptr;
    delete frmLogo;
    frmLogo = nullptr;
    delete frmIban;
    frmIban = nullptr;
    delete frmGuida;
    frmGuida = nullptr;
    delete frmCodFisc;
    frmCodFisc = nullptr;
    delete frmCarta;
    frmCarta = nullptr;
    delete frmCambiaPassword;
    frmCambiaPassword = nullptr;
    delete frmAvvio;
    frmAvvio = nullptr;
    delete frmPassword;
    frmPassword = nullptr;
}

std::vector<TForm *> FormsAvvio()
{
    return {frmPassword, frmAvvio, frmCambiaPassword, frmCarta, frmCodFisc, frmGuida, frmIban, frmLogo, frmPartitaIva, frmFlotta, frmAllegaCartella, frmDisponibili, frmExpFlotta, frmTrovaFlotta, frmClienti, frmRicontatta, frmExpClienti, frmTrovaClienti, frmScadenzario, frmExpImminenti, frmExpGiornaliere, frmExpMensili, frmExpScadenzario, frmConfermati, frmNonConfermati, frmTrovaScadenzario, frmDaConfermare, frmPrenotazioni, frmTrovaPrenotazioni, frmExpPrenotazioni, frmRiepAnnualePren, frmRiepMensilePren, frmRiepGiornalieroPren, frmMenuDisponibili, frmDisponibilita, frmMenuTariffario, frmMagazzino, frmGiacenza, frmSottoscorta, frmExpMagazzino, frmTrovaMagazzino, frmDatiPneumatici, frmValoreTotale, frmTariffario, frmExpTariffario, frmListino, frmTrovaTariffa, frmMenuContratti, frmContrattiNSC, frmNumerazione, frmImpPrenotazioni, frmExpContratti, frmDaSaldare, frmTrovaContrattiNSC, frmStampaContrattoNSC, frmStampaLav, frmStampaContrattoNCC, frmContrattiNCC, frmTrovaContrattiNCC, frmDaSaldareNCC, frmExpContrattiNCC, frmStampaNCC, frmMulte, frmExpMulte, frmSospeso, frmTrovaMulte, frmStampaRicorso, frmImpContrattiNSC, frmMenuPreventivi, frmPreventivi, frmImportaMagazzinoDoc, frmDatiVeicolo, frmExpPreventivi, frmTrovaPreventivi, frmSospesi, frmStampaPrev, frmAnteprimaPrev, frmCrea_PDF_Prev, frmDDT, frmCalendario, frmDatiTrasporto, frmSospesiDDT, frmTrovaDDT, frmExpDDT, frmStampaDDT, frmAnteprimaDDT, frmCrea_PDF_DDT, frmMenuFattureXML, frmFattureXML, frmNumerazioneXML, frmImportaMagazzino, frmAliquoteIva, frmMenuRiepCosti, frmRiepCosti, frmStatistiche, frmImpTipoDocumento, frmImpDivisa, frmImpProvince, frmImpRegimeFiscale, frmImpStatoLiquidazione, frmImpPaese, frmImpEsenzioneIva, frmIstruzioni, frmTrovaFattureXML, frmSospese, frmStampaFat, frmExpFattureXML, frmImpCondizioniPagamento, frmImpModalitaPagamento, frmImportaPreventivi, frmImportaDDT, frmImpSocioUnico, frmPlanning, frmAnteprimaPlanning, frmStampaPlanning, frmGiorno, frmPrivacy, frmIntervallo, frmRiepPrenotazioni};
}
