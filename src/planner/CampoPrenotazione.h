#pragma once
// The booking text row of the planner's booking dialogs: the edit in its
// light-yellow frame, with the copy and the eraser pictures beside it.
#include "common/Layout.h"

#include <QLineEdit>

struct CampoPrenotazione {
    QWidget *effPrenotazione;
    QLineEdit *txtPrenotazione;
    ClickLabel *cmdClipboard;
    ClickLabel *cmdCancella;
};

CampoPrenotazione CreaCampoPrenotazione(QWidget *parent);
// The eraser: empties the text and gives the edit the focus.
void CancellaPrenotazione(QLineEdit *txtPrenotazione);
