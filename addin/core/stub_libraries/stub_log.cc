// The call log and the settable answers of a stub library, with the two exports through which
// a test reaches them.
#include "addin/core/stub_libraries/stub_log.h"

namespace stub {
namespace {

std::string& log() {
  static std::string calls;
  return calls;
}

}  // namespace

int32_t initialise_answer = 1;
int32_t release_answer = 1;

void note(const std::string& call) { log() += call + "\n"; }

}  // namespace stub

extern "C" {

// Sets what the initialise and release functions answer from now on.
ZZ_EXPORT void STDCALL stub_set_answers(int32_t initialise, int32_t release) {
  stub::initialise_answer = initialise;
  stub::release_answer = release;
}

// Returns the calls made since the last call of this function, one line each.
ZZ_EXPORT const char* STDCALL stub_take_log() {
  static std::string taken;
  taken = stub::log();
  stub::log().clear();
  return taken.c_str();
}

}  // extern "C"
