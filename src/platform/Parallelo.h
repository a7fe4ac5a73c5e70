#pragma once
// Work shared among threads: a long list is read, sorted and measured in
// parts at once, one part on each thread.
#include "platform/Processo.h"

#include <functional>

// How many parts a work of that many items is shared in: one part for every
// minimo items, at most one for each thread that shares work and never more
// than massimo.
int PartiLavoro(long long elementi, long long minimo, int massimo = kPartiMassime);

// Starts the threads that share such work, without waiting for them: until
// they are there, the work is done by the thread that asks for it.
void AvviaFili();

// Runs lavoro(0) to lavoro(parti - 1) at once, each part on whichever thread
// is free, the calling one included; returns when all have ended. The first
// exception of any part is thrown then.
void InParallelo(int parti, const std::function<void(int parte)> &lavoro);
