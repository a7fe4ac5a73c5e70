#pragma once
// The spreadsheet file every export writes: an HTML table that spreadsheet
// programs open as a workbook of one sheet, on one line, in Windows-1252.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class TGriglia;
class TabellaTesti;

struct ColonnaXls {
    QString intestazione;
    int larghezza;
    bool destra = false; // data cells aligned right (amounts); headers stay left
};

// A cell text as the file holds it: "&", "<", ">" and '"' as entities, every
// blank after the first of a run as a reference (HTML folds runs of blanks),
// control characters and characters Windows-1252 lacks as numeric references.
QString TestoCella(const QString &text);

// The whole file: the sheet name, the header row, then one row per entry of
// righe, each cell trimmed. Every data cell is marked as text, so that a
// spreadsheet keeps "0012" or "=1+1" as typed.
QByteArray FoglioXls(const QString &foglio, const std::vector<ColonnaXls> &colonne,
                     const std::vector<QStringList> &righe);

// The same file written at percorso through a temporary file, a block at a
// time, from the rows of a grid: columns 1..colonne.size() (column 0 is the
// running number). False when the file could not be written.
bool ScriviFoglioXls(const QString &percorso, const QString &foglio, const std::vector<ColonnaXls> &colonne,
                     const TabellaTesti &righe);

// The export command of every grid: asks before writing, writes the file in the
// program folder through a temporary file, reports a failure, then offers to
// open it, after the note when there is one. True when the file was written.
bool EsportaGriglia(const TGriglia *grid, const QString &nomeFile, const QString &foglio,
                    const std::vector<ColonnaXls> &colonne, const QString &nota = QString());

// The messages of the export.
QString DomandaEsportazione();
// The question after a written file; a note stands before the question.
QString EsportazioneRiuscita(const QString &nota = QString());
QString ErroreEsportazione();
