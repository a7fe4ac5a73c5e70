#pragma once
// The hand-back of a picker. The caller opens the picker with its destination:
// its form and, control by control, what of the chosen record goes there. The
// picker hands the record to Consegna and knows nothing of the caller.
#include "common/CercaSchede.h"
#include "common/Record.h"
#include "common/Testo.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// Writes values into a form's named controls: every control is found before
// the first is written, so a missing one leaves the form as it was.
void ConsegnaDiretta(QWidget *form, const std::vector<std::pair<QString, QString>> &valori);

// One control written by a hand-over, and what of the record goes into it.
template <class TRec> class VoceDestinazione {
public:
    // "CodFisc": the field's trimmed text into the control of the same name, txtCodFisc.
    VoceDestinazione(const char *campo)
        : m_controllo(QStringLiteral("txt") + QLatin1String(campo)), m_campo(QString::fromLatin1(campo))
    {
    }
    // The field's trimmed text into a control named otherwise.
    VoceDestinazione(const char *controllo, const char *campo)
        : m_controllo(QString::fromLatin1(controllo)), m_campo(QString::fromLatin1(campo))
    {
    }
    // A text made from the record.
    VoceDestinazione(const char *controllo, std::function<QString(const TRec &)> testo)
        : m_controllo(QString::fromLatin1(controllo)), m_testo(std::move(testo))
    {
    }

    const QString &Controllo() const { return m_controllo; }
    QString Testo(const TRec &r) const { return m_testo ? m_testo(r) : Trim(Campo<TRec>(m_campo).get(&r)); }

private:
    QString m_controllo;
    QString m_campo;
    std::function<QString(const TRec &)> m_testo;
};

template <class TRec> using Voci = std::vector<VoceDestinazione<TRec>>;

// Where a chosen record goes: the caller's form and its controls, written in this order.
template <class TRec> struct Destinazione {
    QWidget *form = nullptr;
    Voci<TRec> voci;
};

// Writes the record into the destination's controls; a missing control leaves
// the form as it was (ConsegnaDiretta).
template <class TRec> void Consegna(const Destinazione<TRec> &d, const TRec &r)
{
    std::vector<std::pair<QString, QString>> valori;
    valori.reserve(d.voci.size());
    for (const VoceDestinazione<TRec> &v : d.voci)
        valori.emplace_back(v.Controllo(), v.Testo(r));
    ConsegnaDiretta(d.form, valori);
}

// A search dialog that is also the picker of other forms: the caller that
// opens it (ApriScelta) gives its tag and destination, and a double click hands
// the record there while the dialog still holds that tag.
template <class TRec> class TSceltaDi : public TCercaDi<TRec> {
public:
    using Record = TRec;

    void Destina(const QString &tag, Destinazione<TRec> d)
    {
        m_tag = tag;
        m_destinazione = std::move(d);
    }

protected:
    using TCercaDi<TRec>::TCercaDi;

    // Hands the record to the caller; false when the dialog's tag is not the caller's.
    bool ConsegnaAlChiamante(const TRec &r)
    {
        if (!m_destinazione.form || m_tag.isEmpty() || this->Chiamante() != m_tag)
            return false;
        Consegna(m_destinazione, r);
        return true;
    }

private:
    QString m_tag;
    Destinazione<TRec> m_destinazione;
};

// How the picker of TRec records opens; start-up sets it for each record type
// that has one, so that callers need only the record type.
template <class TRec> using AperturaScelta = void (*)(QWidget *owner, const QString &tag, Destinazione<TRec> d);
template <class TRec> AperturaScelta<TRec> &SceltaDi()
{
    static AperturaScelta<TRec> apri = nullptr;
    return apri;
}
// Opens the picker of TRec records over the owner with the caller's tag and destination.
template <class TRec> void ApriSceltaDi(QWidget *owner, const QString &tag, Destinazione<TRec> destinazione)
{
    AperturaScelta<TRec> apri = SceltaDi<TRec>();
    if (!apri)
        throw std::logic_error("picker opened before start-up set it");
    apri(owner, tag, std::move(destinazione));
}

// Opens a picker over the owner with the caller's tag and destination, modally.
template <class Picker>
int ApriScelta(QWidget *owner, const QString &tag, Destinazione<typename Picker::Record> destinazione)
{
    auto dlg = std::make_unique<Picker>(owner);
    dlg->lblMemory->setText(tag);
    dlg->Destina(tag, std::move(destinazione));
    return dlg->ShowModal();
}
