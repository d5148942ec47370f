// What the stub libraries share: a log of their calls and the answers that a test sets, both
// reached by the test through two extra exports of each stub (stub_log.cc).
#ifndef ZZ_ADDIN_CORE_STUB_LIBRARIES_STUB_LOG_H_
#define ZZ_ADDIN_CORE_STUB_LIBRARIES_STUB_LOG_H_

#include <cstdint>
#include <string>

#include "platform/export/library_export.h"

namespace stub {

// Appends one line "name(arguments)" to the log.
void note(const std::string& call);

// What the initialise and release functions answer; 1 until a test sets them.
extern int32_t initialise_answer;
extern int32_t release_answer;

}  // namespace stub

#endif  // ZZ_ADDIN_CORE_STUB_LIBRARIES_STUB_LOG_H_
