// Writes seeds of a fuzz target whose input begins with a few bytes of settings before a file:
// each FILE, with the bytes of PREFIX (hexadecimal, two digits a byte) before it, as
// FOLDER/NAME.PREFIX, NAME being the file's name.
//
//   prefixed_seeds FOLDER PREFIX FILE...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: prefixed_seeds FOLDER PREFIX FILE...\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string hex = argv[2];
  std::string prefix;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    prefix += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  std::filesystem::create_directories(folder);
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "prefixed_seeds: cannot read %s\n", argv[i]);
      return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path name = std::filesystem::path(argv[i]).filename();
    std::ofstream(folder / (name.string() + "." + hex), std::ios::binary) << prefix << bytes;
  }
  return 0;
}
