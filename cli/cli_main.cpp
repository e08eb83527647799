// orvalis-cli's entry point: the whole command line runs on the process's
// standard streams.
#include <iostream>

#include "cli.h"

int main(int argc, char** argv) { return orv::cli::RunCommandLine(argc, argv, std::cout, std::cerr); }
