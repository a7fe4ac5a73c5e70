#pragma once
// The dialog of every archive export: the whole archive in a grid (column 0 the
// record number, never exported), written on request to a spreadsheet file in
// the program folder. An export declares only its archive and columns.
#include "common/output/FoglioXls.h"
#include "common/output/Griglia.h"
#include "common/controls/Layout.h"
#include "common/storage/Record.h"
#include "platform/Form.h"

#include <QLabel>
#include <functional>
#include <vector>

struct ColonnaEsportazione {
    QString nome;            // "colCliente"
    QString intestazione;    // header on screen and in the file
    int larghezzaGriglia;
    int larghezzaFile;
    bool modificabile;       // editable in the grid (the archive never changes)
    QStringList campi;       // record fields, each trimmed; none: the sort key of a selection
    QString modello = {};    // "%1 %2" style; empty: the fields joined by one blank
    QString intestazioneFile = {}; // the header in the file, where it differs from the screen's
    bool destra = false;     // the file's data cells aligned right (amounts)
};

struct DefinizioneEsportazione {
    QString caption;
    TipoRecord record;       // TipoRecord::Di<TRecCliente>()
    QString file;            // "Clienti.xls"
    QString foglio;          // sheet name
    std::vector<ColonnaEsportazione> colonne;
};

class TEsportazioneExcel : public TForm {
    Q_OBJECT
public:
    TEsportazioneExcel(const DefinizioneEsportazione &definizione, QWidget *owner = nullptr);

    QWidget *panContainer;
    QWidget *shpSfondo;
    ClickLabel *imgLogo;
    ClickLabel *cmdEsporta;
    ClickLabel *cmdGuida;
    ClickLabel *cmdEsci;
    TGriglia *grdRecords;
    QWidget *shpInfo;
    QLabel *panInfo;

    // True when the grid holds the whole archive.
    bool GrigliaCompleta() const { return m_completa; }

public Q_SLOTS:
    void FormShow() override;
    virtual void cmdEsportaClick();
    virtual void cmdGuidaClick() = 0;
    void cmdEsciClick();
    void cmdEsportaMouseMove();
    void cmdGuidaMouseMove();
    void cmdEsciMouseMove();
    void FormMouseMove();

protected:
    // The archive read by the grid; the record type's file unless overridden.
    virtual QString PercorsoArchivio() const;
    // What the question after a written file says first (nothing unless overridden).
    virtual QString NotaEsportazione() const { return {}; }

    enum class Esito { Elencate, ArchivioVuoto, Errore };
    // A selection of the archive in chronological order: the records for which
    // accetta holds, numbered 1, 2 ... in reading order, sorted by the column
    // without fields, which chiave fills (OrdinaGriglia; equal keys in reading
    // order); the numbers stay with their rows. An archive without records
    // leaves the grid as it was. A failure empties the grid, is shown, and the
    // export is refused: a grid missing records never passes for complete.
    Esito RiempiSelezione(const std::function<bool(const char *record)> &accetta,
                          const std::function<QString(const char *record)> &chiave);
    // The same on the typed record.
    template <class TRec>
    Esito RiempiSelezioneSe(const std::function<bool(const TRec &r)> &accetta,
                            const std::function<QString(const TRec &r)> &chiave)
    {
        return RiempiSelezione([&](const char *dati) { return accetta(VistaScheda<TRec>(dati)); },
                               [&](const char *dati) { return chiave(VistaScheda<TRec>(dati)); });
    }

private:
    // A grid cell is made of pieces: a fixed text, or a record field trimmed.
    struct Pezzo {
        QString testo;
        const FieldInfo *campo;
    };
    DefinizioneEsportazione m_def;
    std::vector<std::vector<Pezzo>> m_celle;
    bool m_completa = true;

    // The cells of a record after its number: column kChiave (1-based; 0 for
    // none) takes the text of chiave instead of its pieces.
    void ScriviCelle(TabellaTesti &righe, const char *record, int kChiave = 0,
                     const std::function<QString(const char *)> &chiave = {}) const;
};
