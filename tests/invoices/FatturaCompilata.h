/*
 * Builds one valid invoice from a single table of texts, in two shapes: a DatiFattura for running
 * the check without a form, and a filled TfrmFattureXML. Both shapes use the same texts and the
 * same list of ticked controls, so a test can spoil one field and know that the rest still passes.
 * Control names are the shared key: Imposta and TestoDi look them up in TRecFattura's field table,
 * and CompilaFattura looks them up among the form's widgets. The check alone has no form to work
 * out the totals, so DatiFatturaValida adds them itself.
 */
#pragma once
// An invoice that passes every check, for the form and for the check alone.
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "invoices/ControlloFattura.h"
#include "invoices/FattureXML.h"

#include <QAbstractButton>
#include <QHash>
#include <QString>
#include <stdexcept>

// The texts of an invoice with one line at 22 %, by control name.
inline QHash<QString, QString> TestiFatturaValida()
{
    // A name here must be both a bound control in TRecFattura::Fields() and a widget's object name
    // in the form, since one table feeds both. A name the record does not know makes
    // DatiFatturaValida throw.
    const char *const testi[][2] = {
        {"txtTipoDocumento", "TD01 - Fattura"},
        {"txtNumero", "00001"},
        {"txtData", "05/03/2024"},
        {"txtDivisa", "EUR - Euro"},
        {"txtDenominazioneDitta", "Trivanta Noleggi S.r.l."},
        {"txtIdCodiceDitta", "01234567890"},
        {"txtCodFiscDitta", "01234567890"},
        {"txtRegimeFiscaleDitta", "RF01 - Regime Ordinario"},
        {"txtIndirizzoDitta", "Via Roma 1"},
        {"txtComuneDitta", "Milano"},
        {"txtCapDitta", "20100"},
        {"txtProvDitta", "MI - Milano"},
        {"txtDenominazioneCliente", "Cliente S.p.A."},
        {"txtIdCodiceCliente", "09876543210"},
        {"txtPaeseCliente", "IT - Italia"},
        {"txtCodiceDest", "ABC1234"},
        {"txtIndirizzoCliente", "Via Verdi 2"},
        {"txtComuneCliente", "Roma"},
        {"txtCapCliente", "00100"},
        {"txtNazioneCliente", "IT - Italia"},
        {"txtQuant01", "1,00"},
        {"txtDescBene01", "Noleggio auto"},
        {"txtPrezzoUni01", "100,00"},
        {"txtPercIva01", "22,00"},
    };
    QHash<QString, QString> h;
    for (const auto &t : testi)
        h.insert(QString::fromLatin1(t[0]), QString::fromUtf8(t[1]));
    return h;
}

// Object names of the ticked controls. CompilaFattura unticks the others it handles, so the list
// is the full choice and not an addition to what was ticked before.
inline const QStringList &SpuntatiFatturaValida()
{
    static const QStringList s = {QStringLiteral("optDenominazioneDitta"), QStringLiteral("chkDenominazioneCliente"),
                                  QStringLiteral("chkCodiceDest")};
    return s;
}

// The text of the field bound to the named control, for the check alone; the
// rates and the transmitter by the names of their controls.
inline void Imposta(DatiFattura &d, const QString &controllo, const QString &testo)
{
    // Control names count from 1 and the array from 0: memIva02 sets aliquote[1].
    for (int i = 0; i < 3; ++i)
        if (controllo == NomeNumerato("memIva", i + 1))
            return void(d.aliquote[std::size_t(i)] = testo);
    if (controllo == QStringLiteral("txtCodFiscTra"))
        return void(d.codFiscTrasmittente = testo);
    if (controllo == QStringLiteral("txtProgressivo"))
        return void(d.progressivoInvio = testo);
    for (const FieldInfo &f : TRecFattura::Fields())
        if (f.control == controllo) {
            f.ref(&d.scheda).set(testo);
            // The field is read back after it is set. If it could not hold the text as given, the
            // whole text is kept in interi under the field's offset, where TestoDi looks first.
            if (f.get(&d.scheda) != testo)
                d.interi.insert(f.offset, testo);
            return;
        }
    // A mistyped control name stops the test here instead of leaving the invoice unchanged and the
    // test checking nothing.
    throw std::logic_error("no field bound to " + controllo.toStdString());
}

