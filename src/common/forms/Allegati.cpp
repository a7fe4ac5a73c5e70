/*
 * Builds the paths of attached documents and creates a form's hidden attachment labels.
 */
#include "common/forms/Allegati.h"
#include "common/storage/AppDir.h"
#include "common/controls/Layout.h"
#include "common/storage/Record.h"
#include "common/text/Testo.h"

#include <algorithm>

QString CartellaAllegati() { return AppDir() + QStringLiteral("Documenti_Allegati/"); }

QString PercorsoAllegato(const QString &nome)
{
    QString t = Trim(nome);
    // Cuts after the last separator of either kind, so "a/b\c.pdf" gives "c.pdf"; with none, -1 +
    // 1 keeps the whole name. Blanks after the separator go too.
    t = Trim(t.mid(std::max(t.lastIndexOf(u'/'), t.lastIndexOf(u'\\')) + 1));
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String(".."))
        return {};
    return CartellaAllegati() + t;
}

void CreaEtichetteAllegati(QWidget *form, const std::array<QLabel **, 6> &labels)
{
    for (int i = 0; i < 3; ++i) {
        *labels[i] = HiddenLabel(form, NomeNumerato("lblFile", i + 1));
        *labels[i + 3] = HiddenLabel(form, NomeNumerato("lblDesc", i + 1));
    }
}
