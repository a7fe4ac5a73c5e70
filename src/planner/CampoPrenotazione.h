#pragma once
// The booking text row of the planner's booking dialogs: the edit in its
// light-yellow frame, with the copy and the eraser pictures beside it.
#include "common/controls/Layout.h"

#include <QLineEdit>

class QBoxLayout;
class QPushButton;
class QVBoxLayout;
class TForm;

struct CampoPrenotazione {
    QWidget *effPrenotazione;
    QLineEdit *txtPrenotazione;
    ClickLabel *cmdClipboard;
    ClickLabel *cmdCancella;
};

CampoPrenotazione CreaCampoPrenotazione(QWidget *parent);
// The eraser: empties the text and gives the edit the focus.
void CancellaPrenotazione(QLineEdit *txtPrenotazione);

// A 600 x 34 bar of the given background holding a centred caption.
QWidget *BarraDialogo(QWidget *parent, const QString &nome, const QString &sfondo, QLabel *testo);
// "Annulla" on the left and "Applica e chiudi" on the right, Enter not pressing them by default;
// Escape presses "Annulla".
QBoxLayout *PulsantiDialogo(QWidget *parent, QPushButton *&btnAnnulla, QPushButton *&btnChiudi);

// The window of a booking dialog: the caption, the gradient, the white panel
// and, first on it, the vehicle caption infCamera on its bar.
struct FinestraPrenotazione {
    QVBoxLayout *finestra;  // the window's layout: the panel, then the buttons
    QWidget *panContainer;
    QVBoxLayout *pannello;  // the panel's layout
    QLabel *infCamera;
};
FinestraPrenotazione CreaFinestraPrenotazione(TForm *form, const QString &caption, int altezza,
                                              const QString &testoCamera, const QString &sfondoCamera);
