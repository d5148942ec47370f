// Two shared libraries linking the engine, loaded into one process, keep separate state: the
// engine's globals are hidden symbols of each library, so neither can reach or interpose the
// other's, even when both are loaded with global symbol binding.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// A loaded probe library. It stays loaded until the process ends, as a bound library does in
// the add-in: its process-lifetime tables stay reachable through its globals.
struct Probe {
  explicit Probe(const char* path) : handle(dlopen(path, RTLD_NOW | RTLD_GLOBAL)) {}
  template <typename F>
  F* function(const char* name) const {
    return reinterpret_cast<F*>(dlsym(handle, name));
  }
  void* handle;
};

TEST(SeparateStateTest, EachLibraryHasItsOwnLabelTable) {
  Probe a(PROBE_A);
  Probe b(PROBE_B);
  ASSERT_NE(a.handle, nullptr) << dlerror();
  ASSERT_NE(b.handle, nullptr) << dlerror();

  auto* start_a = a.function<int()>("probe_start");
  auto* start_b = b.function<int()>("probe_start");
  auto* intern_a = a.function<int(const char*)>("probe_intern");
  auto* intern_b = b.function<int(const char*)>("probe_intern");
  auto* count_b = b.function<int()>("probe_label_count");
  ASSERT_TRUE(start_a && start_b && intern_a && intern_b && count_b);

  EXPECT_EQ(start_a(), 7);
  EXPECT_EQ(intern_a("only in a"), 7);
  EXPECT_EQ(intern_a("also only in a"), 8);
  EXPECT_EQ(count_b(), 0);  // b has not started
  EXPECT_EQ(start_b(), 7);
  EXPECT_EQ(intern_b("only in b"), 7);

  // The engine's routines are not visible outside either library.
  EXPECT_EQ(dlsym(a.handle, "_ZN3fst12INIT_GLOBALSEv"), nullptr);
  EXPECT_EQ(dlsym(RTLD_DEFAULT, "_ZN3fst12INIT_GLOBALSEv"), nullptr);

  // A fatal report is caught inside the library that made it.
  EXPECT_EQ(a.function<int()>("probe_fatal")(), 1);
  EXPECT_EQ(b.function<int()>("probe_fatal")(), 1);
}

}  // namespace
