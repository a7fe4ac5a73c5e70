#pragma once
// A record changed by another workstation since a form showed it: the fields
// whose stored bytes differ from those shown, and the one question asked
// before a save writes over them, for every kind of record.
#include "common/storage/Record.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct CampoCambiato {
    const FieldInfo *campo;
    QString archiviato, mostrato;
};

// The fields whose text differs between the bytes shown and the bytes stored,
// in the record's order, but for those in esclusi. Either may be shorter than
// a record (a file cut short, a new one): a field past its end is empty.
// With ora, the record the form would store now, each field is shown with its
// text there, and one that would store what is stored already is left out.
std::vector<CampoCambiato> CampiCambiati(const FieldList &campi, QByteArrayView mostrati, QByteArrayView archiviati,
                                         const std::vector<const FieldInfo *> &esclusi = {},
                                         std::optional<QByteArrayView> ora = std::nullopt);

// A field as the user knows it: the caption of its control (when given), or
// in a grid of numbered rows its column's caption and its row's number ("Quant.
// della riga 3"), else its name in the record.
QString NomeCampo(const QWidget *controllo, const FieldInfo &campo);

// A changed field's line: its name with its stored and shown values.
QString RigaCambiata(const CampoCambiato &c, const std::function<QString(const FieldInfo &)> &nome);
// The question's text: every changed field by its name, with its stored and
// shown values.
QString DomandaCambiataAltrove(const std::vector<CampoCambiato> &cambiati,
                               const std::function<QString(const FieldInfo &)> &nome);
// Asks it (default No); true when the user answers "Sì".
bool SostituireCambiateAltrove(const std::vector<CampoCambiato> &cambiati,
                               const std::function<QString(const FieldInfo &)> &nome);
// The same with Annulla besides (Esc), each answer said in the question: Sì
// puts the shown values over the stored ones, No keeps the stored ones and
// stores the other changes; none when the user cancels the save.
std::optional<bool> SostituireCambiateAltroveOAnnulla(const std::vector<CampoCambiato> &cambiati,
                                                      const std::function<QString(const FieldInfo &)> &nome);
