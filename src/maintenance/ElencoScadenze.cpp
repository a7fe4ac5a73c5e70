/*
 * Ties the deadline lists to the maintenance form in both directions. The archive path is read
 * from the form's lblFile, so a list covers the year open there, and a chosen record returns to
 * the form through MostraScadenza. Both need frmScadenzario to exist.
 */
#include "maintenance/ElencoScadenze.h"
#include "maintenance/Scadenzario.h"
#include "common/text/Testo.h"

void MostraScadenza(const TRecScadenza &r, int numero)
{
    // Every field into its control (a flag neither "Sì" nor "No" unticks), and the number.
    frmScadenzario->CaricaScheda(r, numero);
}

QString ArchivioScadenzarioAperto() { return Trim(frmScadenzario->lblFile->text()); }

TElencoScadenze::TElencoScadenze(const QString &caption, const QString &titolo,
                                 std::function<bool(const TRecScadenza &)> filtro, QWidget *owner)
    : TElencoDi<TRecScadenza>({caption, titolo, false}, RigaElencoScadenze, owner),
      m_filtro(std::move(filtro))
{
}

void TElencoScadenze::FormShow()
{
    // The base prepares the window first; then the list is filled with the records that pass
    // m_filtro.
    TElencoDi<TRecScadenza>::FormShow();
    ElencaSe(m_filtro);
    txtTrova->setFocus();
}

void TElencoScadenze::ConsegnaScheda(const TRecScadenza &r, int numero) { MostraScadenza(r, numero); }

std::optional<QString> TElencoScadenze::PercorsoArchivio() const { return ArchivioScadenzarioAperto(); }
