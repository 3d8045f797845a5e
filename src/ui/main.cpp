/*
 * Passes the process arguments to hauptprogramm and returns its exit code.
 */
#include "ui/programm.h"

int main(int argc, char** argv) { return talvenir::hauptprogramm(argc, argv); }
