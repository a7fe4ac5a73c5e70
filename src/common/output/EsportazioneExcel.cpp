/*
 * Lists the records of an archive in a grid and exports that grid to a spreadsheet file. The
 * constructor cuts each column's pattern once into pieces of text and fields, and ScriviCelle
 * replays them for each record. FormShow lists the whole archive and RiempiSelezione the records a
 * caller accepts; both build a separate table and give it to the grid only when the reading has
 * ended well. They record that outcome in m_completa, which cmdEsportaClick checks before it
 * exports.
 */
#include "common/controls/Tasti.h"
#include "common/messages/ErroriFile.h"
#include "common/output/EsportazioneExcel.h"
#include "common/storage/AppDir.h"
#include "common/storage/Archive.h"
#include "common/controls/Artwork.h"
#include "common/controls/Attesa.h"
#include "common/controls/Layout.h"
#include "common/storage/TestoVeloce.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

const QString kPronto = QStringLiteral("Esportazione archivio in Microsoft Excel.");
const QString kStatoEsporta = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
const QString kStatoGuida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
const QString kStatoEsci = QStringLiteral("Esci da questo ambiente di lavoro.");

// A small spreadsheet: a green sheet with its grid and a white X.
QPixmap iconaFoglio(int size)
{
    // Positions are fractions of size, so the drawing scales, while the corner radii and the grid
    // pen stay fixed in pixels.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor verde(0x1D, 0x6F, 0x42);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(size * 0.30, size * 0.10, size * 0.64, size * 0.80), 3, 3);
    p.setPen(QPen(verde, 1.5));
    // Three lines, at 0.30, 0.50 and 0.70 of the height: 19.2, 32 and 44.8 for a size of 64. They
    // start at 0.55, just under the green block that ends at 0.56 and is painted later, so no gap
    // shows.
    for (int i = 1; i < 4; ++i) {
        const double y = size * (0.10 + 0.20 * i);
        p.drawLine(QPointF(size * 0.55, y), QPointF(size * 0.94, y));
    }
    p.drawLine(QPointF(size * 0.72, size * 0.10), QPointF(size * 0.72, size * 0.90));
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    p.drawRoundedRect(QRectF(size * 0.06, size * 0.22, size * 0.50, size * 0.56), 4, 4);
    p.setPen(QPen(Qt::white, size * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size * 0.18, size * 0.34), QPointF(size * 0.44, size * 0.66));
    p.drawLine(QPointF(size * 0.44, size * 0.34), QPointF(size * 0.18, size * 0.66));
    return pm;
}

} // namespace

