// orvalis-cli's entry point: the whole command line runs on the process's
// standard streams, the output written as it comes and every write checked.
#include <iostream>

#include "cli.h"
#include "output.h"

int main(int argc, char** argv) { return orv::cli::RunCommandLine(argc, argv, orv::cli::StandardOutput(), std::cerr); }
