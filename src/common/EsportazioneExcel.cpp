/*
 * Shows the records of an archive in a grid and hands that grid to the Excel export. The
 * constructor resolves each column's field names into m_sorgenti, which cella later uses to turn a
 * raw record into text. FormShow fills the grid with the whole archive, RiempiSelezione with the
 * accepted records sorted by key. Both set m_completa, and cmdEsportaClick checks it so that a
 * grid emptied by a read error is not exported. Grid column 0 holds the row number, so definition
 * column k - 1 sits in grid column k.
 */
#include "common/EsportazioneExcel.h"
#include "common/AppDir.h"
#include "common/Archive.h"
#include "common/Artwork.h"
#include "common/ListaSchede.h"
#include "common/Testo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace {

const QString kPronto = QStringLiteral("Esportazione archivio in Microsoft Excel.");
const QString kStatoEsporta = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
const QString kStatoGuida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
const QString kStatoEsci = QStringLiteral("Esci da questo ambiente di lavoro.");

// A small spreadsheet: a green sheet with its grid and a white X.
QPixmap iconaFoglio(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor verde(0x1D, 0x6F, 0x42);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(size * 0.30, size * 0.10, size * 0.64, size * 0.80), 3, 3);
    p.setPen(QPen(verde, 1.5));
    for (int i = 1; i < 4; ++i) {
        // The lines fall at 0.30, 0.50 and 0.70 of the height: for size 64, at 19.2, 32 and 44.8.
        const double y = size * (0.10 + 0.20 * i);
        p.drawLine(QPointF(size * 0.55, y), QPointF(size * 0.94, y));
    }
    p.drawLine(QPointF(size * 0.72, size * 0.10), QPointF(size * 0.72, size * 0.90));
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    // Drawn after the sheet so that it covers the sheet's left part, from 0.30 to 0.56 of the
    // width.
    p.drawRoundedRect(QRectF(size * 0.06, size * 0.22, size * 0.50, size * 0.56), 4, 4);
    p.setPen(QPen(Qt::white, size * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size * 0.18, size * 0.34), QPointF(size * 0.44, size * 0.66));
    p.drawLine(QPointF(size * 0.44, size * 0.34), QPointF(size * 0.18, size * 0.66));
    return pm;
}

