/*
 * Passes the program's arguments to RunCommandLine, whose result becomes the exit status.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    return leverleap::RunCommandLine(argc, argv);
}
