// The registered temporary files live in a fixed table of atomic slots, so that the signal
// handler reads them without a lock and without allocating, as a handler must.
#include "platform/output_files/temporary_files.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Each slot holds a copy of a registered path (made by strdup), or nullptr. Whoever exchanges a
// path out of its slot owns it: unregister frees it, the handler unlinks it.
std::atomic<char*> slots[kMaxTemporaryFiles];

void remove_and_end(int signal_number) {
  for (std::atomic<char*>& slot : slots) {
    if (char* path = slot.exchange(nullptr)) ::unlink(path);
  }
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  ::sigaction(signal_number, &default_action, nullptr);
  // The signal is blocked while its handler runs: it is delivered again, with its default
  // action, as soon as the handler returns.
  ::raise(signal_number);
}

}  // namespace

int register_temporary_file(const std::string& path) {
  char* copy = ::strdup(path.c_str());
  if (copy == nullptr) return -1;
  for (int i = 0; i < kMaxTemporaryFiles; ++i) {
    char* empty = nullptr;
    if (slots[i].compare_exchange_strong(empty, copy)) return i;
  }
  std::free(copy);
  return -1;
}

void unregister_temporary_file(int slot) {
  if (slot < 0 || slot >= kMaxTemporaryFiles) return;
  std::free(slots[slot].exchange(nullptr));
}

void remove_temporary_files_on_signals() {
  struct sigaction action {};
  action.sa_handler = remove_and_end;
  sigemptyset(&action.sa_mask);
  for (const int each : kSignals) sigaddset(&action.sa_mask, each);
  for (const int each : kSignals) {
    struct sigaction current {};
    if (::sigaction(each, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    ::sigaction(each, &action, nullptr);
  }
}

}  // namespace platform
