/*
 * Moves fixed-size records between an archive file and a form, and checks a card's fields before
 * saving. The navigation methods read a record and pass it to Mostra, which fills the form and
 * remembers the bytes, number and archive shown; the position label tells whether the card is
 * stored or new. Salva builds a record from the form and either appends it or hands it to
 * sovrascrivi, which compares the stored record with the remembered one to find changes made
 * elsewhere. The free functions at the end check fields in order, warn about the first that fails
 * and move the focus to it.
 */
#include "common/forms/Registro.h"
#include "common/forms/DataScheda.h"
#include "common/forms/ImportoTroppoLungo.h"
#include "common/storage/Archive.h"
#include "common/forms/CambiataAltrove.h"
#include "common/text/Cp1252.h"
#include "common/messages/ErroriFile.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "common/controls/Layout.h"

#include "common/text/Date.h"
#include "common/controls/Numeri.h"

#include <QComboBox>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {
std::function<void()> primaDiTenere;
void PrimaDiTenere()
{
    // std::exchange empties the hook before it runs, so it fires once and may set a new one
    // itself.
    if (auto f = std::exchange(primaDiTenere, {}))
        f();
}
} // namespace

void Registro::SetPrimaDiTenere(std::function<void()> f) { primaDiTenere = std::move(f); }

void Avviso(const QString &text, TMsgDlgType kind) { MessageDlg(text, kind, mbOK | mbCancel); }

void AvvisoArchivioVuoto()
{
    Avviso(QStringLiteral("L'archivio non contiene nessuna scheda."), TMsgDlgType::mtInformation);
}

Registro::Registro(QWidget *form, const TipoRecord &tipo, std::function<QString()> path, QLabel *lblPosizione)
    : m_form(form), m_fields(*tipo.campi), m_size(tipo.dimensione), m_path(std::move(path)), m_pos(lblPosizione)
{
    // The attachments, where the record has them, go with a duplicate.
    for (const auto &f : m_fields)
        if (f.control.startsWith(QLatin1String("lblFile")) || f.control.startsWith(QLatin1String("lblDesc")))
            m_allegati << f.control;
    m_tipi.fill(TMsgDlgType::mtError);
}

void Registro::errore(Operazione op, const EInOutError &e) const { Avviso(ErroreArchivio(e), m_tipi[std::size_t(op)]); }

// Gives 0 both for an empty label and for text that is no whole number, so callers that must tell
// these apart look at the label's text as well.
int Registro::Posizione() const
{
    bool ok = false;
    const int n = Trim(m_pos->text()).toInt(&ok);
    return ok ? n : 0;
}

// The bytes, number and path kept here are what sovrascrivi compares with at the next save. The
// label is written last, so m_dopo still finds the previous position in it.
void Registro::Mostra(const QByteArray &record, int n)
{
    m_mostrata = record;
    m_numeroMostrato = n;
    m_archivioMostrato = m_path();
    RecordToForm(record.constData(), m_fields, m_form);
    if (m_dopo)
        m_dopo(record);
    m_pos->setText(QString::number(n));
}

bool Registro::Carica(int n)
{
    try {
        const QByteArray r = ArchiveFile(m_path(), m_size).Read(n);
        Mostra(r, n);
        return true;
    } catch (const EInOutError &e) {
        errore(Operazione::Carica, e);
        return false;
    }
}

void Registro::Primo()
{
    try {
        ArchiveFile a(m_path(), m_size);
        if (a.Count() == 0)
            return AvvisoArchivioVuoto();
        Mostra(a.Read(1), 1);
    } catch (const EInOutError &e) {
        errore(Operazione::Primo, e);
    }
}

void Registro::Ultimo()
{
    try {
        ArchiveFile a(m_path(), m_size);
        const int count = a.Count();
        if (count == 0)
            return AvvisoArchivioVuoto();
        Mostra(a.Read(count), count);
    } catch (const EInOutError &e) {
        errore(Operazione::Ultimo, e);
    }
}

void Registro::Avanti()
{
    try {
        // The position changes only once a whole record is shown.
        const QString testo = Trim(m_pos->text());
        // An empty label counts as position 0, so a new card moves on to record 1. Other text that
        // is no number is thrown as EInOutError, to be reported like a read failure.
        bool numero = testo.isEmpty();
        const int p = numero ? 0 : testo.toInt(&numero);
        if (!numero)
            throw EInOutError("position is not a whole number");
        ArchiveFile a(m_path(), m_size);
        const int count = a.Count();
        if (count == 0) {
            m_pos->clear();
            return AvvisoArchivioVuoto();
        }
        // At the last record nothing happens: with 5 records, position 4 shows record 5 and
        // position 5 stays.
        if (p >= count)
            return;
        Mostra(a.Read(p + 1), p + 1);
    } catch (const EInOutError &e) {
        errore(Operazione::Avanti, e);
    }
}