TEsportazioneExcel::TEsportazioneExcel(const DefinizioneEsportazione &definizione, QWidget *owner)
    : TForm(owner, true), m_def(definizione)
{
    // "%1".."%9" name the column's fields; a field never read as a pattern.
    for (const auto &col : m_def.colonne) {
        // The pointers lead into the record's own field list, which must therefore stay in place
        // as long as the window lives.
        std::vector<const FieldInfo *> campi;
        for (const QString &nome : col.campi) {
            const FieldInfo *trovato = nullptr;
            // The search does not stop at a match, so of two fields with one name the last is
            // taken.
            for (const auto &f : *m_def.record.campi)
                if (f.name == nome)
                    trovato = &f;
            // A misspelt field name stops the construction, instead of showing a column that is
            // silently blank.
            if (!trovato)
                throw std::invalid_argument("unknown record field " + nome.toStdString());
            campi.push_back(trovato);
        }
        QString modello = col.modello;
        // Without a pattern the fields are joined by spaces: two fields give "%1 %2". A column
        // with no fields gets no pieces at all; RiempiSelezione takes such a column for the key.
        if (modello.isEmpty())
            for (qsizetype i = 0; i < col.campi.size(); ++i)
                modello += (i ? QStringLiteral(" %") : QStringLiteral("%")) + QString::number(i + 1);
        // "%1 - %2" becomes three pieces: the first field, the text " - " and the second field. A
        // piece with a null field is plain text.
        std::vector<Pezzo> pezzi;
        QString testo;
        for (qsizetype i = 0; i < modello.size(); ++i) {
            const QChar c = modello.at(i);
            // A percent sign that ends the pattern or is not followed by 1 to 9 is kept as text,
            // as in "50%" or "%0".
            if (c == u'%' && i + 1 < modello.size() && modello.at(i + 1) >= u'1' && modello.at(i + 1) <= u'9') {
                // The increment also steps over the digit, which would otherwise be added to the
                // text; "%1" gives index 0.
                const size_t k = modello.at(++i).unicode() - u'1';
                // Text gathered so far goes in before the field to keep the order, and exchange
                // leaves testo empty for the next stretch.
                if (!testo.isEmpty())
                    pezzi.push_back({std::exchange(testo, QString()), nullptr});
                // A marker beyond the column's fields adds nothing: "%3" with two fields vanishes
                // from the cell.
                if (k < campi.size())
                    pezzi.push_back({QString(), campi[k]});
            } else {
                testo += c;
            }
        }
        if (!testo.isEmpty())
            pezzi.push_back({testo, nullptr});
        // One entry per column, in the order of the definition: column k of the grid has its
        // pieces at k - 1.
        m_celle.push_back(std::move(pezzi));
    }

    SetCaption(m_def.caption);
    SetFixedBorder();
    SetClientSize(862, 560);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEE, 0xED, 0xED));
    setPalette(pal);

    panContainer = CentredPanel(this, 837, 533);
    panContainer->setObjectName(QStringLiteral("panContainer"));

    auto *lay = new QVBoxLayout(panContainer);
    lay->setContentsMargins(8, 0, 8, 0);
    lay->setSpacing(4);

    shpSfondo = Named<QWidget>(panContainer, QStringLiteral("shpSfondo"));
    shpSfondo->setAutoFillBackground(true);
    QPalette bianco = shpSfondo->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    shpSfondo->setPalette(bianco);
    auto *striscia = new QHBoxLayout(shpSfondo);
    striscia->setContentsMargins(8, 4, 8, 4);
    imgLogo = MakePicture(shpSfondo, QStringLiteral("imgLogo"),
                          HeadingPixmap(Glifo::Documento, QStringLiteral("Esportazione archivio"),
                                        {QStringLiteral("in formato Microsoft Excel")}, 420, 69));
    imgLogo->setCursor(Qt::ArrowCursor);
    striscia->addWidget(imgLogo);
    striscia->addStretch();
    cmdEsporta = MakePicture(shpSfondo, QStringLiteral("cmdEsporta"), iconaFoglio(64));
    cmdGuida = MakePicture(shpSfondo, QStringLiteral("cmdGuida"), PictureButton(QStringLiteral("Guida"), 120, 58));
    cmdEsci = MakePicture(shpSfondo, QStringLiteral("cmdEsci"), PictureButton(QStringLiteral("Esci"), 120, 58));
    striscia->addWidget(cmdEsporta);
    striscia->addWidget(cmdGuida);
    striscia->addWidget(cmdEsci);
    lay->addWidget(shpSfondo);

    grdRecords = Named<TGriglia>(panContainer, QStringLiteral("grdRecords"));
    grdRecords->setFixedSize(821, 409);
    // The number column takes place 0, so the defined columns start at 1; the tables filled later
    // have one column more than m_celle for the same reason.
    std::vector<TGriglia::Colonna> colonne{{QStringLiteral("N."), QStringLiteral("colNum"), 60, false}};
    for (const auto &col : m_def.colonne)
        colonne.push_back({col.intestazione, col.nome, col.larghezzaGriglia, col.modificabile});
    grdRecords->ImpostaColonne(colonne);
    grdRecords->setRowCount(10);
    lay->addWidget(grdRecords, 0, Qt::AlignHCenter);

    shpInfo = Named<QWidget>(panContainer, QStringLiteral("shpInfo"));
    shpInfo->setAutoFillBackground(true);
    QPalette ardesia = shpInfo->palette();
    ardesia.setColor(QPalette::Window, QColor(0x6A, 0x5A, 0xCD));
    shpInfo->setPalette(ardesia);
    shpInfo->setFixedHeight(28);
    auto *stato = new QHBoxLayout(shpInfo);
    stato->setContentsMargins(10, 0, 10, 0);
    panInfo = MakeLabel(shpInfo, QStringLiteral("panInfo"), kPronto);
    SetFontOf(panInfo, QStringLiteral("Tahoma"), 12);
    panInfo->setStyleSheet(QStringLiteral("color: white;"));
    stato->addWidget(panInfo);
    lay->addWidget(shpInfo);

    Collega(cmdEsporta, &ClickLabel::clicked, this, &TEsportazioneExcel::cmdEsportaClick);
    Collega(cmdGuida, &ClickLabel::clicked, this, &TEsportazioneExcel::cmdGuidaClick);
    Collega(cmdEsci, &ClickLabel::clicked, this, &TEsportazioneExcel::cmdEsciClick);
    EscPreme(this, cmdEsci);
    TestoDiStato(cmdEsporta, panInfo, kStatoEsporta);
    TestoDiStato(cmdGuida, panInfo, kStatoGuida);
    TestoDiStato(cmdEsci, panInfo, kStatoEsci);
    // The surfaces around the buttons get an empty status text, so that a button's hint does not
    // remain once the pointer has moved off it.
    QWidget *sfondi[] = {this, panContainer, shpSfondo, imgLogo, grdRecords->viewport(), shpInfo};
    for (QWidget *w : sfondi)
        TestoDiStato(w, panInfo, QString());
}

