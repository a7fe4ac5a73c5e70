#pragma once
// A dialog that lists the records of one archive, and its typed side.
#include "common/storage/Archive.h"
#include "common/storage/Record.h"
#include "common/lists/VistaElenco.h"
#include "platform/Form.h"
#include "platform/Report.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>

class QGridLayout;

// What a list dialog declares besides its record type.
struct DefinizioneElenco {
    QString caption;
    QString titoloStampa;  // title of the printed list
    bool conteggio;        // the result panel shows lblTrovate
    // How lblTrovate begins, before the number of lines.
    QString conteggioTesto = QStringLiteral("Il presente riepilogo contiene ");
    // Lines sorted by text, or kept in archive order.
    bool ordinata = true;
};

// The list line of a record: a plain function of the record alone, given when
// the list is made. It runs on several threads at once, so nothing of a
// dialog is in its reach.
class FunzioneRiga {
public:
    template <class TRec>
    explicit FunzioneRiga(QString (*riga)(const TRec &))
        : m_riga(reinterpret_cast<Generica>(riga)), m_chiama(&chiama<TRec>)
    {
    }
    QString operator()(const char *record) const { return m_chiama(m_riga, record); }

private:
    using Generica = void (*)();
    // Back to the type it was given as: a record is read in place, not copied.
    template <class TRec> static QString chiama(Generica riga, const char *record)
    {
        return reinterpret_cast<QString (*)(const TRec &)>(riga)(VistaScheda<TRec>(record));
    }
    Generica m_riga;
    QString (*m_chiama)(Generica, const char *);
};

// A dialog that lists records of one archive and hands the double-clicked one
// over: the result panel (find, list, print, close) and the list report.
class TfrmElenco : public TForm {
    Q_OBJECT
public:
    QWidget *panContainer;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    TElenco *lstRecords;
    QLabel *lblTrovate = nullptr;
    QPushButton *btnStampa;
    QPushButton *btnChiudi;
    std::unique_ptr<TfrxReport> frxReport;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    void btnTrovaClick();
    void btnStampaClick();
    // RiprendiScheda: reads exactly the record of the selected line and hands
    // it over, provided it still gives that line.
    void lstRecordsDblClick();
    void btnChiudiClick();

protected:
    TfrmElenco(const DefinizioneElenco &definizione, const TipoRecord &record, FunzioneRiga riga, QWidget *owner);

    // Writes the chosen record where it goes (its line is the chosen one).
    virtual void Consegna(const char *record, int numero) = 0;
    // The archive read: the record type's file unless a dialog says
    // otherwise, as one of a yearly archive does; none for a list that has no
    // archive of its own and names none, which is a fault once it searches.
    virtual std::optional<QString> PercorsoArchivio() const;

    // Lists the records for which accetta holds; on a failure the list stays
    // empty, the error is shown and false comes back. The test reads only the
    // record, and nothing that may change: it runs, with the line, on several
    // threads at once, each on a stretch of the archive.
    bool Elenca(const std::function<bool(const char *record, int numero)> &accetta);
    // The same for a test that also gives a value to sum: a record is listed
    // when it gives one, and the values are summed in archive order into
    // totale (RigheElenco::DaArchivio).
    bool ElencaSommando(const std::function<std::optional<double>(const char *record, int numero)> &valore,
                        double &totale);
    // The size of a record of the list.
    int DimensioneRecord() const { return m_record.dimensione; }
    // A white panel of the dialog, and a line of its instructions.
    static QWidget *Pannello(QWidget *parent, const QString &nome);
    static QLabel *Istruzione(QWidget *parent, const QString &testo);
    // Where the two panels stand, one over the other.
    QGridLayout *Pannelli() const { return m_pannelli; }
    const DefinizioneElenco &Definita() const { return m_def; }

private:
    // The archive a list reads (PercorsoArchivio).
    QString ArchivioLetto() const;
    // Shows the lines read, or none when the reading fails.
    bool Riempi(const std::function<RigheElenco()> &leggi);

    DefinizioneElenco m_def;
    TipoRecord m_record;
    FunzioneRiga m_riga;
    QGridLayout *m_pannelli;
    QString m_ricordato;
};

// The typed side of a list dialog: line and hand-over of a record type.
template <class TRec, class Base = TfrmElenco>
class TElencoDi : public Base {
protected:
    // riga: the list line of a record (FunzioneRiga).
    TElencoDi(const DefinizioneElenco &definizione, QString (*riga)(const TRec &r), QWidget *owner)
        : Base(definizione, TipoRecord::Di<TRec>(), FunzioneRiga(riga), owner)
    {
    }
    virtual void ConsegnaScheda(const TRec &r, int numero) = 0;
    // Lists the records for which accetta holds (see Elenca).
    bool ElencaSe(const std::function<bool(const TRec &r)> &accetta)
    {
        return this->Elenca([&](const char *record, int) { return accetta(scheda(record)); });
    }
    // The same with the number of each record.
    bool ElencaNumeratiSe(const std::function<bool(const TRec &r, int numero)> &accetta)
    {
        return this->Elenca([&](const char *record, int numero) { return accetta(scheda(record), numero); });
    }
    // The records that give a value, summed in archive order (ElencaSommando).
    bool ElencaSommandoSe(const std::function<std::optional<double>(const TRec &r, int numero)> &valore,
                          double &totale)
    {
        return this->ElencaSommando(
            [&](const char *record, int numero) { return valore(scheda(record), numero); }, totale);
    }

    void Consegna(const char *record, int numero) final { ConsegnaScheda(scheda(record), numero); }

private:
    // A record is text fields only: it is read in place, not copied for every line.
    static const TRec &scheda(const char *record)
    {
        return VistaScheda<TRec>(record);
    }
};