void Registro::Indietro()
{
    try {
        ArchiveFile a(m_path(), m_size);
        const int count = a.Count();
        if (Trim(m_pos->text()) == QStringLiteral("1"))
            return;
        if (count == 0)
            return AvvisoArchivioVuoto();
        // An empty label goes to record 1 and position 3 goes to 2; zero, a negative number or
        // other text does nothing.
        const int p = Posizione();
        if (Trim(m_pos->text()).isEmpty())
            Mostra(a.Read(1), 1);
        else if (p >= 2)
            Mostra(a.Read(p - 1), p - 1);
    } catch (const EInOutError &e) {
        errore(Operazione::Indietro, e);
    }
}

// Checks the trimmed text of each Text field that has a control and stops at the first that fails.
// Length comes first, so a text both too long and unstorable gets the length warning alone.
bool Registro::testiCheStanno() const
{
    const IndiceControlli controlli(m_form);
    for (const FieldInfo &f : m_fields) {
        if (f.control.isEmpty() || f.kind != FieldKind::Text)
            continue;
        QWidget *c = controlli(f.control);
        const QString testo = Trim(ControlText(c));
        const bool lungo = testo.size() > f.capacity;
        const QString caratteri = lungo ? QString() : CaratteriNonCp1252(testo);
        if (!lungo && caratteri.isEmpty())
            continue;
        const QString nome = NomeCampo(c, f);
        if (m_mostraCampo)
            m_mostraCampo(c);
        if (lungo)
            AvvisoTestoTroppoLungo(c, nome, f.capacity);
        else
            AvvisoTestoNonRegistrabile(c, nome, caratteri);
        return false;
    }
    return true;
}

// Writes r over record n and returns true, or returns false with nothing written when the user or
// cambio refuses. Modify calls the lambda on the stored record with the archive held; the lambda
// only sets flags, and the questions are asked after it returns, so no dialog keeps other
// workstations waiting. After a yes the loop tries again, because the record may have changed
// while the question was open.
bool Registro::sovrascrivi(const ArchiveFile &a, int n, QByteArray &r, const CambioArchiviato &cambio)
{
    // Only the record the card shows is compared with the one stored now, and
    // only there do the fields of cambio start from the stored values.
    const bool mostrata = n == m_numeroMostrato && a.Path() == m_archivioMostrato;
    const std::vector<const FieldInfo *> esclusi = mostrata ? cambio.campi : std::vector<const FieldInfo *>{};
    QByteArray attesa = m_mostrata;
    // Nor is a record that clashes with another written without a question.
    bool doppioConfermato = false;
    for (;;) {
        if (m_controllo && !doppioConfermato)
            m_controllo->Prepara(r, n);
        PrimaDiTenere();
        std::vector<CampoCambiato> cambiati;
        bool rifiutata = false, doppio = false;
        // A fresh copy for each pass, as cambia may alter it and a pass that ends in a question
        // must leave r as the form gave it.
        QByteArray scritta = r;
        const QByteArray letta = a.Modify(n, [&](QByteArray &archiviata) {
            if (mostrata) {
                cambiati = CampiCambiati(m_fields, attesa, archiviata, esclusi, QByteArrayView(scritta));
                if (!cambiati.empty())
                    return false;
                if (cambio.cambia && !cambio.cambia(scritta, archiviata)) {
                    rifiutata = true;
                    return false;
                }
            }
            if (m_controllo && !doppioConfermato && m_controllo->Doppio(scritta, n, archiviata)) {
                doppio = true;
                return false;
            }
            archiviata = scritta;
            return true;
        });
        if (rifiutata)
            return false;
        if (doppio) {
            if (!m_controllo->Conferma(r))
                return false;
            // Once accepted, the clash is not checked again, even if a later pass asks about
            // changed fields.
            doppioConfermato = true;
            continue;
        }
        if (cambiati.empty()) {
            // cambia altered the record: the controls of cambio.campi are set to the stored
            // values, and r becomes what was written, since Salva keeps it as the record shown.
            if (scritta != r) {
                for (const FieldInfo *f : cambio.campi)
                    if (!f->control.isEmpty())
                        SetControlText(Control(m_form, f->control), f->get(scritta.constData()));
                r = scritta;
            }
            return true;
        }
        // "Sì" writes over what the question named; a change made since is asked again.
        if (!SostituireCambiateAltrove(cambiati, [this](const FieldInfo &f) {
                return NomeCampo(f.control.isEmpty() ? nullptr : m_form->findChild<QWidget *>(f.control), f);
            }))
            return false;
        // The next pass compares with the record just seen, so changes already accepted are not
        // asked about again: if a field went from A to B elsewhere and the user said yes, a
        // further change to C brings a new question.
        attesa = letta;
    }
}

