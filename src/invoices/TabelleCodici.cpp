/*
 * Supplies the picker dialog with its fixed data: the rows of each code table together with its
 * titles, least width and font size. The literals go through righe into constant lists, built once
 * when the program initialises; definisci joins a list with its texts and sizes, and Definizione
 * keeps the results in one array indexed by the Tabella value. Each row is a code, then blanks, a
 * hyphen and a description. The dialog returns the row as one text and CodiceXml cuts the code
 * from its front, so nothing may be put before the code.
 */
#include "invoices/TabellaCodici.h"
#include "common/forms/Etichette.h"

#include <array>

namespace {

// Converts the literals one by one, keeping their order and any duplicates; sorting is left to the
// list control. Rows are told apart by commas alone: C++ joins adjacent literals, so a forgotten
// comma still compiles and melts two rows into one. The same joining lets a long row be split over
// two source lines, as RF10 is in kRegimiFiscali.
QStringList righe(std::initializer_list<const char *> testi)
{
    QStringList r;
    r.reserve(qsizetype(testi.size()));
    // The bytes are decoded as UTF-8, so the compiler must store narrow literals in that encoding.
    // In another one, accented rows such as "SM - Più soci" and the long dashes of kNatureIva
    // would come out as wrong characters.
    for (const char *t : testi)
        r << QString::fromUtf8(t);
    return r;
}

// The numbers leap from TD06 to TD16, so a row's place says nothing about its code: TD16 stands at
// index 6. Code that needs the document type has to read it from the row text, where it takes the
// first four characters.
const QStringList kTipiDocumento = righe({
    "TD01 - Fattura",
    "TD02 - Acconto/Anticipo su fattura",
    "TD03 - Acconto/Anticipo su parcella",
    "TD04 - Nota di credito",
    "TD05 - Nota di debito",
    "TD06 - Parcella",
    "TD16 - Integrazione fattura reverse charge interno",
    "TD17 - Integrazione/Autofattura per acquisto servizio dall'estero",
    "TD18 - Integrazione per acquisto di beni intracomunitari",
    "TD19 - Integrazione/Autofattura per acquisto di beni ex art. 17 c.2 DPR 633/72",
    "TD20 - Autofattura per regolarizzazione e integrazione delle fatture",
    "TD21 - Autofattura per splafonamento",
    "TD22 - Estrazione beni da Deposito IVA",
    "TD23 - Estrazione beni da Deposito IVA con versamento dell'IVA",
    "TD24 - Fattura differita di cui l'art. 21, comma 4, lett. a)",
    "TD25 - Fattura differita di cui l'art. 21, comma 4, terzo periodo lett. b)",
    "TD26 - Cessione di beni ammortizzabili e per passaggi interni (ex art.36 DPR 663/72)",
    "TD27 - Fattura per autoconsumo o per cessioni gratuite senza rivalsa",
});

// RF03 has no row here, so RF04 stands at index 2. RF10 and RF15 are each two literals joined by
// the compiler; the blank between the words at the join belongs to the first literal ("art. 74, "
// and then "c. 6") and must stay there. This table is listed in 12-pixel type, while the others
// use 14.
const QStringList kRegimiFiscali = righe({
    "RF01 - Regime Ordinario",
    "RF02 - Regime Contribuenti minimi (art. 1, c. 96-117, L. 244/07)",
    "RF04 - Regime Agricoltura e attività connesse a pesca (art. 34 e 34-bis, D.P.R. 633/72)",
    "RF05 - Regime Vendita sali e tabacchi (art. 74, c. 1, D.P.R. 633/72)",
    "RF06 - Regime Commercio fiammiferi (art. 74, c. 1, D.P.R. 633/72)",
    "RF07 - Regime Editoria (art. 74, c. 1, D.P.R. 633/72)",
    "RF08 - Regime Ruzazeru servizi telefonia pubblica (art. 74, c. 1, D.P.R. 633/72)",
    "RF09 - Regime Rivendita documenti di trasporto pubblico e di sosta (art. 74, c. 1, D.P.R. 633/72)",
    "RF10 - Regime Intrattenimenti, giochi e altre attività di cui alla tariffa allegata al D.P.R. 640/72 (art. 74, "
    "c. 6, D.P.R. 633/72)",
    "RF11 - Regime Agenzia viaggi e turismo (art. 74-ter, D.P.R. 633/72)",
    "RF12 - Regime Agriturismo (art. 5, c. 2, L. 413/91)",
    "RF13 - Regime Vendite a domicilio (art. 25-bis, c. 6, D.P.R. 600/73)",
    "RF14 - Regime Rivendita beni usati, oggetti d'arte, d'antiquariato o da collezione (art. 36, D.L. 41/95)",
    "RF15 - Regime Agenzie di vendite all'asta di oggetti d'arte, antiquariato o da collezione (art. 40-bis, D.L. "
    "41/95)",
    "RF16 - IVA per cassa P.A. (art. 6, c. 5, D.P.R. 633/1972)",
    "RF17 - IVA per cassa (art. 32-bis, D.L. 83/2012)",
    "RF18 - Altro",
    "RF19 - Regime forfettario",
});

// LS is written first, yet the sorted list shows LN above it. An index into this constant is
// therefore not an index into the list on screen; the dialog looks rows up in the list's own
// Righe().
const QStringList kStatiLiquidazione = righe({
    "LS - La società è in stato di liquidazione",
    "LN - La società NON è in stato di liquidazione",
});

// Rows are in code order, several to a source line, and the codes are three letters long:
// CodiceXml("EUR - Euro", 3) yields "EUR", while 4 would bring a blank along. The code identifies
// the currency, since descriptions share words: "Dollaro" occurs in many of them, so a search for
// it may need several clicks on Trova.
const QStringList kDivise = righe({
    "AED - Dirham degli Emirati Arabi Uniti", "AFN - Afghani afgano", "ALL - Lek albanese", "AMD - Dram armeno",
    "ANG - Fiorino delle Antille olandesi", "AOA - Kwanza angolano", "ARS - Peso argentino",
    "AUD - Dollaro australiano", "AWG - Fiorino di Aruba", "AZN - Manat azero",
    "BAM - Marco convertibile bosniaco", "BBD - Dollaro di Barbados", "BDT - Taka bengalese", "BGN - Lev bulgaro",
    "BHD - Dinaro del Bahrein", "BIF - Franco del Burundi", "BMD - Dollara della Bernuda", "BND - Dollaro del Brunei",
    "BOB - Boliviano boliviano", "BRL - Real brasiliano", "BSD - Dollaro delle Bahamas", "BTN - Ngultrum del Bhutan",
    "BWP - Pula del Botswana", "BYR - Rublo bielorusso", "BZD - Dollaro del Belize",
    "CAD - Dollaro canadese", "CDF - Franco congolese", "CHF - Franco svizzero", "CLP - Peso cileno",
    "CNY - Renminbi cinese (Yuan)", "COP - Peso colombiano", "CRC - Colon costaricano",
    "CUC - Peso cubano convertibile", "CUP - Peso cubano", "CVE - Escudo capoverdiano", "CZK - Corona ceca",
    "DJF - Franco di Gibuti", "DKK - Corona danese", "DOP - Peso dominicano", "DZD - Dinaro algerino",
    "EGP - Lira egiziano (o sterlina)", "ERN - Nakfa eritreo", "ETB - Birr etiope", "EUR - Euro",
    "FJD - Dollaro delle Figi", "FKP - Sterlina delle Falkland",
    "GBP - Sterlina britannica", "GEL - Lari georgiano", "GHS - Cedi ghanese", "GIP - Sterlina di Gibilterra",
    "GMD - Dalasi gambiano", "GNF - Franco guineano", "GTQ - Quetzal guatemalteco", "GYD - Dollaro della Guyana",
    "HKD - Dollaro di Hong Kong", "HNL - Lempira honduregna", "HRK - Kuna croata", "HTG - Gourde haitiano",
    "HUF - Fiorino ungherese",
    "IDR - Rupia indonesiano", "ILS - Nuovo siclo israeliano", "INR - Rupia indiana", "IQD - Dinaro iracheno",
    "IRR - Rial iraniano", "ISK - Corona islandese",
    "JMD - Dollaro giamaicano", "JOD - Dinaro giordano", "JPY - Yen",
    "KES - Scellino keniota", "KGS - Som kirghiso", "KHR - Riel cambogiano", "KMF - Franco delle Comore",
    "KPW - Won nordcoreano", "KRW - Won sudcoreano", "KWD - Dinaro kuwaitiano", "KYD - Dollaro delle Isole Cayman",
    "KZT - Tenge kazako",
    "LAK - Kip laotiano", "LBP - Lira libanese", "LKR - Rupia singalese", "LRD - Dollaro liberiano",
    "LSL - Loti del Lesotho", "LYD - Dinaro libico",
    "MAD - Dirham marocchino", "MDL - Leu moldavo", "MGA - Ariary malgascio", "MKD - Denar macedone",
    "MMK - Kyat birmano", "MNT - Tugrik mongolo", "MOP - Pataca di Macao", "MRO - Ouguiya mauritana",
    "MUR - Rupia mauriziana", "MVR - Rufiyaa delle Maldive", "MWK - Kwacha malawiano", "MXN - Peso messicano",
    "MYR - Ringgit malese", "MZN - Metical mozambicano",
    "NAD - Dollaro namibiano", "NGN - Naira nigeriana", "NIO - Cordoba nicaraguense", "NOK - Corona norvegese",
    "NPR - Rupia nepalese", "NZD - Dollaro neozelandese",
    "OMR - Rial dell'Oman",
    "PAB - Balboa panamense", "PEN - Sol peruviano", "PGK - Kina papuana", "PHP - Peso filippino",
    "PKR - Rupia pakistana", "PLN - Zloty polacco", "PYG - Guarani paraguaiano",
    "QAR - Riyal del Qatar",
    "RON - Leu rumeno", "RSD - Dinaro serbo", "RUB - Rublo russo", "RWF - Franco ruandese",
    "SAR - Riyal saudita", "SBD - Dollaro delle Isole Salomone", "SCR - Rupia delle Seychelles",
    "SDG - Sterlina sudanese", "SEK - Corona svedese", "SGD - Dollaro di Singapore", "SHP - Sterlina di Sant'Elena",
    "SLL - Leone della Sierra Leone", "SOS - Scellino somalo", "SRD - Dollaro del Suriname",
    "SSP - Sterlina sud sudanese", "STD - Dobra di Sao Tome e Principe", "SYP - Lira siriana (o sterlina)",
    "SZL - Lilangeni dello Swaziland",
    "THB - Baht thailandese", "TJS - Somoni tagiko", "TMT - Manat turkmeno", "TND - Dinaro tunisino",
    "TOP - Pa'anga tongano", "TRY - Lira turca", "TTD - Dollaro di Trinidad e Tobago",
    "TWD - Nuovo dollaro taiwanese", "TZS - Scellino tanzaniano",
    "UAH - Grivnia ucraina", "UGX - Scellino ugandese", "USD - Dollaro statunitense", "UYU - Peso uruguaiano",
    "UZS - Som uzbeko",
    "VEF - Bolivar venezuelano", "VND - Dong vietnamita", "VUV - Vatu di Vanuatu",
    "WST - Tala samoano",
    "XCD - Dollaro dei Caraibi Orientali",
    "YER - Rial yemenita",
    "ZAR - Rand sudafricano", "ZMW - Kwacha zambiano", "ZWL - Dollaro zimbabwiano",
});

// The two letters mean something only within their own table: "CH" is Chieti here and Svizzera in
// kPaesi, and "SU" is Sud Sardegna here and Socio unico in kSocioUnico. Whoever keeps just the
// code also has to know which table it came from. The code need not be the start of the name
// either, as "KR - Crotone" shows.
const QStringList kProvince = righe({
    "AG - Agrigento", "AL - Alessandria", "AN - Ancona", "AO - Aosta", "AP - Ascoli Piceno", "AQ - L'Aquila",
    "AR - Arezzo", "AT - Asti", "AV - Avellino",
    "BA - Bari", "BG - Bergamo", "BI - Biella", "BL - Belluno", "BN - Benevento", "BO - Bologna", "BR - Brindisi",
    "BS - Brescia", "BT - Barletta Andria Trani", "BZ - Bolzano",
    "CA - Cagliari", "CB - Campobasso", "CE - Caserta", "CH - Chieti", "CI - Carbonia Iglesias",
    "CL - Caltanissetta", "CN - Cuneo", "CO - Como", "CR - Cremona", "CS - Cosenza", "CT - Catania",
    "CZ - Catanzaro",
    "EN - Enna",
    "FC - Forlì Cesena", "FE - Ferrara", "FG - Foggia", "FI - Firenze", "FM - Fermo", "FR - Frosinone",
    "GE - Genova", "GO - Gorizia", "GR - Grosseto",
    "IM - Imperia", "IS - Isernia",
    "KR - Crotone",
    "LC - Lecco", "LE - Lecce", "LI - Livorno", "LO - Lodi", "LT - Latina", "LU - Lucca",
    "MB - Monza e Brianza", "MC - Macerata", "ME - Messina", "MI - Milano", "MN - Mantova", "MO - Modena",
    "MS - Massa Carrara", "MT - Matera",
    "NA - Napoli", "NO - Novara", "NU - Nuoro",
    "OG - Ogliastra", "OR - Oristano", "OT - Olbia Tempio",
    "PA - Palermo", "PC - Piacenza", "PD - Padova", "PE - Pescara", "PG - Perugia", "PI - Pisa", "PN - Pordenone",
    "PO - Prato", "PR - Parma", "PT - Pistoia", "PU - Pesaro e Urbino", "PV - Pavia", "PZ - Potenza",
    "RA - Ravenna", "RC - Reggio Calabria", "RE - Reggio Emilia", "RG - Ragusa", "RI - Rieti", "RM - Roma",
    "RN - Rimini", "RO - Rovigo",
    "SA - Salerno", "SI - Siena", "SO - Sondrio", "SP - La Spezia", "SR - Siracusa", "SS - Sassari",
    "SU - Sud Sardegna", "SV - Savona",
    "TA - Taranto", "TE - Teramo", "TN - Trento", "TO - Torino", "TP - Trapani", "TR - Terni", "TS - Trieste",
    "TV - Treviso",
    "UD - Udine",
    "VA - Varese", "VB - Verbano Cusio Ossola", "VC - Vercelli", "VE - Venezia", "VI - Vicenza", "VR - Verona",
    "VS - Medio Campidano", "VT - Viterbo", "VU - Vibo Valentia",
});

// The order follows the code, not the Italian name, so Germania stands under DE and Svizzera under
// CH; the search box is the way to reach a country by name. Accents are part of the row text: for
// "PE - Perù" to be selected on opening, ApriSu must be given that same whole text, since FormShow
// compares entire rows.
const QStringList kPaesi = righe({
    "AD - Andorra", "AE - Emirati Arabi Uniti", "AF - Afghanistan", "AG - Antigua e Barbuda", "AI - Anguilla",
    "AL - Albania", "AM - Armenia", "AO - Angola", "AQ - Antartide", "AR - Argentina", "AS - Samoa Americane",
    "AT - Austria", "AU - Australia", "AW - Aruba", "AX - Isole Aland", "AZ - Azerbaigian",
    "BA - Bosnia ed Erzegovina", "BB - Barbados", "BD - Bangladesh", "BE - Belgio", "BF - Burkina Faso",
    "BG - Bulgaria", "BH - Bahrein", "BI - Burundi", "BJ - Benin", "BL - Saint-Barthélemy", "BM - Bermuda",
    "BN - Brunei", "BO - Bolivia", "BQ - Isole BES", "BR - Brasile", "BS - Bahamas", "BT - Bhutan",
    "BV - Isola Bouvet", "BW - Botswana", "BY - Bielorussia", "BZ - Belize",
    "CA - Canada", "CC - Isole Cocos", "CD - Repubblica Democratica del Congo", "CF - Repubblica Centrafricana",
    "CG - Repubblica del Congo", "CH - Svizzera", "CI - Costa d'Avorio", "CK - Isole Cook", "CL - Cile",
    "CM - Camerun", "CN - Cina", "CO - Colombia", "CR - Costa Rica", "CU - Cuba", "CV - Capo Verde",
    "CW - Curacao", "CX - Isola di Natale", "CY - Cipro", "CZ - Repubblica Ceca",
    "DE - Germania", "DJ - Gibuti", "DK - Danimarca", "DM - Dominica", "DO - Repubblica Dominicana",
    "DZ - Algeria",
    "EC - Ecuador", "EE - Estonia", "EG - Egitto", "EH - Sahara Occidentale", "ER - Eritrea", "ES - Spagna",
    "ET - Etiopia",
    "FI - Finlandia", "FJ - Figi", "FK - Isole Falkland", "FM - Micronesia", "FO - Isole Faroe", "FR - Francia",
    "GA - Gabon", "GB - Regno Unito", "GD - Grenada", "GE - Georgia", "GF - Guyana Francese", "GG - Guernsey",
    "GH - Ghana", "GI - Gibilterra", "GL - Groenlandia", "GM - Gambia", "GN - Guinea", "GP - Guadalupa",
    "GQ - Guinea Equatoriale", "GR - Grecia", "GS - Georgia del Sud e Isole Sandwich meridionali",
    "GT - Guatemala", "GU - Guam", "GW - Guinea-Bissau", "GY - Guyana",
    "HK - Hong Kong", "HM - Isole Heard e McDonald", "HN - Honduras", "HR - Croazia", "HT - Haiti",
    "HU - Ungheria",
    "ID - Indonesia", "IE - Irlanda", "IL - Israele", "IM - Isola di Man", "IN - India",
    "IO - Territori Britannici dell'Oceano Indiano", "IQ - Iraq", "IR - Iran", "IS - Islanda", "IT - Italia",
    "JE - Jersey", "JM - Giamaica", "JO - Giordania", "JP - Giappone",
    "KE - Kenya", "KG - Kirghizistan", "KH - Cambogia", "KI - Kiribati", "KM - Comore",
    "KN - Saint Kitts e Nevis", "KP - Corea del Nord", "KR - Corea del Sud", "KW - Kuwait", "KY - Isole Cayman",
    "KZ - Kazakistan",
    "LA - Laos", "LB - Libano", "LC - Santa Lucia", "LI - Liechtenstein", "LK - Sri Lanka", "LR - Liberia",
    "LS - Lesotho", "LT - Lituania", "LU - Lussemburgo", "LV - Lettonia", "LY - Libia",
    "MA - Marocco", "MC - Monaco", "MD - Moldavia", "ME - Montenegro", "MF - Saint-Martin", "MG - Madagascar",
    "MH - Isole Marshall", "MK - Macedonia", "ML - Mali", "MM - Birmania", "MN - Mongolia", "MO - Macao",
    "MP - Isole Marianne Settentrionali", "MQ - Martinica", "MR - Mauritania", "MS - Montserrat", "MT - Malta",
    "MU - Mauritius", "MV - Maldive", "MW - Malawi", "MX - Messico", "MY - Malesia", "MZ - Mozambico",
    "NA - Namibia", "NC - Nuova Caledonia", "NE - Niger", "NF - Isola Norfolk", "NG - Nigeria", "NI - Nicaragua",
    "NL - Paesi Bassi", "NO - Norvegia", "NP - Nepal", "NR - Nauru", "NU - Niue", "NZ - Nuova Zelanda",
    "OM - Oman",
    "PA - Panama", "PE - Perù", "PF - Polinesia Francese", "PG - Papa Nuova Guinea", "PH - Filippine",
    "PK - Pakistan", "PL - Polonia", "PM - Saint-Pierre e Miquelon", "PN - Isole Pitcairn", "PR - Porto Rico",
    "PS - Palestina", "PT - Portogallo", "PW - Palau", "PY - Paraguay",
    "QA - Qatar",
    "RE - Riunione", "RO - Romania", "RS - Serbia", "RU - Russia", "RW - Ruanda",
    "SA - Arabia Saudita", "SB - Isole Salomone", "SC - Seychelles", "SD - Susan", "SE - Svezia",
    "SG - Singapore", "SH - Sant'Elena, Isola di Ascensione e Tristan da Cunha", "SI - Slovenia",
    "SJ - Svalbard e Jan Mayen", "SK - Slovacchia", "SL - Sierra Leone", "SM - San Marino", "SN - Senegal",
    "SO - Somalia", "SR - Suriname", "SS - Sud Sudan", "ST - Sao Tomé e Principe", "SV - El Salvador",
    "SX - Sint Maarten", "SY - Siria", "SZ - Swaziland",
    "TC - Isole Turks e Caicos", "TD - Ciad", "TF - Territori Francesi del Sud", "TG - Togo", "TH - Thailandia",
    "TJ - Tagikistan", "TK - Tokelau", "TL - Timor Est", "TM - Turkmenistan", "TN - Tunisia", "TO - Tonga",
    "TR - Turchia", "TT - Trinidad e Tobago", "TV - Tuvalu", "TW - Repubblica di Cina", "TZ - Tanzania",
    "UA - Ucraina", "UG - Uganda", "UM - Isole minori esterne degli Stati Uniti", "US - Stati Uniti d'America",
    "UY - Uruguay", "UZ - Uzbekistan",
    "VA - Città del Vaticano", "VC - Saint Vincent e Grenadine", "VE - Venezuela", "VG - Isole Vergini Britanniche",
    "VI - Isole Vergini Americane", "VN - Vietnam", "VU - Vanuatu",
    "WF - Wallis e Futuna", "WS - Samoa",
    "YE - Yemen", "YT - Mayotte",
    "ZA - Sudafrica", "ZM - Zambia", "ZW - Zimbabwe",
});

// Short codes are padded with blanks so that the hyphens line up in the fixed-width row font: "N1"
// and three blanks take five characters, as do "N2.1" and one blank. The padding, and the long
// dash that differs from the ASCII hyphen, both count when a row is compared as a whole: "N4 -
// Esenti" with single blanks does not match the row here, and FormShow would not select it.
const QStringList kNatureIva = righe({
    "N1   - Escluse ex art. 15",
    "N2.1 - Non soggette ad IVA ai sensi degli artt. da 7 a 7-septies del DPR 633/72",
    "N2.2 - Non soggette - Altri casi",
    "N3.1 - Non imponibili \u2013 Esportazioni",
    "N3.2 - Non imponibili \u2013 Cessioni intracomunitarie",
    "N3.3 - Non imponibili \u2013 Cessioni verso San Marino",
    "N3.4 - Non imponibili \u2013 Operazioni assimilate alle cessioni all'esportazione",
    "N3.5 - Non imponibili \u2013 A seguito di dichiarazioni d'intento",
    "N3.6 - Non imponibili \u2013 Altre operazioni che non concorrono alla formazione del plafond",
    "N4   - Esenti",
    "N5   - Regime del margine / IVA non esposta in fattura",
    "N6.1 - Inversione contabile \u2013 Cessione di rottami e altri materiali di recupero",
    "N6.2 - Inversione contabile \u2013 Cessione di oro e argento puro",
    "N6.3 - Inversione contabile \u2013 Subappalto nel settore edile",
    "N6.4 - Inversione contabile \u2013 Cessione di fabbricati",
    "N6.5 - Inversione contabile \u2013 Cessione di telefoni cellulari",
    "N6.6 - Inversione contabile \u2013 Cessione di prodotti elettronici",
    "N6.7 - Inversione contabile \u2013 Prestazioni comparto edile e settori connessi",
    "N6.8 - Inversione contabile \u2013 Operazioni settore energetico",
    "N6.9 - Inversione contabile \u2013 Altri casi",
    "N7   - IVA assolta in altro stato UE (vendite a distanza)",
});

// Each row opens with a four-character code, so CodiceXml applied to "TP02 - Pagamento completo"
// with 4 gives "TP02". Unlike kStatiLiquidazione, the rows already stand in the order the sorted
// list shows.
const QStringList kCondizioniPagamento = righe({
    "TP01 - Pagamento a rate",
    "TP02 - Pagamento completo",
    "TP03 - Anticipo",
});

// Numbers below ten carry a leading zero, which makes sorting by text the same as sorting by
// number: without it "MP9" would come after "MP10". The codes run from MP01 to MP23 with none left
// out, but the index is one less than the number, so MP05 is at index 4.
const QStringList kModalitaPagamento = righe({
    "MP01 - Contanti",
    "MP02 - Assegno",
    "MP03 - Assegno circolare",
    "MP04 - Contanti presso Tesoreria",
    "MP05 - Bonifico",
    "MP06 - Vaglia cambiario",
    "MP07 - Bollettino bancario",
    "MP08 - Carta di pagamento",
    "MP09 - RID",
    "MP10 - RID utenze",
    "MP11 - RID veloce",
    "MP12 - RIBA",
    "MP13 - MAV",
    "MP14 - Quietanza erario",
    "MP15 - Giroconto su conti di contabilità speciale",
    "MP16 - Domiciliazione bancaria",
    "MP17 - Domiciliazione postale",
    "MP18 - Bollettino di c/c postale",
    "MP19 - SEPA Direct Debit",
    "MP20 - SEPA Direct Debit CORE",
    "MP21 - SEPA Direct Debit B2B",
    "MP22 - Trattenuta su somme già riscosse",
    "MP23 - PagoPA",
});

// Added in this order; the list shows "SM" first.
const QStringList kSocioUnico = righe({
    "SU - Socio unico",
    "SM - Più soci",
});

// Makes one table's definition from narrow literals and a list built by righe. The returned braces
// fill DefinizioneTabella by position, not by name: its first three members are all QString and
// the last two both int, so reordering those in the struct, or swapping arguments of one type,
// would still compile and show the wrong text or size. The list is copied, but Qt shares the data
// between copies until one is altered, so the rows aren't duplicated in memory.
DefinizioneTabella definisci(const char *titolo, const char *banner, const QStringList &righe, int larghezza,
                             int carattere)
{
    const QString t = QString::fromUtf8(titolo);
    // The caption gets a leading blank and the print title doesn't: "Tabella Socio Unico" becomes
    // " Tabella Socio Unico" in the first member and stays as it is in the second.
    return {u' ' + t, t, QString::fromUtf8(banner), righe, larghezza, carattere};
}

} // namespace

