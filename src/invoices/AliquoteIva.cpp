/*
 * Lets the user set three VAT rates, kept as texts in the "Aliquote IVA" section of the file that
 * FileFatturazione names. The constructor builds the dialog with the default rates, and FormShow
 * replaces them with the stored ones. Leaving an edit normalises its amount to two decimals.
 * Applying compares the three rates, stores them, or the defaults if two are equal, and closes the
 * dialog unless the write raises EInOutError; cancelling closes it without writing.
 */
#include "invoices/AliquoteIva.h"
#include "platform/Collega.h"
#include "common/storage/Archive.h"
#include "common/controls/Artwork.h"
#include "common/storage/Impostazioni.h"
#include "common/storage/IniFile.h"
#include "common/controls/Numeri.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "common/messages/ErroriFile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>
#include <utility>

TfrmAliquoteIva *frmAliquoteIva = nullptr;

TfrmAliquoteIva::TfrmAliquoteIva(QWidget *owner) : TForm(owner, true)
{
    SetCaption(QStringLiteral(" Impostazione aliquote IVA"));
    SetFixedBorder();
    SetClientSize(647, 501);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(14, 14, 14, 14);
    auto *panContainer = Named<QWidget>(this, QStringLiteral("panContainer"));
    panContainer->setAutoFillBackground(true);
    // The selector limits the white background to this widget; without it the rule would pass to
    // the children as well.
    panContainer->setStyleSheet(QStringLiteral("#panContainer { background: white; }"));
    auto *body = new QVBoxLayout(panContainer);
    imgTitolo = MakePicture(panContainer, QStringLiteral("imgTitolo"),
                            HeadingPixmap(Glifo::Euro, QStringLiteral("IMPOSTAZIONE ALIQUOTE IVA"),
                                          {QStringLiteral("Indica tre diverse aliquote IVA da utilizzare in fase di "
                                                          "compilazione delle schede del Magazzino."),
                                           QStringLiteral("Ciascuna aliquota deve essere espressa inserendo due "
                                                          "decimali dopo la virgola (es. 22,00)."),
                                           QStringLiteral("Non è necessario indicare nessun valore per i beni o "
                                                          "servizi esenti da IVA.")},
                                          549, 87));
    imgTitolo->setCursor(Qt::ArrowCursor);
    body->addWidget(imgTitolo, 0, Qt::AlignHCenter);

    auto *shpIva = Named<QWidget>(panContainer, QStringLiteral("shpIva"));
    shpIva->setStyleSheet(QStringLiteral("#shpIva { background: #FBE3C6; }"));
    shpIva->setAttribute(Qt::WA_StyledBackground);
    auto *grid = new QGridLayout(shpIva);
    // The addresses of the members are collected so that one loop can create and assign all three
    // rows.
    QLineEdit **edits[] = {&txtIva01, &txtIva02, &txtIva03};
    QLabel **nums[] = {&lblNumIva01, &lblNumIva02, &lblNumIva03};
    QLabel **percs[] = {&lblPercIva01, &lblPercIva02, &lblPercIva03};
    const auto defaults = AliquoteIvaPredefinite();
    for (int i = 0; i < 3; ++i) {
        // Pads the number to two digits, so i = 0 gives "01" and the edit is named txtIva01, like
        // its member.
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        *nums[i] = MakeLabel(shpIva, QStringLiteral("lblNumIva") + n, QStringLiteral("%1.").arg(i + 1));
        *percs[i] = MakeLabel(shpIva, QStringLiteral("lblPercIva") + n, QStringLiteral("%"));
        *edits[i] = MakeEdit(shpIva, QStringLiteral("txtIva") + n);
        QLineEdit *e = *edits[i];
        e->setText(defaults[i]);
        e->setAlignment(Qt::AlignCenter);
        e->setFixedSize(100, 40);
        SetFontOf(e, QStringLiteral("Verdana"), 20, true);
        auto *back = Named<QWidget>(shpIva, QStringLiteral("shpIva") + n);
        back->setAttribute(Qt::WA_StyledBackground);
        back->setStyleSheet(QStringLiteral("background: #7CA5CF;"));
        back->setFixedSize(120, 60);
        auto *bl = new QHBoxLayout(back);
        bl->addWidget(e);
        for (QLabel *l : {*nums[i], *percs[i]})
            SetFontOf(l, QStringLiteral("Verdana"), 20);
        grid->addWidget(*nums[i], i, 1, Qt::AlignRight);
        grid->addWidget(back, i, 2);
        grid->addWidget(*percs[i], i, 3, Qt::AlignLeft);
    }
    // Columns 0 and 4 stay empty and stretch equally, which centres the number, the edit and the
    // percent sign.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(4, 1);
    body->addWidget(shpIva, 1);
    icoNote = MakeLabel(panContainer, QStringLiteral("icoNote"),
                        QStringLiteral("Premi Applica e chiudi per confermare le impostazioni o Annulla per "
                                       "uscire senza salvare."));
    body->addWidget(icoNote);
    lay->addWidget(panContainer, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnApplica = MakeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    for (auto *b : {btnAnnulla, btnApplica}) {
        b->setFixedSize(161, 33);
        SetFontOf(b, QStringLiteral("Verdana"), 10);
    }
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnApplica);
    lay->addLayout(buttons);

    Collega(btnApplica, &QPushButton::clicked, this, &TfrmAliquoteIva::btnApplicaClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TfrmAliquoteIva::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
    // One handler for each edit, in the same order as txtIva(i), so that the loop can connect them
    // by index.
    void (TfrmAliquoteIva::*exits[])() = {&TfrmAliquoteIva::txtIva01Exit, &TfrmAliquoteIva::txtIva02Exit,
                                          &TfrmAliquoteIva::txtIva03Exit};
    for (int i = 0; i < 3; ++i) {
        // The next edit wraps round: for i = 2, (2 + 1) % 3 is 0, so the third edit is followed by
        // the first.
        QLineEdit *edit = txtIva(i), *next = txtIva((i + 1) % 3);
        InvioPoiFiltro(edit, next, FiltroImporto);
        // Five characters at most can be typed; texts the dialog sets are shown whole.
        LimiteDigitazione(edit, 5);
        auto exit = exits[i];
        OnFocus(txtIva(i), nullptr, [this, exit] { (this->*exit)(); });
    }
}

// The index is not checked: whatever is neither 0 nor 1 gives the third edit.
QLineEdit *TfrmAliquoteIva::txtIva(int i) const { return i == 0 ? txtIva01 : i == 1 ? txtIva02 : txtIva03; }

void TfrmAliquoteIva::FormShow()
{
    // Reading the file at each showing discards texts left in the edits by an earlier cancelled
    // visit.
    IniFile ini(FileFatturazione());
    // A missing key is read as an empty text, and AliquotaOPredefinita gets the index as well, to
    // know which default belongs to it. The keys count from 1, the index from 0.
    for (int i = 0; i < 3; ++i)
        txtIva(i)->setText(AliquotaOPredefinita(
            ini.ReadString(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota %1").arg(i + 1), QString()), i));
    txtIva01->setFocus();
}

void TfrmAliquoteIva::txtIva01Exit() { NormalizzaImporto(txtIva01, 2, QStringLiteral("0,00")); }
void TfrmAliquoteIva::txtIva02Exit() { NormalizzaImporto(txtIva02, 2, QStringLiteral("0,00")); }
void TfrmAliquoteIva::txtIva03Exit() { NormalizzaImporto(txtIva03, 2, QStringLiteral("0,00")); }

namespace {

// Two rates are equal when they stand for the same amount, rounded as an
// amount field rounds it; a text that is no number is compared as a text.
bool AliquoteUguali(const QString &a, const QString &b)
{
    double x, y;
    // Comparing rounded numbers makes "22" and "22,00" equal although the texts differ. If the
    // first text is no number the second is not parsed, and y is not read.
    if (TestoInNumero(a, x) && TestoInNumero(b, y))
        return Arrotonda(x, 2) == Arrotonda(y, 2);
    // Two empty texts count as equal too.
    return a == b;
}

// The rates of the first two found equal, by number ("1, 2 e 3"), and their
// amount; empty when the three differ.
std::pair<QString, QString> AliquoteUguali(const std::array<QString, 3> &testi)
{
    // With 22,00, 10,00 and 22 the pair 0 and 1 differs, then 0 and 2 matches; the loop below
    // collects 1 and 3, and the result names "1 e 3". Only the first matching pair is reported.
    const int pairs[][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto &p : pairs) {
        const QString &uguale = testi[p[0]];
        if (!AliquoteUguali(uguale, testi[p[1]]))
            continue;
        QStringList numeri;
        // All three rates are compared again with the matched one, so a third equal rate is named
        // too.
        for (int i = 0; i < 3; ++i)
            if (AliquoteUguali(testi[i], uguale))
                numeri << QString::number(i + 1);
        // The list cannot be empty here, since the matched pair has already put at least two
        // numbers in it.
        const QString ultimo = numeri.takeLast();
        double v;
        // v has no value until TestoInNumero succeeds, and it is read only in that branch.
        return {numeri.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo,
                TestoInNumero(uguale, v) ? FormatoImporto(v) : uguale};
    }
    return {};
}

} // namespace

void TfrmAliquoteIva::btnApplicaClick()
{
    // Two equal rates would make the choice ambiguous: all three go back to the
    // defaults. The edits change, and the user is told, only once they are stored.
    std::array<QString, 3> testi{Trim(txtIva01->text()), Trim(txtIva02->text()), Trim(txtIva03->text())};
    // The result holds its own strings, so replacing testi below does not change the numbers and
    // the amount shown in the warning.
    const auto [uguali, valore] = AliquoteUguali(testi);
    const auto d = AliquoteIvaPredefinite();
    // The defaults take the place of all three texts, so both cases go through the same write.
    if (!uguali.isEmpty())
        testi = d;
    try {
        IniFile::Valori aliquote;
        for (int i = 0; i < 3; ++i)
            aliquote.emplace_back(QStringLiteral("Aliquota %1").arg(i + 1), testi[i]);
        // The three rates are handed over in a single call rather than written one by one.
        IniFile(FileFatturazione()).WriteStrings(QStringLiteral("Aliquote IVA"), aliquote);
    } catch (const EInOutError &e) {
        MessageDlg(ErroreScrittura(FileFatturazione(), e), TMsgDlgType::mtError, mbOK);
        // The dialog stays open with the typed texts untouched, so the user can try again or
        // cancel.
        return;
    }
    // Reached only after a successful write, so the warning can say that the defaults have been
    // saved.
    if (!uguali.isEmpty()) {
        for (int i = 0; i < 3; ++i)
            txtIva(i)->setText(d[i]);
        MessageDlg(QStringLiteral("Attenzione: le aliquote %1 sono uguali (%2): sono state salvate le aliquote "
                                  "predefinite %3, %4 e %5.")
                       .arg(uguali, valore, d[0], d[1], d[2]),
                   TMsgDlgType::mtWarning, mbOK);
    }
    Close();
}

void TfrmAliquoteIva::btnAnnullaClick() { Close(); }
