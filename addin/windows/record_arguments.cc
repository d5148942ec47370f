// A stand-in help viewer for tests: writes each of its arguments after the first, one a line,
// into the file that its first argument names, then a last line telling whether it leads a
// session of its own and where its standard input, output and error lead; then ends.
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

std::string target_of(int fd) {
  char target[4096];
  const ssize_t size =
      readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
  return size < 0 ? "closed" : std::string(target, static_cast<size_t>(size));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ofstream out(argv[1]);
  for (int i = 2; i < argc; ++i) out << argv[i] << "\n";
  out << (getsid(0) == getpid() ? "own session" : "host's session") << "; " << target_of(0) << " "
      << target_of(1) << " " << target_of(2) << "\n";
  return out ? 0 : 1;
}