// Fills %1..%9 in one pass, so a value that holds "%2" stays as it is.
QString componi(const QString &modello, const QStringList &valori)
{
    QString out;
    for (qsizetype i = 0; i < modello.size(); ++i) {
        const QChar c = modello.at(i);
        if (c == u'%' && i + 1 < modello.size() && modello.at(i + 1) >= u'1'
            && modello.at(i + 1) <= u'9') {
            // The digit becomes a zero-based index: %3 takes valori[2]. A number past the end of
            // the list adds nothing, because value() then returns an empty string.
            out += valori.value(modello.at(i + 1).unicode() - u'1');
            // Skips the digit just used. A % without a digit from 1 to 9 after it is copied as it
            // stands.
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

TEsportazioneExcel::TEsportazioneExcel(const DefinizioneEsportazione &definizione, QWidget *owner)
    : TForm(owner, true), m_def(definizione)
{
    // Field names are looked up once here, so filling the grid does not search the field list
    // again for each cell.
    for (const auto &col : m_def.colonne) {
        Sorgente s;
        for (const QString &nome : col.campi) {
            const FieldInfo *trovato = nullptr;
            for (const auto &f : *m_def.campi)
                if (f.name == nome)
                    trovato = &f;
            // A misspelt name in a definition stops the form from being built, instead of giving a
            // column with wrong or empty cells.
            if (!trovato)
                throw std::invalid_argument("unknown record field " + nome.toStdString());
            s.campi.push_back(trovato);
        }
        s.modello = col.modello;
        // Without a template the fields are joined by blanks: two fields give "%1 %2". A column
        // without fields keeps an empty template, and RiempiSelezione uses such a column for its
        // key. Templates have room for nine fields, since componi reads a single digit after the
        // %.
        if (s.modello.isEmpty())
            for (qsizetype i = 0; i < col.campi.size(); ++i)
                s.modello += (i ? QStringLiteral(" %") : QStringLiteral("%")) + QString::number(i + 1);
        m_sorgenti.push_back(std::move(s));
    }

    SetCaption(m_def.caption);
    SetFixedBorder();
    SetClientSize(862, 560);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEE, 0xED, 0xED));
    setPalette(pal);

    auto *esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    panContainer = Named<QWidget>(this, QStringLiteral("panContainer"));
    panContainer->setFixedSize(837, 533);
    esterno->addWidget(panContainer, 0, Qt::AlignCenter);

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

    grdRecords = Named<QTableWidget>(panContainer, QStringLiteral("grdRecords"));
    grdRecords->setFixedSize(821, 409);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->verticalHeader()->setVisible(false);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    // One column more than the definition has, for the row number.
    grdRecords->setColumnCount(int(m_def.colonne.size()) + 1);
    auto intestazione = [this](int c, const QString &nome, const QString &testo, int larghezza) {
        auto *h = new QTableWidgetItem(testo);
        // The header item carries the column's name beside its visible title, so a column can be
        // identified without relying on the title.
        h->setData(Qt::UserRole, nome);
        grdRecords->setHorizontalHeaderItem(c, h);
        grdRecords->setColumnWidth(c, larghezza);
    };
    intestazione(0, QStringLiteral("colNum"), QStringLiteral("N."), 60);
    for (int k = 1; k <= int(m_def.colonne.size()); ++k) {
        // k counts grid columns from 1, the definition's list from 0.
        const auto &col = m_def.colonne[size_t(k - 1)];
        intestazione(k, col.nome, col.intestazione, col.larghezzaGriglia);
    }
    // Placeholder rows, replaced once the grid is filled or cleared.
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

    connect(cmdEsporta, &ClickLabel::clicked, this, &TEsportazioneExcel::cmdEsportaClick);
    connect(cmdGuida, &ClickLabel::clicked, this, &TEsportazioneExcel::cmdGuidaClick);
    connect(cmdEsci, &ClickLabel::clicked, this, &TEsportazioneExcel::cmdEsciClick);
    TestoDiStato(cmdEsporta, panInfo, kStatoEsporta);
    TestoDiStato(cmdGuida, panInfo, kStatoGuida);
    TestoDiStato(cmdEsci, panInfo, kStatoEsci);
    // The surfaces around the buttons get an empty status text, the buttons their own. The grid is
    // represented by its viewport, the widget that receives the mouse over the cells.
    QWidget *sfondi[] = {this, panContainer, shpSfondo, imgLogo, grdRecords->viewport(), shpInfo};
    for (QWidget *w : sfondi)
        TestoDiStato(w, panInfo, QString());
}

QString TEsportazioneExcel::PercorsoArchivio() const { return AppDir() + m_def.archivio; }

// k is a grid column, from 1 up; column 0 has no source and must not be passed. The record must be
// long enough for the offsets of the column's fields.
QString TEsportazioneExcel::cella(const QByteArray &record, int k) const
{
    const Sorgente &s = m_sorgenti[size_t(k - 1)];
    QStringList valori;
    valori.reserve(qsizetype(s.campi.size()));
    for (const FieldInfo *f : s.campi)
        valori << Trim(f->get(record.constData()));
    // A shortcut for the commonest template: componi would give the same text after walking
    // through it.
    if (valori.size() == 1 && s.modello == QLatin1String("%1"))
        return valori.front();
    return componi(s.modello, valori);
}

void TEsportazioneExcel::FormShow()
{
    std::vector<QByteArray> records;
    try {
        // The archive is read whole before the grid is touched, so an error halfway leaves no
        // partial rows to clear up.
        records = ArchiveFile(PercorsoArchivio(), m_def.dimensioneRecord).ReadAll();
    } catch (const EInOutError &) {
        // A grid missing records must not pass for the archive: show none.
        m_completa = false;
        grdRecords->setRowCount(0);
        MessageDlg(ErroreArchivio(), TMsgDlgType::mtError, mbOK);
        return;
    }
    // Set again at each successful read, so an earlier failure does not keep blocking the export.
    m_completa = true;
    riempi(records);
}

void TEsportazioneExcel::riempi(const std::vector<QByteArray> &records)
{
    const int colonne = int(m_def.colonne.size());
    // Repainting is held back while the cells are created, and must be turned on again at the end
    // or the grid stays frozen.
    grdRecords->setUpdatesEnabled(false);
    grdRecords->setRowCount(int(records.size()));
    for (int r = 0; r < int(records.size()); ++r) {
        auto *num = new QTableWidgetItem(QString::number(r + 1));
        // The row number is not archive data, so it cannot be edited whatever the column
        // definitions say.
        num->setFlags(num->flags() & ~Qt::ItemIsEditable);
        grdRecords->setItem(r, 0, num);
        for (int k = 1; k <= colonne; ++k) {
            auto *it = new QTableWidgetItem(cella(records[size_t(r)], k));
            if (!m_def.colonne[size_t(k - 1)].modificabile)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            grdRecords->setItem(r, k, it);
        }
    }
    grdRecords->setUpdatesEnabled(true);
}

// Lists the records accetta takes, sorted by the text chiave gives. Errore empties the grid and
// shows the message itself; ArchivioVuoto leaves the grid as it was and shows nothing, so the
// caller has to deal with it; Elencate can also mean a grid with no rows, when accetta refused
// every record.
TEsportazioneExcel::Esito TEsportazioneExcel::RiempiSelezione(const std::function<bool(const char *)> &accetta,
                                                              const std::function<QString(const char *)> &chiave)
{
    const int colonne = int(m_def.colonne.size());
    // The key column is the one without fields, the last if there are several. If each column has
    // fields this stays 0: chiave is not called, and rows are compared by the text of their
    // number.
    int kChiave = 0;
    for (int k = 1; k <= colonne; ++k)
        if (m_def.colonne[size_t(k - 1)].campi.isEmpty())
            kChiave = k;
    std::vector<QStringList> righe;
    int letti = 0;
    try {
        ScorriArchivio(PercorsoArchivio(), m_def.dimensioneRecord, [&](const char *record, int numero) {
            // Noted before the filter, so that records read but refused are not mistaken for an
            // empty archive.
            letti = numero;
            if (!accetta(record))
                return;
            QStringList riga;
            riga.reserve(colonne + 1);
            // Numbered in reading order, before sorting, and the number travels with its row: the
            // third accepted record shows 3 even if its key puts it first.
            riga << QString::number(righe.size() + 1);
            // Wraps the record without copying it. The wrapper is valid only while record is, so
            // it must not be kept beyond this callback; the row keeps texts instead.
            const QByteArray dati = QByteArray::fromRawData(record, m_def.dimensioneRecord);
            for (int k = 1; k <= colonne; ++k)
                riga << (k == kChiave ? chiave(record) : cella(dati, k));
            righe.push_back(std::move(riga));
        });
    } catch (const EInOutError &) {
        // Rows gathered before the error are dropped with righe, since a partial selection would
        // look like a complete one.
        m_completa = false;
        grdRecords->setRowCount(0);
        MessageDlg(ErroreArchivio(), TMsgDlgType::mtError, mbOK);
        return Esito::Errore;
    }
    m_completa = true;
    if (letti == 0)
        return Esito::ArchivioVuoto;
    // Sorted before the grid is filled: the order of OrdinaGriglia by the key,
    // equal keys in reading order, without rewriting every cell afterwards.
    std::stable_sort(righe.begin(), righe.end(), [kChiave](const QStringList &a, const QStringList &b) {
        return ConfrontaRighe(a[kChiave], b[kChiave]) < 0;
    });
    grdRecords->setUpdatesEnabled(false);
    // Going through zero rows discards the items of the previous selection before the new rows are
    // made.
    grdRecords->setRowCount(0);
    grdRecords->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r)
        for (int c = 0; c <= colonne; ++c) {
            auto *it = new QTableWidgetItem(righe[size_t(r)][c]);
            // The c == 0 test must come first: it protects the index c - 1, which has no
            // definition for the number column.
            if (c == 0 || !m_def.colonne[size_t(c - 1)].modificabile)
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            grdRecords->setItem(r, c, it);
        }
    grdRecords->setUpdatesEnabled(true);
    return Esito::Elencate;
}

void TEsportazioneExcel::cmdEsportaClick()
{
    // After a failed read the grid is empty, and exporting it would replace an earlier good file
    // with a sheet without rows.
    if (!m_completa) {
        MessageDlg(ErroreArchivio(), TMsgDlgType::mtError, mbOK);
        return;
    }
    std::vector<ColonnaXls> colonne;
    // Titles and widths follow the definition's order, which is also the order of grid columns
    // from 1 up, so each title lands above its own data.
    for (const auto &c : m_def.colonne)
        colonne.push_back({c.intestazione, c.larghezzaFile});
    // The export reads the grid rather than the archive, so changes typed into editable cells
    // reach the file.
    EsportaGriglia(grdRecords, m_def.file, m_def.foglio, colonne);
}

void TEsportazioneExcel::cmdEsciClick() { Close(); }

void TEsportazioneExcel::cmdEsportaMouseMove() { panInfo->setText(kStatoEsporta); }

void TEsportazioneExcel::cmdGuidaMouseMove() { panInfo->setText(kStatoGuida); }

void TEsportazioneExcel::cmdEsciMouseMove() { panInfo->setText(kStatoEsci); }

void TEsportazioneExcel::FormMouseMove() { panInfo->clear(); }
