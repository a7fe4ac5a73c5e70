#pragma once
// The hand-back of a picker: run modally, the dialog keeps what the user chose
// and ends with mrOk; the caller reads the choice and writes its own controls.
//     if (const auto r = ScegliDi<TRecCliente>(this, Tag::flotta)) ...
// The caller's tag goes into the dialog's lblMemory for its captions and
// filters; where the choice goes is the caller's own business.
#include "common/lists/CercaSchede.h"
#include "platform/Ui.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

class QWidget;

// Writes texts into controls of the caller's own, in order, as a load does.
void Scrivi(std::initializer_list<std::pair<QWidget *, QString>> valori);

// A list dialog that is also the picker of other forms: a double click keeps
// the record and ends the modal run with mrOk.
template <class TRec, class Base = TCercaDi<TRec>> class TSceltaDi : public Base {
public:
    using Record = TRec;
    // The record chosen; set when the run ended with mrOk.
    const std::optional<TRec> &Scelta() const { return m_scelta; }

protected:
    using Base::Base;

    void ConsegnaScheda(const TRec &r, int) override { Scegli(r); }
    void Scegli(const TRec &r)
    {
        m_scelta = r;
        this->SetModalResult(mrOk);
    }

private:
    std::optional<TRec> m_scelta;
};

// Opens a picker over the owner with the caller's tag, modally; the record
// chosen, or nothing when the dialog closed without a choice.
template <class Picker> std::optional<typename Picker::Record> ApriScelta(QWidget *owner, const QString &tag)
{
    Picker dlg(owner);
    dlg.lblMemory->setText(tag);
    if (dlg.ShowModal() != mrOk)
        return std::nullopt;
    return dlg.Scelta();
}

// How the picker of TRec records opens; start-up sets it for each record type
// that has one, so that callers need only the record type.
template <class TRec> using AperturaScelta = std::optional<TRec> (*)(QWidget *owner, const QString &tag);
template <class TRec> AperturaScelta<TRec> &SceltaDi()
{
    static AperturaScelta<TRec> apri = nullptr;
    return apri;
}
// Opens the picker of TRec records over the owner with the caller's tag.
template <class TRec> std::optional<TRec> ScegliDi(QWidget *owner, const QString &tag)
{
    AperturaScelta<TRec> apri = SceltaDi<TRec>();
    if (!apri)
        throw std::logic_error("picker opened before start-up set it");
    return apri(owner, tag);
}
