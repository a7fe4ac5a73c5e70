#pragma once
#include "common/lists/CercaSchede.h"

// The texts of the year panel of an import.
struct TestiImportazione {
    QString titolo;  // lblTitolo
    QString info01;  // what the import is for
    QString info02;  // "N.B. ..."
    // The archive of a year ("2024" -> the path of "2024.car").
    QString (*archivio)(const QString &anno);
};

// An import from a yearly archive: the year panel first, whose year names the
// archive, then the filter and the result panels of the search.
class TfrmImportaAnno : public TfrmCercaSchede {
    Q_OBJECT
public:
    QWidget *panAnno;
    QLabel *lblTitolo, *lblInfo01, *lblInfo02, *lblInfoAnno, *lblFile;
    QLineEdit *txtAnno;
    QPushButton *btnApri, *btnClose, *btnNoCerca;

public Q_SLOTS:
    void FormShow() override;
    // A year of exactly four digits names the archive and leads to the filters.
    void btnApriClick();
    void btnCloseClick();

protected:
    TfrmImportaAnno(const DefinizioneElenco &definizione, const TipoRecord &record, FunzioneRiga riga,
                    QWidget *owner);
    // Sets the texts of the year panel and the archive of a year.
    void ImpostaAnno(const TestiImportazione &testi);
    std::optional<QString> PercorsoArchivio() const override;

private:
    QString (*m_archivio)(const QString &anno) = nullptr;
};

template <class TRec> using TImportaDi = TElencoDi<TRec, TfrmImportaAnno>;
