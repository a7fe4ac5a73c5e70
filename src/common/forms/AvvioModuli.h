#pragma once
#include <functional>

// Readies the application for the module windows: the workers, Qt in Italian
// with its fonts, the warnings of records put back, Enter on the focused
// button. Start-up calls it before it sets the shell's hooks; perFilo runs on
// each thread that shares long work, as PreparaFili says.
void PreparaModuli(const std::function<void()> &perFilo = {});
