#pragma once
// The main of every test: the offscreen screen of the program's smallest size,
// the application readied by prepara, then the tests, each after the hooks
// only tests set are back to the program's and ganci has set those start-up
// sets again, whatever a test before it changed.
int EseguiProve(int argc, char **argv, void (*prepara)(), void (*ganci)());
