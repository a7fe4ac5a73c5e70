#pragma once
// Readies the application for the module windows: Qt in Italian with its
// fonts, Enter on the focused button, the hooks of ImpostaGanciModuli.
// Start-up calls it once the threads that share long work are started
// (PrimoUso::AvvioApplicazione), before it sets the shell's hooks.
void PreparaModuli();
// The hooks PreparaModuli sets: the warnings of records put back, the busy
// cursor while a hold is waited for. Tests set them again before each test.
void ImpostaGanciModuli();
