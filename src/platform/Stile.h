#pragma once
// The widget style of the program: the platform's own, with the scroll bars
// painted on the painting thread alone (see Stile.cpp).
class QStyle;

// The style over base (when null, the style the application runs with); it
// takes base over.
QStyle *StileProgramma(QStyle *base = nullptr);
