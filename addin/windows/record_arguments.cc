// A stand-in help viewer for tests: writes each of its arguments after the first, one a line,
// into the file that its first argument names, then ends.
#include <fstream>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ofstream out(argv[1]);
  for (int i = 2; i < argc; ++i) out << argv[i] << "\n";
  return out ? 0 : 1;
}
