#pragma once
// When a maintenance deadline warns: from Avviso days before its Data up to
// and including that day. The form's alert and the imminent summary both ask here.
#include "maintenance/RecScadenza.h"

#include <QDate>
#include <QString>
#include <optional>

// True when the deadline is imminent on the day; nothing when its Data is not a
// date or its Avviso not a whole number (such a record warns of nothing).
std::optional<bool> ScadenzaImminente(const TRecScadenza &r, const QDate &oggi);

// The yearly deadline archive of a year: program folder + year + ".sca".
QString ArchivioScadenzario(const QString &anno);

// How many deadlines of the archive are imminent on the day; records that do
// not convert are skipped. Throws EInOutError when the archive cannot be read.
int ContaImminenti(const QString &path, const QDate &oggi);