// Hands out a reference to an entry that lives until the program ends, which is why a dialog can
// keep it as a member instead of a copy. The lists above are set up during static initialisation,
// so this must not be called from the initialiser of a global in another source file: it could run
// before the lists exist.
const DefinizioneTabella &Definizione(Tabella tabella)
{
    // Built at the first call and kept from then on. The entries have to stand in the order of the
    // Tabella enumerators, since the value is the index and nothing else links the two. A new
    // table needs its enumerator, a higher kTabelle and an entry at the matching place. With an
    // entry too few the array still compiles, and its last element is left with empty texts, no
    // rows and zero sizes; one too many is refused by the compiler.
    static const std::array<DefinizioneTabella, kTabelle> tabelle = {
        definisci("Tabella tipi di documento", "TIPI DI DOCUMENTO", kTipiDocumento, 1600, 14),
        definisci("Tabella tipi di divisa", "TIPI DI DIVISA", kDivise, 700, 14),
        definisci("Tabella province italiane", "PROVINCE ITALIANE", kProvince, 700, 14),
        definisci("Tabella Regimi Fiscali", "REGIMI FISCALI", kRegimiFiscali, 1600, 12),
        definisci("Tabella Stati Liquidazione", "STATI LIQUIDAZIONE", kStatiLiquidazione, 1600, 14),
        definisci("Tabella Paesi del mondo", "PAESI DEL MONDO", kPaesi, 700, 14),
        definisci("Tabella natura non imponibilità IVA", "NATURA NON IMPONIBILITA' IVA", kNatureIva, 700, 14),
        definisci("Tabella condizioni di pagamento", "CONDIZIONI PAGAMENTO", kCondizioniPagamento, 1600, 14),
        definisci("Tabella modalità di pagamento", "MODALITA' PAGAMENTO", kModalitaPagamento, 1500, 14),
        definisci("Tabella Socio Unico", "SOCIO UNICO", kSocioUnico, 1200, 14),
    };
    // The enumerators count from 0, so Tabella::Paesi is 5 and picks the sixth entry, the one with
    // kPaesi, 700 and 14. The index isn't checked: a Tabella made by casting a number has to lie
    // between 0 and kTabelle - 1.
    return tabelle[std::size_t(tabella)];
}
