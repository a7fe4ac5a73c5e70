#pragma once
// The main of every test: the offscreen screen of the program's smallest size,
// the application readied by prepara, then the tests.
int EseguiProve(int argc, char **argv, void (*prepara)());
