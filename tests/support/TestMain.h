#pragma once
// The main of every test: the offscreen screen of the program's smallest size,
// the application readied by prepara, then the tests, each after ganci has set
// the hooks start-up set again, whatever a test before it changed.
int EseguiProve(int argc, char **argv, void (*prepara)(), void (*ganci)());
