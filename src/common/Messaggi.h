/*
 * Gives strings that must match in several places a single spelling. Each constant is an inline
 * QString, so the units that include the header share one object and no source file has to define
 * it. Every tag's text is spelled exactly like its identifier, letter case included, and an edit
 * to one should keep the other in step.
 */
#pragma once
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
// This tag and the next differ only in letter case, as do scadenzario and Scadenzario below. An
// exact comparison takes them as different tags, so one cannot stand in for the other.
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
} // namespace Tag

// The product's name as captions show it.
inline const QString kProdotto = QStringLiteral("Ruzazeru Trivanta Pro 4.0");
