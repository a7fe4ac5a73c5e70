#pragma once
// Checks shared by the tests of the list dialogs.
#include "common/lists/DialogoElenco.h"
#include "common/messages/ErroriFile.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

// An empty list: Trova shows the notice and Stampa still prints, to pdf; gives
// the printed text.
inline QString StampaElencoVuoto(TfrmElenco &d, ScriptedUi &ui, const QString &pdf)
{
    EXPECT_EQ(d.lstRecords->Count(), 0);
    d.btnTrovaClick();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
    ui.printOutput = pdf;
    d.btnStampaClick();
    return PdfText(pdf);
}

// A list whose archive cannot be read shows the error and lists nothing.
inline void ElencoDiArchivioIlleggibile(const TfrmElenco &d, ScriptedUi &ui)
{
    EXPECT_EQ(ui.texts(QStringLiteral("error")), QStringList{ErroreArchivio()});
    EXPECT_EQ(d.lstRecords->Count(), 0);
}