QString TEsportazioneExcel::PercorsoArchivio() const
{
    // Checked when the path is asked for and not in the constructor, so a window can be built from
    // a definition that has no path function.
    if (!m_def.record.archivio)
        throw std::logic_error("an export of a yearly archive gives its path");
    return m_def.record.archivio();
}

void TEsportazioneExcel::ScriviCelle(TabellaTesti &righe, const char *record, int kChiave,
                                     const std::function<QString(const char *)> &chiave) const
{
    // k counts from 1 to match the table's columns. A kChiave of 0 therefore matches no column,
    // and chiave is not called.
    for (int k = 1; k <= int(m_celle.size()); ++k) {
        if (k == kChiave)
            righe.Aggiungi(chiave(record));
        else
            for (const Pezzo &p : m_celle[size_t(k - 1)]) {
                // Fields are added as Windows-1252 bytes and trimmed, while pattern text keeps its
                // spaces. All the pieces go into the same cell.
                if (p.campo)
                    righe.AggiungiCp1252Rifilato(CampoCp1252(*p.campo, record));
                else
                    righe.Aggiungi(p.testo);
            }
        // Closed even when no piece was added, or the cells that follow would move one column to
        // the left.
        righe.FineCella();
    }
}

void TEsportazioneExcel::FormShow()
{
    // Declared outside the try block because the grid takes it over after the block has ended.
    TabellaTesti righe(int(m_celle.size()) + 1);
    try {
        // Before its year is chosen the window lists nothing.
        if (!PercorsoScelto(PercorsoArchivio())) {
            // Nothing is missing from a list that is meant to be empty, so the export is not
            // refused as after a failed reading.
            m_completa = true;
            grdRecords->setRowCount(0);
            return;
        }
        // Lives to the end of the try block, so on an error it is destroyed before the handler
        // opens its message.
        const CursoreAttesa attesa;
        // Room for the expected rows: 10000 bytes at 250 per record give 40. A missing file has
        // size 0 and reserves nothing.
        righe.Riserva(int(QFileInfo(PercorsoArchivio()).size() / m_def.record.dimensione));
        // The first cell shows the record's number in the archive, unlike RiempiSelezione, which
        // counts the rows it lists.
        ScorriArchivio(PercorsoArchivio(), m_def.record.dimensione, [&](const char *record, int numero) {
            righe.Cella(QString::number(numero));
            ScriviCelle(righe, record);
            righe.FineRiga();
        });
    } catch (const EInOutError &e) {
        // A grid missing records must not pass for the archive: show none.
        m_completa = false;
        grdRecords->setRowCount(0);
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
        return;
    }
    m_completa = true;
    // Reached only after a whole reading, so the grid never shows part of an archive.
    grdRecords->Imposta(std::move(righe));
}

