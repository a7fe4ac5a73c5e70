#pragma once
// The fixed names the program compares or shows: the caller tags of the
// shared dialogs and the product's name.
#include <QString>

// Caller tags that the shared dialogs compare exactly.
namespace Tag {
inline const QString avvio = QStringLiteral("avvio");
inline const QString clienti = QStringLiteral("clienti");
inline const QString flotta = QStringLiteral("flotta");
inline const QString prenotazioni = QStringLiteral("prenotazioni");
inline const QString contrattinsc = QStringLiteral("contrattinsc");
inline const QString contrattincc = QStringLiteral("contrattincc");
inline const QString preventivi = QStringLiteral("preventivi");
inline const QString ddt = QStringLiteral("ddt");
inline const QString fatturexml = QStringLiteral("fatturexml");
inline const QString fattureXML = QStringLiteral("fattureXML");
inline const QString scadenzario = QStringLiteral("scadenzario");
inline const QString Scadenzario = QStringLiteral("Scadenzario");
inline const QString magazzino = QStringLiteral("magazzino");
inline const QString tariffario = QStringLiteral("tariffario");
inline const QString multe = QStringLiteral("multe");
inline const QString nsc = QStringLiteral("nsc");
inline const QString ncc = QStringLiteral("ncc");
inline const QString planning = QStringLiteral("planning");
inline const QString fatture = QStringLiteral("fatture");
inline const QString riepilogo = QStringLiteral("riepilogo");
inline const QString statistiche = QStringLiteral("statistiche");
inline const QString nsc_datainizio = QStringLiteral("nsc_datainizio"), nsc_datafine = QStringLiteral("nsc_datafine"), ncc_datainizio = QStringLiteral("ncc_datainizio"), ncc_datafine = QStringLiteral("ncc_datafine"), dataddt = QStringLiteral("dataddt"), fatturexml_data = QStringLiteral("fatturexml_data"), fatturexml_dataddt = QStringLiteral("fatturexml_dataddt");
// Keys of the electronic invoice's code tables and line pickers.
inline const QString tipodocumento = QStringLiteral("tipodocumento");
inline const QString divisa = QStringLiteral("divisa");
inline const QString regimefiscaleditta = QStringLiteral("regimefiscaleditta");
inline const QString provditta = QStringLiteral("provditta");
inline const QString ufficioditta = QStringLiteral("ufficioditta");
inline const QString statoliquidazioneditta = QStringLiteral("statoliquidazioneditta");
inline const QString sociounico = QStringLiteral("sociounico");
inline const QString paesecliente = QStringLiteral("paesecliente");
inline const QString nazionecliente = QStringLiteral("nazionecliente");
inline const QString provcliente = QStringLiteral("provcliente");
inline const QString condizionipagamento = QStringLiteral("condizionipagamento");
inline const QString modalitapagamento = QStringLiteral("modalitapagamento");
// "linea01".."linea50" (article of a line) and "esenz01".."esenz50" (natura of a line).
inline QString linea(int n) { return QStringLiteral("linea%1").arg(n, 2, 10, QLatin1Char('0')); }
inline QString esenz(int n) { return QStringLiteral("esenz%1").arg(n, 2, 10, QLatin1Char('0')); }
} // namespace Tag

// The product's name as captions show it.
inline const QString kProdotto = QStringLiteral("Ruzazeru Trivanta Pro 4.0");
