#pragma once
// Whole files of the shared folder (settings files, planner years, the logo):
// the discipline of Blocco.h. A write holds "<path>.blocco", reads the file
// again, changes it and replaces it by a rename, so a failure leaves the old
// file whole and no other workstation's write falls in between.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The whole content of a file; nothing when it cannot be opened or read.
std::optional<QByteArray> ContenutoFile(const QString &path);

// The whole content; a missing file reads as empty (and is created empty with
// crea), and so does a path that names none (PercorsoScelto), never created. Throws EInOutError when the file exists but cannot be read.
QByteArray LeggiFileIntero(const QString &path, bool crea = false);

// Under the hold, reads the file again (a missing one as empty), lets cambia
// change its bytes and writes them by a rename; cambia returns false to write
// nothing, and so does this; scritto, when given, runs once the new file is
// in place, still under the hold. Throws EInOutError (EArchivioInUso,
// EDiscoPieno), also when the file exists but cannot be read: rewriting it
// would lose it.
bool CambiaFileIntero(const QString &path, const std::function<bool(QByteArray &contenuto)> &cambia,
                      const std::function<void(const QByteArray &contenuto)> &scritto = {});

// Writes dati as the whole file, under the hold, by a rename. Throws as CambiaFileIntero.
void ScriviFileIntero(const QString &path, const QByteArray &dati);
// The same, where the caller holds the file (BloccoAccanto) and writes other
// files under the same hold.
void SostituisciTenuto(const QString &path, const QByteArray &dati);

// Keeps a copy of a file beside it: its name and ".danneggiato", then
// ".danneggiato2" and on; of dati when given (the bytes the user is told
// about), else of the file read now. An earlier copy is never written over;
// one holding the same bytes is used again. Empty when the file cannot be
// read or the copy written.
QString ConservaCopia(const QString &path, const std::optional<QByteArray> &dati = std::nullopt);
