#pragma once
// Work shared among threads: a long list is read, sorted and measured in
// parts at once, one part on each thread.
#include <functional>

// The most parts PartiLavoro cuts a work into.
constexpr int kPartiMassime = 16;

// How many threads share long work, the calling one included: two for each
// processor, and no more than kPartiMassime. On a machine busy with
// other programs a thread may wait long for its turn; the parts it would have
// done are then done by the others (100,000 customers searched under 8 busy
// loops on 8 processors: 31.8 ms against 39.2 ms with one thread a processor).
int FiliLavoro();

// How many parts a work of that many items is shared in: one part for every
// minimo items, at most one for each thread that shares work and never more
// than massimo.
int PartiLavoro(long long elementi, long long minimo, int massimo = kPartiMassime);

// Starts the threads that share such work, without waiting for them: until
// they are there, the work is done by the thread that asks for it. Each one
// runs avvio first, when given.
void AvviaFili(std::function<void()> avvio = {});

// Has each of those threads run f once, when next it waits for work (one
// started later runs it as it starts waiting); returns at once.
void InOgniFilo(std::function<void()> f);

// Runs f on a thread of its own and returns at once; where no thread can be
// started, f is not run and false comes back. For work that only readies
// what comes next.
bool InDisparte(std::function<void()> f);

// Runs lavoro(0) to lavoro(parti - 1) at once, each part on whichever thread
// is free, the calling one included; returns when all have ended. The first
// exception of any part is thrown then.
void InParallelo(int parti, const std::function<void(int parte)> &lavoro);
