#pragma once
#include "documents/Documento.h"

#define TRECDDT_FIELDS(FIELD, FLAG, ARRAY)                                                         \
    DOCUMENTO_TESTA(FIELD, FLAG, ARRAY)                                                            \
    FIELD(Vettore, 50, "memVettore")                                                               \
    FIELD(Destinazione, 50, "memDestinazione")                                                     \
    FIELD(Causale, 50, "memCausale")                                                               \
    FIELD(Aspetto, 50, "memAspetto")                                                               \
    FIELD(OraPartenza, 50, "memOraPartenza")                                                       \
    FIELD(OraConsegna, 50, "memOraConsegna")                                                       \
    FIELD(Porto, 30, "memPorto")                                                                   \
    DOCUMENTO_RIGHE(FIELD, FLAG, ARRAY)
DECLARE_RECORD(TRecDDT, TRECDDT_FIELDS, 4957, ARCHIVIO_ANNUALE(".ddt"))

// The list line of a document ("DDT n. ..."): number and date, customer, VAT
// number, references and total.
QString RigaElencoDDT(const TRecDDT &r);

// The transport documents of one year, with the transport data.
class TfrmDDT : public TDocumento {
    Q_OBJECT
public:
    explicit TfrmDDT(QWidget *owner = nullptr);
    // Built in steps: the first here, the others by ProssimoPasso().
    TfrmDDT(QWidget *owner, APassi);

    QPushButton *cmdDatiTrasporto;
    QLabel *memVettore, *memDestinazione, *memCausale, *memAspetto, *memOraPartenza, *memOraConsegna, *memPorto;

public Q_SLOTS:
    void cmdDatiTrasportoClick() { cmdDatiClick(); }
};

extern TfrmDDT *frmDDT;