bool Registro::Salva(const CambioArchiviato &cambio)
{
    // A text that would be stored cut or with "?" is refused before anything
    // is written.
    if (!testiCheStanno())
        return false;
    try {
        // Bytes that neither FormToRecord nor m_prima fills stay zero, and overwriting replaces
        // the whole record, not single fields.
        QByteArray r(m_size, '\0');
        FormToRecord(m_form, m_fields, r.data());
        if (m_prima)
            m_prima(r);
        ArchiveFile a(m_path(), m_size);
        const int n = Posizione();
        if (!Trim(m_pos->text()).isEmpty() && n >= 1) {
            if (!sovrascrivi(a, n, r, cambio))
                return false;
            // What was stored becomes the record shown, so that the next save does not take the
            // form's own write for a change made elsewhere.
            m_mostrata = r;
            m_numeroMostrato = n;
            m_archivioMostrato = a.Path();
            m_pos->setText(QString::number(n));
            Avviso(QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."),
                   TMsgDlgType::mtInformation);
        } else {
            if (m_controllo)
                m_controllo->Prepara(r, 0);
            PrimaDiTenere();
            bool doppio = false;
            // Number 0 and an empty stored record mark a new document for Doppio. When the lambda
            // returns false nothing is appended, and n gets its value from the second Append once
            // the user has agreed.
            int n = a.Append(r, [&] {
                doppio = m_controllo && m_controllo->Doppio(r, 0, {});
                return !doppio;
            });
            if (doppio) {
                if (!m_controllo->Conferma(r))
                    return false;
                n = a.Append(r);
            }
            m_mostrata = r;
            m_numeroMostrato = n;
            m_archivioMostrato = a.Path();
            m_pos->setText(QString::number(n));
            Avviso(m_inserita, TMsgDlgType::mtInformation);
        }
        return true;
    } catch (const EInOutError &e) {
        errore(Operazione::Salva, e);
        return false;
    }
}

// Turns the stored card into a new one by emptying the position, so that the next Salva appends
// instead of overwriting; nothing is written here.
void Registro::Duplica(QWidget *focus)
{
    if (Trim(m_pos->text()).isEmpty()) {
        Avviso(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa "
                              "è stata inserita in archivio."),
               TMsgDlgType::mtWarning);
        return;
    }
    for (const QString &name : m_allegati)
        SetControlText(Control(m_form, name), QString());
    m_pos->clear();
    try {
        // The count is not used; the call reports an archive that cannot be read before the user
        // starts editing. The position is already empty by then.
        ArchiveFile(m_path(), m_size).Count();
    } catch (const EInOutError &e) {
        errore(Operazione::Duplica, e);
        return;
    }
    focus->setFocus();
    Avviso(QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                          "Al termine premere Salva per inserire la scheda in archivio."),
           TMsgDlgType::mtInformation);
}

void AvvisoCampoRichiesto(QWidget *campo, const QString &cosa)
{
    Avviso(QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") + cosa, TMsgDlgType::mtWarning);
    campo->setFocus();
}

bool DataSchedaValida(QLineEdit *data)
{
    if (DataValida(data->text()))
        return true;
    Avviso(QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                          "necessario indicare una data valida nel formato gg/mm/anno."),
           TMsgDlgType::mtWarning);
    data->setFocus();
    return false;
}

bool CampiRichiesti(const std::vector<std::pair<QWidget *, QString>> &campi)
{
    for (const auto &[campo, cosa] : campi)
        if (Trim(ControlText(campo)).isEmpty()) {
            AvvisoCampoRichiesto(campo, cosa + u'.');
            return false;
        }
    return true;
}

