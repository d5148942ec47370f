// A small shared library built on the engine, loaded twice over (as two libraries) by
// separate_state_test.cc to show that each library that links the engine has its own state.
#include "platform/export/library_export.h"

#include "lemmatizer_library/engine/diagnostics.h"
#include "lemmatizer_library/engine/label.h"
#include "lemmatizer_library/engine/startup.h"

extern "C" {

ZZ_EXPORT int STDCALL probe_start() {
  fst::INIT_GLOBALS();
  return fst::label_count();
}

ZZ_EXPORT int STDCALL probe_intern(const char* name) { return fst::INTERN_SYMBOL(name); }

ZZ_EXPORT int STDCALL probe_label_count() { return fst::label_count(); }

// Answers 1 when a fatal report made here was caught here, with the output table emptied so
// nothing is written.
ZZ_EXPORT int STDCALL probe_fatal() {
  fst::io_operations().print = nullptr;
  int caught = 0;
  try {
    fst::report_fatal("probe", "probe_fatal", 0);
  } catch (const fst::FatalError&) {
    caught = 1;
  }
  fst::reset_io_operations();
  return caught;
}

}  // extern "C"
