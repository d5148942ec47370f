// A gMock matcher for tests: a step that raises the run-time error of a given number.
//   EXPECT_THAT([&] { map.Remove(u"x"); }, RaisesRuntimeError(32811));
#ifndef ZZ_PLATFORM_RUNTIME_ERROR_MATCHERS_H_
#define ZZ_PLATFORM_RUNTIME_ERROR_MATCHERS_H_

#include <gmock/gmock.h>

#include <cstdint>

#include "platform/errors/runtime_error.h"

namespace platform {

inline auto RaisesRuntimeError(int32_t number) {
  return testing::Throws<RuntimeError>(testing::Property(&RuntimeError::number, number));
}

}  // namespace platform

#endif  // ZZ_PLATFORM_RUNTIME_ERROR_MATCHERS_H_
