/*
 * Keeps the list of province codes and builds the editable combo that offers it.
 */
#include "common/forms/Province.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"

#include <QComboBox>

const QStringList &SigleProvince()
{
    // Split once, at the first call. Each piece of the literal but the last ends with a space;
    // without it EN and FC would join into ENFC.
    static const QStringList sigle = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN "
        "FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR "
        "OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO "
        "TP TR TS TV UD VA VB VC VE VI VR VT VV").split(u' ');
    return sigle;
}

QComboBox *ComboProvince(QWidget *parent, const QString &name)
{
    auto *c = ComboModificabile(parent, name, SigleProvince());
    OnFocus(c, [c] { DeselezionaCombo(c); }, nullptr);
    return c;
}
