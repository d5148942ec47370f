// Loads arbitrary bytes as a network file into slot 1 and looks words up in it, as the
// lemmatizer's exports do: fixed words and the input's own last bytes as a word, so that the
// fuzzer can steer the walk. The fixed words are those of the seeds (word_lists/wide_words.txt,
// seed_makers/network_seeds.cc) plain, with the star "*" after a symbol, with the wildcard "&"
// and with bytes that no network names (read as OTHER). Every input ends with a full release.
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/morfes03/network_slots.h"

namespace {

int format_and_drop(std::FILE*, const char* format, std::va_list values) {
  char text[512];
  return std::vsnprintf(text, sizeof text, format, values);
}

const std::string& network_path() {
  static const std::string path = [] {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr ? folder : "/tmp") + "/lemmatize_fuzz." +
           std::to_string(getpid()) + ".fst";
  }();
  return path;
}

constexpr const char* kWords[] = {
    "",        "a",       "aa",       "aaa",    "a*",        "a&",         "aa*",
    "ab",      "zb",      "a\x01",    "*",      "&",         "etxea",      "etxeak",
    "et*xea",  "etxeak*", "&txeak",   "etxe&&", "canciones", "ca*nciones", "gatos",
    "98and'u", "9espa8a", "x\x01ake", "\x7f",   "lana&",     "ur*",
};

bool write_file(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
  return std::fclose(file) == 0 && written;
}

void look_up(const char* word) {
  char result[fst::kJoinedResultBytes];
  try {
    fst::LOOKUP_WORD(1, word, result);
  } catch (const fst::FatalError&) {
    // A damaged block met during the walk: the lookup is abandoned, the library stays usable.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fst::io_operations().print = format_and_drop;
  if (!write_file(network_path(), data, size)) return 0;
  if (fst::LOAD_NETWORK_FILE(network_path().c_str(), 1) == 1) {
    std::string tail(reinterpret_cast<const char*>(data) + (size > 16 ? size - 16 : 0),
                     size > 16 ? 16 : size);
    tail.erase(0, tail.rfind('\0') == std::string::npos ? 0 : tail.rfind('\0') + 1);
    for (const char* word : kWords) look_up(word);
    look_up(tail.c_str());
  }
  fst::RELEASE_ALL();
  std::remove(network_path().c_str());
  return 0;
}
