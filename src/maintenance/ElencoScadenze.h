#pragma once
// The lists of deadlines of the year open on the maintenance form: the status
// lists and the search show the same line and hand the double-clicked record
// back to the form.
#include "common/lists/ListaSchede.h"
#include "maintenance/RecScadenza.h"

#include <functional>

// Shows the record on the maintenance form with its number: a save overwrites it.
void MostraScadenza(const TRecScadenza &r, int numero);
// The archive open on the maintenance form.
QString ArchivioScadenzarioAperto();

// A status list: the deadlines whose flag passes the list's test.
class TElencoScadenze : public TElencoDi<TRecScadenza> {
    Q_OBJECT
public Q_SLOTS:
    void FormShow() override;

protected:
    TElencoScadenze(const QString &caption, const QString &titolo, std::function<bool(const TRecScadenza &)> filtro,
                    QWidget *owner);
    void ConsegnaScheda(const TRecScadenza &r, int numero) override;
    std::optional<QString> PercorsoArchivio() const override;

private:
    std::function<bool(const TRecScadenza &)> m_filtro;
};
