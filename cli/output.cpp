#include "output.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <streambuf>

namespace orv::cli {
namespace {

// The reader of the output has gone (`orvalis-cli fetes 0..4000 | head -3`):
// the program ends as the shell's own tools do there, killed by SIGPIPE, with
// no message (status 141 in the shell), whether SIGPIPE was ignored or
// blocked when it started. Returns only if the signal could not be delivered.
void EndAsBrokenPipe() {
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipeOnly;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  sigprocmask(SIG_UNBLOCK, &pipeOnly, nullptr);
  std::raise(SIGPIPE);
}

class CheckedOutputBuffer : public std::streambuf {
 public:
  CheckedOutputBuffer() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

  int error() const { return error_; }
  void discard() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

 protected:
  int_type overflow(int_type ch) override {
    if (!WritePending()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
  }

  int sync() override { return WritePending() ? 0 : -1; }

 private:
  bool WritePending() {
    if (error_ != 0) return false;
    const char* p = pbase();
    const char* const end = pptr();
    while (p < end) {
      const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(end - p));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error_ = n < 0 ? errno : EIO;
        if (error_ == EPIPE) EndAsBrokenPipe();
        return false;
      }
      p += n;
    }
    discard();
    return true;
  }

  std::array<char, 1 << 16> buffer_{};
  int error_ = 0;
};

CheckedOutputBuffer& Buffer() {
  static CheckedOutputBuffer buffer;
  return buffer;
}

}  // namespace

std::ostream& StandardOutput() {
  static std::ostream out(&Buffer());
  static const bool throwing = (out.exceptions(std::ios::badbit), true);
  (void)throwing;
  return out;
}

void DiscardPendingOutput() { Buffer().discard(); }

std::string WriteFailure() {
  std::string why;
  switch (Buffer().error()) {
    case ENOSPC: why = "plus de place sur le disque"; break;
    case EDQUOT: why = "quota de disque dépassé"; break;
    case EPIPE: why = "le programme qui lisait la sortie l'a fermée"; break;
    case EBADF: why = "la sortie standard est fermée"; break;
    case EFBIG: why = "fichier trop gros"; break;
    case EIO: why = "erreur d'entrée-sortie"; break;
    default: why = "erreur système " + std::to_string(Buffer().error()); break;
  }
  return "écriture impossible sur la sortie standard (" + why + ")";
}

}  // namespace orv::cli
