// Standard output of orvalis-cli: written as it is produced, through a small
// buffer, every write checked. A write that fails (a full disk, a closed
// standard output) makes the stream throw std::ios_base::failure, so that the
// command stops at once; WriteFailure() then tells why. A pipe whose reader
// has gone ends the program by SIGPIPE instead, quietly, as it ends the
// shell's own tools.
#pragma once

#include <ostream>
#include <string>

namespace orv::cli {

// The stream to print on (file descriptor 1).
std::ostream& StandardOutput();

// Drops what is buffered and not yet written (the output of a command that
// ended on a bad argument).
void DiscardPendingOutput();

// The French reason of the last failed write, as "écriture impossible sur la
// sortie standard (…)".
std::string WriteFailure();

}  // namespace orv::cli
