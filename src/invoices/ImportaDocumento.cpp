#include "invoices/ImportaDocumento.h"
#include "common/Messaggi.h"
#include "common/Numeri.h"
#include "common/Registro.h"
#include "invoices/RecFattura.h"

namespace {

// The invoice field a control stands for, as a warning names it.
QString NomeCampo(const QString &controllo)
{
    const QString linea = QStringLiteral(" della linea %1").arg(controllo.right(2).toInt());
    if (controllo.startsWith(QStringLiteral("txtPrezzoUni")))
        return QStringLiteral("\"Prezzo unitario\"") + linea;
    if (controllo == QStringLiteral("txtNumeroDDT"))
        return QStringLiteral("\"Numero DDT\"");
    if (controllo == QStringLiteral("txtDataDDT"))
        return QStringLiteral("\"Data DDT\"");
    return controllo;
}

} // namespace

TfrmImportaDocumento::TfrmImportaDocumento(const DefinizioneElenco &definizione, const TipoRecord &record,
                                           FunzioneRiga riga, QWidget *owner)
    : TfrmImportaAnno(definizione, record, riga, owner)
{
}

void TfrmImportaDocumento::Imposta(const DocumentoImportato &documento)
{
    ImpostaAnno(documento.testi);
    SetGradient(documento.sfondo, Qt::white);
    m_estremi = documento.estremi;
}

void TfrmImportaDocumento::ImportaInFattura(ValoriFattura valori)
{
    if (Chiamante() != Tag::fatturexml || !m_consegna)
        return;
    // Everything is checked before the first control is written.
    for (auto &[controllo, testo] : valori) {
        if (controllo.startsWith(QStringLiteral("txtPrezzoUni")))
            testo = ImportoImportato(testo, 4, QString());
        const int capacita = CapacitaCampo(controllo);
        if (capacita > 0 && testo.size() > capacita) {
            Avviso(QStringLiteral("Attenzione: il valore \"%1\" supera i %2 caratteri del campo %3 della fattura: "
                                  "i dati non possono essere importati.")
                       .arg(testo)
                       .arg(capacita)
                       .arg(NomeCampo(controllo)),
                   TMsgDlgType::mtWarning);
            return;
        }
    }
    m_consegna(valori);
}
