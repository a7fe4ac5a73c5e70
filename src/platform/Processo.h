#pragma once
#include <functional>

// The settings of the whole process, made once as it starts: how its heap
// grows, when the threads that share long work start, and how many threads
// Qt's own pool keeps. Each comes with the reason it was measured for.

// Called first in main, before Qt: the program's heap, which start-up fills
// with thousands of widgets and the long lists use after it, is asked for in
// huge pages where the system has them. On virtual machines a fresh 4 KB page
// costs 2-15 microseconds, 48 MB of them 100-700 ms against 5-250 ms in 2 MB
// pages: the first search of 100,000 customers after start-up faulted 7,500
// pages of 4 KB in 150-370 ms, and 25 huge ones in 60-240 ms.
void PreparaMemoria();

// Called once the application exists, before its first window: starts the
// threads that share long work and keeps Qt's own pool to one thread.
// ancheInOgniFilo, when given, runs on each of them as it starts and on the
// calling thread: what a thread makes on its first long list, made before.
void PreparaFili(const std::function<void()> &ancheInOgniFilo = {});

// In idle time (after the login), for the first long list: each of those
// threads and the calling one writes its read buffer once. A process a
// library started since start-up (a fork) leaves every page write-protected,
// and the first write to each would otherwise fault during the first list.
void PreparaPrimoElenco();
