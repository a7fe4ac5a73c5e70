#pragma once
// Readies the application for the module windows: Qt in Italian with its
// fonts, the warnings of records put back, Enter on the focused button.
// Start-up calls it once the threads that share long work are started
// (PrimoUso::AvvioApplicazione), before it sets the shell's hooks.
void PreparaModuli();