// The text of the field bound to the named control.
inline QString TestoDi(const DatiFattura &d, const QString &controllo)
{
    // A whole text kept in interi wins over the record's own; without an entry for the offset, the
    // record's text is the default. The rates, the transmitter's code and the sending number are
    // not looked for apart here, as Imposta does.
    for (const FieldInfo &f : TRecFattura::Fields())
        if (f.control == controllo)
            return d.interi.value(f.offset, f.get(&d.scheda));
    throw std::logic_error("no field bound to " + controllo.toStdString());
}

// The same invoice for the check alone, with the amounts the totals give.
inline DatiFattura DatiFatturaValida()
{
    DatiFattura d;
    const QHash<QString, QString> testi = TestiFatturaValida();
    // QHash gives its entries in no fixed order, so no text in the table may depend on another
    // being set before it.
    for (auto it = testi.begin(); it != testi.end(); ++it)
        Imposta(d, it.key(), it.value());
    // The amounts follow from the line in the table: 1,00 x 100,00 gives 100,00 taxable, and 22 %
    // on it makes 122,00 for the line and for the invoice. A change to quantity, price or rate
    // must be carried over here by hand.
    Imposta(d, QStringLiteral("txtImponibile01"), QStringLiteral("100,00"));
    Imposta(d, QStringLiteral("txtPrezzoTot01"), QStringLiteral("122,00"));
    Imposta(d, QStringLiteral("lblTotFattura"), QStringLiteral("122,00"));
    Imposta(d, QStringLiteral("memIva01"), QStringLiteral("22,00"));
    Imposta(d, QStringLiteral("memIva02"), QStringLiteral("10,00"));
    Imposta(d, QStringLiteral("memIva03"), QStringLiteral("5,00"));
    Imposta(d, QStringLiteral("txtCodFiscTra"), QStringLiteral("01234567890"));
    Imposta(d, QStringLiteral("txtProgressivo"), QStringLiteral("00001"));
    for (const QString &s : SpuntatiFatturaValida())
        Imposta(d, s, FlagSiNo(true));
    return d;
}

// Fills the form with that invoice: every other input and every line emptied.
inline void CompilaFattura(TfrmFattureXML *f)
{
    const QHash<QString, QString> testi = TestiFatturaValida();
    // The search also finds the inner edit of an editable combo box, which has no object name; it
    // is skipped here and emptied through its combo box.
    for (QLineEdit *e : f->findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty())
            e->clear();
    for (LineaFattura &l : f->Linee) {
        SetControlText(l.txtPercIva, QString());
        for (QLineEdit *e : {l.txtQuant, l.txtDescBene, l.txtPrezzoUni, l.txtPercSconto, l.txtImponibile, l.txtEsenz,
                             l.txtPrezzoTot})
            e->clear();
    }
    // Filling comes after the emptying above, which would otherwise wipe the texts of the first
    // line again.
    for (auto it = testi.begin(); it != testi.end(); ++it)
        SetControlText(f->findChild<QWidget *>(it.key()), it.value());
    const std::initializer_list<QAbstractButton *> scelte = {f->optDenominazioneDitta, f->optCognomeDitta,
                                                             f->chkDenominazioneCliente, f->chkCognomeCliente,
                                                             f->chkCodiceDest, f->chkPecDest};
    // Both members of each pair are set, ticked or not, so a choice left by an earlier test step
    // does not survive.
    for (QAbstractButton *b : scelte)
        b->setChecked(SpuntatiFatturaValida().contains(b->objectName()));
    for (QComboBox *c : f->RepEsigibilita)
        SetControlText(c, QString());
}
