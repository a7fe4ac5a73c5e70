#pragma once
// The words of storage's errors and reports (common/storage/): the one place
// that turns what happened to a file into a message for the user.
#include "common/storage/Blocco.h"
#include "common/storage/Registrabile.h"

#include <QString>

class EInOutError;
struct Ripristinato;
enum class LogNonScritto;

// The error shown when an archive cannot be read or written.
QString ErroreArchivio();
// The same for the error given: another workstation's hold (during a write or
// a reading) and a full disk have their own messages.
QString ErroreArchivio(const EInOutError &e);

// The error shown when a settings or picture file of the program's folder
// cannot be written.
QString ErroreScrittura(const QString &path);
// The same for the error given: another workstation's hold, a full disk and
// a text that cannot be stored have their own messages.
QString ErroreScrittura(const QString &path, const EInOutError &e);

// The warning for a change of a record that a reading found not ended.
QString AvvisoRipristino(const Ripristinato &r);
// Makes the archives' reports of changes not ended reach the user as warnings,
// those of worker threads through the interface's thread (at start-up).
void MostraRipristini();

// The warning, once per file in a run, of a log of writes (Scritture.h) that
// cannot be written or is of another layout: the archive is read whole more
// often.
QString AvvisoScritture(const QString &log, LogNonScritto perche);
// Makes the archives' reports of logs of writes left unwritten reach the user
// as warnings, each log once in a run for each reason (at start-up).
void MostraScrittureNonAnnotate();

// The warning of a text holding characters that no stored text can hold
// (CaratteriNonCp1252), naming its field or key and those characters.
QString AvvisoNonRegistrabile(const QString &nome, const QString &caratteri);
// The same for the refusal of such a text.
QString AvvisoNonRegistrabile(const ETestoNonRegistrabile &e);
