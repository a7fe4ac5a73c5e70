#pragma once
// The invoice form opened from the invoices menu, for the tests of its parts.
#include "invoices/FattureXML.h"
#include "invoices/MenuFattureXML.h"
#include "support/TestEnv.h"

#include <QApplication>

class FormFatturaTest : public FormsEnv {
protected:
    TfrmFattureXML *f() { return frmFattureXML; }
    void SetUp() override
    {
        FormsEnv::SetUp();
        apri();
    }
    void apri()
    {
        frmMenuFattureXML->Show();
        frmMenuFattureXML->btnFattureClick();
        QApplication::setActiveWindow(f());
    }
    static QString fuoco()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
};
