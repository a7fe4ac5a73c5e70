#pragma once
// The stock cases of the article import, the same for a quote, a transport
// document and an invoice: each caller gives its dialog and its line.
#include "support/Schede.h"
#include "support/TestEnv.h"
#include "warehouse/Articoli.h"
#include "warehouse/ImportaArticolo.h"

#include <QFile>
#include <functional>
#include <memory>

struct ChiamanteArticolo {
    const char *nome;
    // A new dialog of the caller's line, shown and searched with no filter.
    std::function<std::unique_ptr<TfrmImportaArticolo>()> apri;
    // The description and price the caller's line holds.
    std::function<QStringList()> riga;
    std::function<void()> svuota;
};

inline void SelezionaArticolo(TfrmImportaArticolo *d, int numero)
{
    d->lstRecords->SetItemIndex(RigaDelRecord(d->lstRecords, numero));
}

// An article with no stored stock cannot be taken with the stock update: a
// warning, nothing written, the line left empty; without the update it comes.
inline void ProvaGiacenzaVuota(ScriptedUi &ui, const ChiamanteArticolo &c)
{
    QFile::remove(ArchivioMagazzino());
    ArchiviaArticoli({{{"Codice", "SRV"}, {"Descrizione", "Servizio"}, {"Prezzo", "5,00"}, {"Giacenza", ""},
                       {"Costo", "2"}, {"Valore", ""}},
                      {{"Codice", "OLIO"}, {"Descrizione", "Olio"}, {"Prezzo", "12,50"}, {"Giacenza", "10"}}});
    const QByteArray prima = ReadBytes(ArchivioMagazzino());
    c.svuota();
    ui.clear();
    auto d = c.apri();
    // Nothing taken would still write a stock of 0 where there was none.
    d->txtQuant->setText(QStringLiteral("0"));
    SelezionaArticolo(d.get(), 1);
    d->btnAggiornaClick();
    EXPECT_EQ(ui.texts(QStringLiteral("warning")), QStringList{TfrmImportaArticolo::AvvisoGiacenzaVuota()}) << c.nome;
    EXPECT_TRUE(d->isVisible()) << c.nome;
    EXPECT_EQ(ReadBytes(ArchivioMagazzino()), prima) << c.nome;
    EXPECT_EQ(c.riga(), (QStringList{"", ""})) << c.nome;
    d->btnNonAggiornareClick();
    EXPECT_FALSE(d->isVisible()) << c.nome;
    EXPECT_EQ(ReadBytes(ArchivioMagazzino()), prima) << c.nome;
    EXPECT_EQ(c.riga(), (QStringList{"Servizio", "5,00"})) << c.nome;
}

// Another workstation lowers the stock after the search: the update checks the
// quantity against the stock stored now and writes that record alone. Any
// other change of the listed article still stops the import.
inline void ProvaGiacenzaCambiata(ScriptedUi &ui, const ChiamanteArticolo &c)
{
    QFile::remove(ArchivioMagazzino());
    ArchiviaArticoli({{{"Codice", "ALTRO"}, {"Giacenza", "10"}, {"Costo", "3"}, {"Valore", "30,00"}},
                      {{"Codice", "OLIO"}, {"Descrizione", "Olio"}, {"Prezzo", "12,50"}, {"Giacenza", "10"},
                       {"Costo", "3"}, {"Valore", "30,00"}, {"Note", "resta"}}});
    const auto scrivi = [](int numero, const char *campo, const QString &testo) {
        TRecArticolo r = LeggiArticolo(numero);
        Campo<TRecArticolo>(QString::fromLatin1(campo)).ref(&r).set(testo);
        Archive<TRecArticolo>(ArchivioMagazzino()).Overwrite(numero, r);
    };
    c.svuota();
    ui.clear();
    auto d = c.apri();
    SelezionaArticolo(d.get(), 2);
    EXPECT_EQ(d->lblGiacenza->text(), QStringLiteral("10")) << c.nome;
    scrivi(2, "Giacenza", QStringLiteral("3"));
    scrivi(2, "Valore", QStringLiteral("9,00"));
    const QByteArray abbassata = ReadBytes(ArchivioMagazzino());
    d->txtQuant->setText(QStringLiteral("4"));
    d->btnAggiornaClick();
    EXPECT_EQ(ui.texts(QStringLiteral("warning")), QStringList{TfrmImportaArticolo::AvvisoQuantita()}) << c.nome;
    EXPECT_TRUE(d->isVisible()) << c.nome;
    EXPECT_EQ(d->lblGiacenza->text(), QStringLiteral("3")) << c.nome;
    EXPECT_EQ(ReadBytes(ArchivioMagazzino()), abbassata) << c.nome;
    EXPECT_EQ(c.riga(), (QStringList{"", ""})) << c.nome;
    ui.clear();
    d->txtQuant->setText(QStringLiteral("2"));
    d->btnAggiornaClick();
    EXPECT_TRUE(ui.texts().isEmpty()) << c.nome;
    EXPECT_FALSE(d->isVisible()) << c.nome;
    EXPECT_EQ(LeggiArticolo(2).Giacenza.get(), QStringLiteral("1")) << c.nome;
    EXPECT_EQ(LeggiArticolo(2).Valore.get(), QStringLiteral("3,00")) << c.nome;
    EXPECT_EQ(LeggiArticolo(2).Note.get(), QStringLiteral("resta")) << c.nome;
    EXPECT_EQ(ReadBytes(ArchivioMagazzino()).left(4877), abbassata.left(4877)) << c.nome;
    EXPECT_EQ(c.riga(), (QStringList{"Olio", "12,50"})) << c.nome;

    // A new price is another change: nothing is written or filled.
    c.svuota();
    ui.clear();
    d = c.apri();
    d->txtQuant->setText(QStringLiteral("1"));
    SelezionaArticolo(d.get(), 2);
    scrivi(2, "Prezzo", QStringLiteral("13,00"));
    const QByteArray cambiata = ReadBytes(ArchivioMagazzino());
    d->btnAggiornaClick();
    const QStringList avvisi = ui.texts(QStringLiteral("warning"));
    ASSERT_EQ(avvisi.size(), 1) << c.nome;
    EXPECT_TRUE(avvisi[0].contains(QStringLiteral("modificata in archivio"))) << avvisi[0].toStdString();
    EXPECT_FALSE(d->isVisible()) << c.nome;
    EXPECT_EQ(ReadBytes(ArchivioMagazzino()), cambiata) << c.nome;
    EXPECT_EQ(c.riga(), (QStringList{"", ""})) << c.nome;
}
