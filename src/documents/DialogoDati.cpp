#include "documents/DialogoDati.h"
#include "common/Record.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "platform/Collega.h"
#include "shell/ComandiDialoghi.h"

#include <QFormLayout>
#include <QVBoxLayout>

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
        QLineEdit *e = MakeEdit(this, QString::fromLatin1(c.nome));
        e->setMaxLength(c.capacita);
        e->setMinimumWidth(380);
        SetFontOf(e, QStringLiteral("Verdana"), 12, true);
        auto *caption = new QLabel(QString::fromUtf8(c.etichetta), this);
        SetFontOf(caption, QStringLiteral("Verdana"), 12);
        form->addRow(caption, Cornice(e));
        m_edit.push_back(e);
    }
    lay->addLayout(form);
    lay->addStretch();
    btnAnnulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnApplica = MakeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    lay->addLayout(RigaPulsanti({btnAnnulla, btnApplica}));
    lblMemory = HiddenLabel(this, QStringLiteral("lblMemory"));
    CatenaInvio(std::vector<QWidget *>(m_edit.begin(), m_edit.end()));
    Collega(btnApplica, &QPushButton::clicked, this, &TDialogoDati::btnApplicaClick);
    Collega(btnAnnulla, &QPushButton::clicked, this, &TDialogoDati::btnAnnullaClick);
}

void TDialogoDati::Compila(QWidget *documento)
{
    for (std::size_t i = 0; i < m_campi.size(); ++i)
        m_edit[i]->setText(Trim(ControlText(Control(documento, QString::fromLatin1(m_campi[i].memoria)))));
}

void TDialogoDati::FormShow() { m_edit.front()->setFocus(); }

void TDialogoDati::btnApplicaClick()
{
    if (Trim(lblMemory->text()) == m_tag)
        for (std::size_t i = 0; i < m_campi.size(); ++i)
            SetControlText(Control(m_documento(), QString::fromLatin1(m_campi[i].memoria)), Trim(m_edit[i]->text()));
    Close();
}

void TDialogoDati::btnAnnullaClick() { Close(); }
