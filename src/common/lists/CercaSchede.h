#pragma once
#include "common/lists/DialogoElenco.h"
#include "common/text/Testo.h"

#include <vector>

// A search dialog: the filter panel before the result panel. A record is listed
// when every filled filter occurs in its field (a-z and A-Z alike).
class TfrmCercaSchede : public TfrmElenco {
    Q_OBJECT
public:
    QWidget *panAvvio;
    QPushButton *btnCerca;
    QPushButton *btnAnnulla;
    QLabel *lblConta;
    QLabel *lblAttendere;
    QLabel *lblMemory;

    // The filter edits in the order of the search and of the Enter chain.
    std::vector<QLineEdit *> Filtri() const;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void btnCercaMouseDown();
    // CercaSchede.
    void btnCercaClick();
    void btnAnnullaClick();

protected:
    TfrmCercaSchede(const DefinizioneElenco &definizione, const TipoRecord &record, FunzioneRiga riga,
                    QWidget *owner);
    // A filter edit searching a record field; a wide one takes a whole row,
    // the others stand two by two.
    QLineEdit *AggiungiFiltro(const QString &etichetta, const QString &nome, const FieldInfo &campo,
                              bool largo = false);
    // The same for the edit named "txt" and the field's name:
    // AggiungiFiltro("Targa:", &TRecMulta::Targa).
    QLineEdit *AggiungiFiltro(const QString &etichetta, const FieldInfo &campo, bool largo = false)
    {
        return AggiungiFiltro(etichetta, QStringLiteral("txt") + campo.name, campo, largo);
    }
    template <class TRec, int N>
    QLineEdit *AggiungiFiltro(const QString &etichetta, ShortString<N> TRec::*campo, bool largo = false)
    {
        return AggiungiFiltro(etichetta, CampoDi(campo), largo);
    }
    // The caller's tag, trimmed.
    QString Chiamante() const { return Trim(lblMemory->text()); }

private:
    struct Filtro {
        QLineEdit *edit;
        FieldInfo campo;
    };
    // A filter of blanks only is not in use; any other is used as typed.
    static bool InUso(const Filtro &f);
    std::vector<Filtro> m_filtri;
    QGridLayout *m_griglia;
    int m_riga = 0, m_colonna = 0;
};

template <class TRec> using TCercaDi = TElencoDi<TRec, TfrmCercaSchede>;
