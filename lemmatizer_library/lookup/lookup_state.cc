// The lookup's process-wide state: path buffer, callback, result count and wildcard id.
#include "lookup/lookup_state.h"

#include <cstdio>

#include "engine/diagnostics.h"
#include "engine/startup.h"

namespace fst {
namespace {

constexpr std::int32_t kPathBufferSize = 10016;

LabelId path_buffer[kPathBufferSize];
RESULT_CALLBACK result_callback = nullptr;
std::int32_t result_count = 0;
LabelId wildcard = kNoLabel;

}  // namespace

void INIT_LOOKUP() {
  INIT_GLOBALS();
  wildcard = INTERN_SYMBOL("&");
}

LabelId wildcard_id() { return wildcard; }

LabelId* PATH_START() { return path_buffer; }

std::int32_t PATH_LENGTH(const LabelId* path_end) {
  return static_cast<std::int32_t>(path_end - path_buffer);
}

void COUNT_RESULT() { ++result_count; }

std::int32_t RESULT_COUNT() { return result_count; }

void begin_lookup(RESULT_CALLBACK callback) {
  result_callback = callback;
  result_count = 0;
}

bool path_within_limit(const LabelId* path_end) {
  if (path_end - path_buffer < kPathLimit) return true;
  io_print(stderr, "\n*** Recursion exceeds limit (%d). Aborting...\n", kPathLimit);
  return false;
}

void deliver_path(const LabelId* path_end) { result_callback(path_end); }

}  // namespace fst
