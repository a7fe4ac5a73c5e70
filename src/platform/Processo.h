#pragma once
// The settings of the whole process, made once as it starts: how its heap
// grows, how many threads share long work and when they start, and how many
// Qt's own thread pool keeps. Each comes with the reason it was measured for.

// Called first in main, before Qt: the program's heap, which start-up fills
// with thousands of widgets, is asked for in huge pages where the system has
// them (about 10 microseconds saved for each 4 KB page on some virtual machines).
void PreparaMemoria();

// Called once start-up has made every form: the part of the heap start-up
// left unused is faulted in 4 KB pages from then on. A fresh huge page costs
// its zeroing and, on a virtual machine that hands free memory back to its
// host, memory the host has to back anew: the first search of 100,000
// customers took 41-115 ms with its lines in huge pages, 33-39 ms in 4 KB
// pages, and start-up took the same either way.
void FineAvvio();

// The most parts PartiLavoro cuts a work into.
constexpr int kPartiMassime = 16;

// How many threads share long work, the calling one included: two for each
// processor, and no more than kPartiMassime. On a machine busy with
// other programs a thread may wait long for its turn; the parts it would have
// done are then done by the others (100,000 customers searched under 8 busy
// loops on 8 processors: 31.8 ms against 39.2 ms with one thread a processor).
int FiliLavoro();

// Called once the application exists, before its first window: starts the
// threads that share long work and keeps Qt's own pool to one thread.
void PreparaFili();
