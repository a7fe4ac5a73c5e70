#pragma once
#include <type_traits>
// What the contract dialogs of both kinds share: the search of the open year
// and the list of contracts still to be paid.
// Each kind's dialog names only its texts.
#include "common/output/EsportazioneExcel.h"
#include "common/lists/ListaSchede.h"
#include "common/forms/Etichette.h"
#include "contracts/ContrattiNCC.h"
#include "contracts/ContrattiNSC.h"

// The contract form, caller tag and initials ("N.S.C.") of each kind.
template <class TRec> struct TipoContratto;
template <> struct TipoContratto<TRecContrattoNSC> {
    static TContratto *Form() { return frmContrattiNSC; }
    static QString Chiave() { return Tag::contrattinsc; }
    static QString Sigla() { return QStringLiteral("N.S.C."); }
};
template <> struct TipoContratto<TRecContrattoNCC> {
    static TContratto *Form() { return frmContrattiNCC; }
    static QString Chiave() { return Tag::contrattincc; }
    static QString Sigla() { return QStringLiteral("N.C.C."); }
};

// Shows the contract in its form, with its number: every field, the flag and
// the attachments. Earlier content, unsaved changes included, is replaced.
template <class TRec> void MostraContratto(const TRec &r, int numero)
{
    TipoContratto<TRec>::Form()->CaricaScheda(r, numero);
}

// The archive of the year open in the contract form.
template <class TRec> QString ArchivioContrattiAperto()
{
    return Trim(TipoContratto<TRec>::Form()->lblFile->text());
}

// The two filters that differ between the kinds: the fifth (its caption) and the ninth.
struct FiltriContratto {
    const char *etichettaConducente;
    const char *etichetta9, *campo9;
};

// The search of the contracts of the open year; a double click shows the
// contract in its form when the caller's tag is the form's own.
template <class TRec>
class TTrovaContratti : public TCercaDi<TRec> {
public:
    QLineEdit *txtNumContratto, *txtData, *txtCliente, *txtCodFisc, *txtConducente, *txtTariffa, *txtMarca,
        *txtTarga, *txtNote;

protected:
    TTrovaContratti(const FiltriContratto &diversi, QWidget *owner)
        : TCercaDi<TRec>({QStringLiteral(" Trova contratti ") + TipoContratto<TRec>::Sigla()
                              + QStringLiteral(" in archivio"),
                          QStringLiteral("Riepilogo contratti ") + TipoContratto<TRec>::Sigla(), true},
                         RigaElencoContratti, owner)
    {
        txtNumContratto = this->AggiungiFiltro("Contratto n.", &TRec::NumContratto);
        txtData = this->AggiungiFiltro("Data stipula:", &TRec::Data);
        txtCliente = this->AggiungiFiltro("Cognome e nome cliente:", &TRec::Cliente);
        txtCodFisc = this->AggiungiFiltro("Codice fiscale:", &TRec::CodFisc);
        txtConducente = this->AggiungiFiltro(diversi.etichettaConducente, &TRec::Conducente);
        txtTariffa = this->AggiungiFiltro("Tipologia tariffa:", &TRec::Tariffa);
        txtMarca = this->AggiungiFiltro("Marca e modello veicolo:", &TRec::Marca);
        txtTarga = this->AggiungiFiltro("Targa:", &TRec::Targa);
        m_filtro9 = this->AggiungiFiltro(diversi.etichetta9, Campo<TRec>(QString::fromLatin1(diversi.campo9)));
        txtNote = this->AggiungiFiltro("Note:", &TRec::Note);
    }
    QLineEdit *Filtro9() const { return m_filtro9; }
    std::optional<QString> PercorsoArchivio() const override { return ArchivioContrattiAperto<TRec>(); }
    void ConsegnaScheda(const TRec &r, int numero) override
    {
        if (this->Chiamante() == TipoContratto<TRec>::Chiave())
            MostraContratto(r, numero);
    }

private:
    QLineEdit *m_filtro9;
};

// The columns of the export of contracts; those with driver differ in five.
std::vector<ColonnaEsportazione> ColonneContratti(bool conConducente);
// The help of the export, under its title.
void GuidaEsportazioneContratti(QWidget *owner, const QString &titolo);

// The contracts of the open year in a grid, exported to "Contratti_NSC.xls"
// ("Contratti_NCC.xls").
template <class TRec>
class TEsportaContratti : public TEsportazioneExcel {
protected:
    TEsportaContratti(const QString &caption, const QString &sigla, const QString &titoloGuida, QWidget *owner)
        : TEsportazioneExcel({caption, TipoRecord::Di<TRec>(), QStringLiteral("Contratti_") + sigla
                                                                   + QStringLiteral(".xls"),
                              QStringLiteral("Riepilogo Contratti ") + sigla,
                              ColonneContratti(std::is_same_v<TRec, TRecContrattoNCC>)},
                             owner),
          m_titoloGuida(titoloGuida)
    {
    }
    QString PercorsoArchivio() const override { return ArchivioContrattiAperto<TRec>(); }

public:
    void cmdGuidaClick() override { GuidaEsportazioneContratti(this, m_titoloGuida); }

private:
    QString m_titoloGuida;
};

// The contracts of the open year still to be paid, in archive order; a double
// click shows the contract in its form.
template <class TRec>
class TContrattiDaSaldare : public TElencoDi<TRec> {
protected:
    explicit TContrattiDaSaldare(QWidget *owner) : TElencoDi<TRec>(definizione(), RigaElencoContratti, owner) {}

public:
    void FormShow() override
    {
        TfrmElenco::FormShow();
        this->ElencaSe([](const TRec &r) { return Trim(r.DaSaldare) == FlagSiNo(true); });
        this->txtTrova->setFocus();
    }

protected:
    std::optional<QString> PercorsoArchivio() const override { return ArchivioContrattiAperto<TRec>(); }
    void ConsegnaScheda(const TRec &r, int numero) override { MostraContratto(r, numero); }

private:
    static DefinizioneElenco definizione()
    {
        const QString titolo = QStringLiteral("Riepilogo contratti ") + TipoContratto<TRec>::Sigla()
                               + QStringLiteral(" da saldare");
        DefinizioneElenco d{u' ' + titolo, titolo, false};
        d.ordinata = false;
        return d;
    }
};
