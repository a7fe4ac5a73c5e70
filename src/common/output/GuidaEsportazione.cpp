/*
 * Shows the help window of an archive export by handing MostraGuida a list of paragraphs: the
 * caller's own comes first, then two fixed ones on making the file from the Excel icon and on
 * saving it, so exports differ only in title and opening.
 */
#include "common/output/GuidaEsportazione.h"
#include "common/controls/Moduli.h"

void MostraGuidaEsportazione(QWidget *owner, const QString &titolo, const QString &primoParagrafo)
{
    MostraGuida(owner, titolo,
                ParagrafiGuida({
                    primoParagrafo,
                    QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                                   "sull'icona di Excel. Questa operazione crea in tempo reale un file in formato XLS "
                                   "contenente le schede in archivio, che potrà essere aperto immediatamente "
                                   "rispondendo affermativamente al messaggio di domanda che appare."),
                    QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                                   "assegnandogli un nome qualsiasi."),
                }));
}
