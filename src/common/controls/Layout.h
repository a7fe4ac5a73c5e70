#pragma once
// Small helpers that keep the forms alike: named controls, labelled rows,
// section panels, picture buttons and the yellow focus frame.
#include "platform/Collega.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

class QLineEdit;
class QPushButton;
class QGroupBox;
class QBoxLayout;

// A control created with its objectName.
template <class T, class... Args>
T *Named(QWidget *parent, const QString &name, Args &&...args)
{
    T *w = new T(std::forward<Args>(args)..., parent);
    w->setObjectName(name);
    return w;
}

// A label that holds a value and is never shown.
QLabel *HiddenLabel(QWidget *parent, const QString &name, const QString &text = QString());
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text);
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &text);
QLineEdit *MakeEdit(QWidget *parent, const QString &name, bool masked = false);

// A label of words that wrap. A layout asks for its height at a few widths,
// many times over, and each answer lays the text out: the answers are kept
// while the text, the font, the margins and the alignment stay the same.
class EtichettaAcapo final : public QLabel {
public:
    EtichettaAcapo(const QString &testo, QWidget *parent);
    int heightForWidth(int larghezza) const override;

protected:
    // Font, style and contents margins: every height is laid out again.
    void changeEvent(QEvent *e) override;

private:
    // What the height depends on besides the width, the font and the margins.
    struct Aspetto {
        QString testo;
        int margine, rientro;
        Qt::Alignment allineamento;
        Qt::TextFormat formato;
        bool acapo;
        bool operator==(const Aspetto &) const = default;
    };
    Aspetto AspettoOra() const;
    mutable Aspetto m_aspetto;
    mutable std::vector<std::pair<int, int>> m_altezze; // width, height
};

// A picture or text that acts as a button: hand cursor, click, press and release.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);
Q_SIGNALS:
    void clicked();
    void pressed();
    void released();
protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};
ClickLabel *MakePicture(QWidget *parent, const QString &name, const QPixmap &pixmap);
// A link text: Tahoma 14 underlined, dark blue.
ClickLabel *MakeLink(QWidget *parent, const QString &name, const QString &text);

// An edit inside a box whose yellow frame (the eff control) shows while the
// edit has the focus.
class FrameBox : public QWidget {
public:
    FrameBox(QWidget *edit, const QString &frameName, QWidget *parent = nullptr);
    QWidget *frame() const { return m_frame; }
protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
private:
    // The frame keeps to the edit, however wide the box is laid out.
    void segui();
    QWidget *m_edit;
    QWidget *m_frame;
};

// The caption of the label that names a field (its buddy, or that of the row
// or frame holding it), without the colon; empty when no label names it.
QString DidascaliaCampo(const QWidget *campo);
// A row "caption: field" for a form layout.
QWidget *FieldRow(const QString &caption, QWidget *field, int captionWidth = 160);
QGroupBox *SectionPanel(QWidget *parent, const QString &title);
// A white panel with a fixed size, centred in its window.
QWidget *CentredPanel(QWidget *window, int width, int height);
// A screen font: the sizes the forms give are pixels (96 to the inch), not points.
QFont FontPixel(const QString &family, int pixels, bool bold = false);
void SetFontOf(QWidget *w, const QString &family, int pixels, bool bold = false);

// A link text is dark blue, and orange while the mouse button is held on it.
void ColoreLink(QLabel *link, bool premuto);

// Binds a link text and the pictures that act as it to the form's handlers.
template <class T>
void CollegaLink(T *form, std::initializer_list<ClickLabel *> parts, void (T::*click)(),
                 void (T::*down)(), void (T::*up)())
{
    for (ClickLabel *l : parts) {
        Collega(l, &ClickLabel::clicked, form, click);
        Collega(l, &ClickLabel::pressed, form, down);
        Collega(l, &ClickLabel::released, form, up);
    }
}

// An input in its focus frame "eff" + its name without the prefix (txtNome ->
// effNome), shown while the input has the focus. Returns the framed box.
FrameBox *Cornice(QWidget *input);
// While the mouse is over the widget, the status text shows the text ("" empties it).
void TestoDiStato(QWidget *w, QLabel *panInfo, const QString &text);
// A toolbar command: a button with its caption and its status text.
class QPushButton;
QPushButton *Comando(QWidget *parent, const QString &name, const QString &caption, QLabel *panInfo,
                     const QString &status);
// A caption over an input in its focus frame (a check box or combo stands unframed
// when frame is false), the small command beside it and an icon before the caption.
QWidget *CampoSopra(QWidget *parent, const QString &caption, QWidget *input, QWidget *accanto = nullptr,
                    QWidget *icona = nullptr, bool frame = true);
// A row of a widget and a small button beside it.
QWidget *Affianca(QWidget *main, QWidget *beside);