bool ControlliSalvataggio(std::initializer_list<ControlloCampo> controlli)
{
    for (const auto &c : controlli) {
        const QString t = Trim(ControlText(c.campo));
        // With dueCifre a single character is refused: 5 must be typed as 05.
        if (c.dueCifre ? t.size() < 2 : t.isEmpty()) {
            AvvisoCampoRichiesto(c.campo, QString::fromUtf8(c.cosa)
                                              + (c.dueCifre ? QStringLiteral(" usando due cifre.") : QStringLiteral(".")));
            return false;
        }
    }
    return true;
}

// Gives an empty text when the month is not recognised. The day is joined as typed, so 31,
// Febbraio and 2024 give 31/02/2024, and callers must still check that the date exists.
QString DataComposta(const QComboBox *giorno, const QComboBox *mese, const QLabel *anno)
{
    const QString cifre = CifreMese(mese->currentText());
    if (cifre.isEmpty())
        return {};
    return Trim(giorno->currentText()) + u'/' + cifre + u'/' + Trim(anno->text());
}

bool CostruisciData(QComboBox *giorno, QComboBox *mese, const QLabel *anno, QLabel *data)
{
    const QString valida = QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");
    const QString composta = DataComposta(giorno, mese, anno);
    if (composta.isEmpty()) {
        Avviso(QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r") + valida,
               TMsgDlgType::mtWarning);
        mese->setFocus();
        return false;
    }
    data->setText(composta);
    if (!DataValida(data->text())) {
        ShowMessage(QStringLiteral("Attenzione: la data ") + Trim(data->text()) + QStringLiteral(" non esiste.\n\r\n\r")
                    + valida);
        giorno->setFocus();
        return false;
    }
    return true;
}

void AvvisoImportoTroppoLungo(QLineEdit *edit, const QString &nome)
{
    AvvisoImportoTroppoLungo(edit, nome, LunghezzaMassima(edit));
}

namespace {

// cosa: "importo" or "testo", as the warning names the value.
void AvvisoTroppoLungo(QWidget *campo, const QString &nome, int massimo, const QString &articolo,
                       const QString &cosa)
{
    // articolo brings its own spacing, as "l'" joins the next word and "il " does not. arg applies
    // to the last literal alone, so a %1 inside nome stays as it is.
    Avviso(QStringLiteral("Attenzione: ") + articolo + cosa + QStringLiteral(" indicato nel campo \"") + nome
               + QStringLiteral("\" è troppo lungo per essere registrato; indicare un ") + cosa
               + QStringLiteral(" di al massimo %1 caratteri.").arg(massimo),
           TMsgDlgType::mtWarning);
    campo->setFocus();
}

} // namespace

void AvvisoImportoTroppoLungo(QLineEdit *edit, const QString &nome, int massimo)
{
    AvvisoTroppoLungo(edit, nome, massimo, QStringLiteral("l'"), QStringLiteral("importo"));
}

void AvvisoTestoTroppoLungo(QWidget *campo, const QString &nome, int massimo)
{
    AvvisoTroppoLungo(campo, nome, massimo, QStringLiteral("il "), QStringLiteral("testo"));
}

void AvvisoTestoNonRegistrabile(QWidget *campo, const QString &nome, const QString &caratteri)
{
    Avviso(AvvisoNonRegistrabile(nome, caratteri), TMsgDlgType::mtWarning);
    campo->setFocus();
}

bool ImportoNumerico(QLineEdit *edit, const QString &nome)
{
    const QString t = Trim(edit->text());
    double v;
    // A lone comma is an amount begun, which the amount rules complete to 0,00.
    if (t.isEmpty() || t == QStringLiteral(",") || TestoInNumero(t, v))
        return true;
    Avviso(QStringLiteral("Attenzione: il valore \"") + t + QStringLiteral("\" indicato nel campo \"") + nome
               + QStringLiteral("\" non è un importo valido.\n\r\n\rCorreggere il valore per poter salvare la scheda."),
           TMsgDlgType::mtWarning);
    edit->setFocus();
    return false;
}

bool ImportiCheStanno(std::initializer_list<std::pair<QLineEdit *, QString>> importi, int decimali)
{
    for (const auto &[edit, nome] : importi) {
        if (!ImportoNumerico(edit, nome))
            return false;
        const QString t = NormalizzaImporto(edit->text(), decimali, QStringLiteral("0,00"));
        // The length is measured after normalising, which can lengthen the text: a lone comma
        // becomes 0,00, four characters. Fields before the failing one have been rewritten by
        // then.
        if (t.size() > LunghezzaMassima(edit)) {
            AvvisoImportoTroppoLungo(edit, nome);
            return false;
        }
        edit->setText(t);
    }
    return true;
}
