#pragma once
// The record sheet ("Scheda informativa") of the register forms: one A4
// portrait page with a title, rows of caption and value and a footer with the
// print date and time, printed, previewed or written as PDF.
#include "platform/Report.h"

#include <QString>
#include <memory>
#include <vector>

class QWidget;

struct RigaScheda {
    QString titolo;
    QString valore;
};

// The sheet template with its design-time texts: imgLogo, txtTitolo, the lines
// linSepara01 / linSepara02, titCampo01.. / txtCampo01.. (righe rows 10 mm apart
// from 24 mm) and txtCalce. A text too long for its box wraps inside it and
// its row grows.
std::unique_ptr<TfrxReport> CreaScheda(int righe = 24);

// Positions in millimetres, as the sheet is designed, in report units.
QRectF RettangoloMm(double left, double top, double width, double height);

// An Arial text of the given size at a place in millimetres.
TfrxObject *TestoMm(TfrxBand *band, const QString &nome, double x, double y, double w, double h, double punti,
                    const QString &testo = {}, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// Fills the sheet: portrait, the title, row k's caption and value, and the
// footer "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm".
void CompilaScheda(TfrxReport &rep, const QString &titolo, const std::vector<RigaScheda> &righe);

// The print dialog, then the printer: a cancel reports nothing, a failure an error.
void StampaScheda(TfrxReport &rep, QWidget *owner);
// Prints through the print dialog; a failed print shows the error text and
// gives false (a cancelled dialog gives true).
bool StampaOAvvisa(TfrxReport &rep, QWidget *owner, const QString &errore);
// The error of a list or summary that could not be printed.
QString ErroreStampaElenco();
void AnteprimaScheda(TfrxReport &rep, QWidget *owner);
// Writes the sheet as PDF in the program folder (an old file is replaced) and
// offers to open it; a failure is reported and the question not asked.
bool PdfScheda(const TfrxReport &rep, const QString &nomeFile);
// The same with the document information given: the answer to the question,
// or mrNone when the file could not be written.
int EsportaPdf(const TfrxReport &rep, const QString &nomeFile, const TPdfInfo &info);

// The PDF document information of every sheet.
TPdfInfo InfoScheda();
QString ErroreStampaScheda();
QString ErrorePdfScheda();
