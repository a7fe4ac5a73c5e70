#pragma once
// The settings of the whole process, made once as it starts: how its heap
// grows, when the threads that share long work start, and how many threads
// Qt's own pool keeps. Each comes with the reason it was measured for.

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

// Called once the application exists, before its first window: starts the
// threads that share long work and keeps Qt's own pool to one thread.
void PreparaFili();