TEsportazioneExcel::Esito TEsportazioneExcel::RiempiSelezione(const std::function<bool(const char *)> &accetta,
                                                              const std::function<QString(const char *)> &chiave)
{
    // The key column is the one defined without fields, the last if there are several; 0 means
    // none, and then the rows keep the reading order.
    int kChiave = 0;
    for (int k = 1; k <= int(m_def.colonne.size()); ++k)
        if (m_def.colonne[size_t(k - 1)].campi.isEmpty())
            kChiave = k;
    TabellaTesti righe(int(m_celle.size()) + 1);
    // Holds the number of the last record read, accepted or not, which later tells an empty
    // archive from one where nothing was accepted.
    int letti = 0;
    try {
        const CursoreAttesa attesa;
        ScorriArchivio(PercorsoArchivio(), m_def.record.dimensione, [&](const char *record, int numero) {
            letti = numero;
            // Leaves only the lambda: the record is skipped and the reading goes on.
            if (!accetta(record))
                return;
            // Counts accepted records: with two rows finished the next gets "3", even if it is
            // record 40 of the archive.
            righe.Cella(QString::number(righe.Righe() + 1));
            ScriviCelle(righe, record, kChiave, chiave);
            righe.FineRiga();
        });
        // Sorted before the grid is filled: the order of OrdinaGriglia by the key,
        // equal keys in reading order.
        if (kChiave)
            righe.Ordina(kChiave);
    } catch (const EInOutError &e) {
        // Also blocks the export, since the rows wanted may lie in the part that was not read.
        m_completa = false;
        grdRecords->setRowCount(0);
        MessageDlg(ErroreArchivio(e), TMsgDlgType::mtError, mbOK);
        return Esito::Errore;
    }
    m_completa = true;
    // The grid is left as it was and the caller learns of the empty archive from the result. When
    // records were read but none accepted, the grid receives a table without rows and the result
    // is Elencate.
    if (letti == 0)
        return Esito::ArchivioVuoto;
    grdRecords->Imposta(std::move(righe));
    return Esito::Elencate;
}

void TEsportazioneExcel::cmdEsportaClick()
{
    // The cause of the failed reading was shown when it happened and is not kept, so the general
    // message is used here.
    if (!m_completa) {
        MessageDlg(ErroreArchivio(), TMsgDlgType::mtError, mbOK);
        return;
    }
    // One entry per defined column, without the number column. The file's heading falls back to
    // the grid's when it is empty.
    std::vector<ColonnaXls> colonne;
    for (const auto &c : m_def.colonne)
        colonne.push_back({c.intestazioneFile.isEmpty() ? c.intestazione : c.intestazioneFile, c.larghezzaFile,
                           c.destra});
    EsportaGriglia(grdRecords, m_def.file, m_def.foglio, colonne, NotaEsportazione());
}

void TEsportazioneExcel::cmdEsciClick() { Close(); }

// These handlers write to the same label that the constructor gives to TestoDiStato, with the same
// constants, so both ways show the same words.
void TEsportazioneExcel::cmdEsportaMouseMove() { panInfo->setText(kStatoEsporta); }

void TEsportazioneExcel::cmdGuidaMouseMove() { panInfo->setText(kStatoGuida); }

void TEsportazioneExcel::cmdEsciMouseMove() { panInfo->setText(kStatoEsci); }

void TEsportazioneExcel::FormMouseMove() { panInfo->clear(); }
