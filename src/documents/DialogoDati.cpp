/*
 * Builds a dialog from a list of field descriptions and moves texts between its inputs and the
 * hidden labels of a document form. The caller sets the tag in lblMemory, calls Compila and then
 * shows the dialog. Apply writes the labels and closes, while Cancel closes without writing. The
 * archive is not touched here.
 */
#include "documents/DialogoDati.h"
#include "common/controls/Artwork.h"
#include "common/text/Date.h"
#include "common/storage/Record.h"
#include "common/forms/Legame.h"
#include "common/forms/SchedaForm.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"
#include "platform/Collega.h"
#include "common/controls/ComandiDialoghi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

QString MarcaOraData(const QDateTime &quando)
{
    return QStringLiteral("Ore ") + OraInTesto(quando.time()) + QStringLiteral(" del ") + DataInTesto(quando.date());
}

TDialogoDati::TDialogoDati(QWidget *owner, const QString &caption, const QString &istruzioni,
                           std::vector<CampoDati> campi, QString tag, std::function<QWidget *()> documento)
    : TForm(owner, true), m_campi(std::move(campi)), m_tag(std::move(tag)), m_documento(std::move(documento))
{
    SetCaption(caption);
    SetFixedBorder();
    SetPosizione(Posizione::CentroProprietario);
    SetGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 12, 16, 12);
    lblIstruzioni = MakeLabel(this, QStringLiteral("lblIstruzioni"), istruzioni);
    lblIstruzioni->setWordWrap(true);
    SetFontOf(lblIstruzioni, QStringLiteral("Verdana"), 12, true);
    lay->addWidget(lblIstruzioni);
    auto *form = new QFormLayout;
    form->setVerticalSpacing(6);
    for (const CampoDati &c : m_campi) {
        const QString nome = QString::fromLatin1(c.nome);
        QWidget *input;
        QLineEdit *testo;
        if (c.tipo == CampoDati::Elenco) {
            // For a combo, the inner line edit takes the length limit and the combo itself is the
            // input that is laid out and stored, hence the two pointers.
            auto *combo = ComboModificabile(this, nome, c.voci);
            testo = combo->lineEdit();
            input = combo;
        } else {
            testo = MakeEdit(this, nome);
            input = testo;
        }
        testo->setMaxLength(c.capacita);
        input->setMinimumWidth(380);
        SetFontOf(input, QStringLiteral("Verdana"), 12, true);
        auto *caption = new QLabel(QString::fromUtf8(c.etichetta), this);
        SetFontOf(caption, QStringLiteral("Verdana"), 12);
        QWidget *campo = Cornice(input);
        if (c.tipo == CampoDati::OraData) {
            // mid(3) drops the "txt" prefix, so "txtOraPartenza" gives "impOraPartenza"; field
            // names therefore need a three-character prefix.
            auto *ora = MakePicture(this, QStringLiteral("imp") + nome.mid(3),
                                    GlifoPixmap(Glifo::Calendario, 24, QColor(0x1F, 0x4E, 0x9A)));
            Collega(ora, &ClickLabel::clicked, this, [testo] { testo->setText(MarcaOraData(QDateTime::currentDateTime())); });
            campo = Affianca(campo, ora);
        }
        form->addRow(caption, campo);
        // m_input grows in step with m_campi, so one index serves both in Compila and
        // btnApplicaClick.
        m_input.push_back(input);
    }
    lay->addLayout(form);
    lay->addStretch();
    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnApplica = MakeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    lay->addLayout(RigaPulsanti({btnAnnulla, btnApplica}));
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
    CatenaInvio(m_input);
    Collega(btnApplica, &QPushButton::clicked, this, &TDialogoDati::btnApplicaClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TDialogoDati::btnAnnullaClick);
    EscPreme(this, btnAnnulla);
}

void TDialogoDati::Compila(QWidget *documento)
{
    // The label texts are read once, here; later changes to the labels do not reach the open
    // dialog.
    for (std::size_t i = 0; i < m_campi.size(); ++i)
        SetControlText(m_input[i], TestoControllo(documento, QString::fromLatin1(m_campi[i].memoria)));
}

void TDialogoDati::FormShow()
{
    for (QWidget *w : m_input)
        if (auto *combo = qobject_cast<QComboBox *>(w))
            DeselezionaCombo(combo);
    // front() needs at least one field, so the list given to the constructor must not be empty.
    m_input.front()->setFocus();
}

void TDialogoDati::btnApplicaClick()
{
    // With another tag nothing is written, yet the dialog still closes. The document form is asked
    // for at this moment through m_documento, not stored at construction, so the current form
    // receives the texts.
    if (Trim(lblMemory->text()) == m_tag)
        for (std::size_t i = 0; i < m_campi.size(); ++i)
            SetControlText(Control(m_documento(), QString::fromLatin1(m_campi[i].memoria)), Trim(ControlText(m_input[i])));
    Close();
}

void TDialogoDati::btnAnnullaClick() { Close(); }
