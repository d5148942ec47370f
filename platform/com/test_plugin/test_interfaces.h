// The interface and identifiers of the test server library, shared by it and its tests.
#ifndef ZZ_PLATFORM_COM_TEST_INTERFACES_H_
#define ZZ_PLATFORM_COM_TEST_INTERFACES_H_

#include <cstdint>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"
#include "platform/text/text.h"

namespace platform::com_test {

inline constexpr platform::com::Guid kTypeLibraryId =
    platform::com::make_guid("{0D3C7E22-5B1A-4C8E-9F5D-1E2A3B4C5D6E}");
inline constexpr platform::com::Guid kCalculatorClsid =
    platform::com::make_guid("{7A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}");
inline constexpr char16_t kCalculatorProgId[] = u"ZZComTest.Calculator";

// The dual interface of the class Calculator, in slot order.
class ICalculator : public platform::com::Dispatch {
 public:
  static constexpr platform::com::Guid kIid =
      platform::com::make_guid("{3F2E1D0C-B9A8-4776-8554-433221100FED}");
  using Base = platform::com::Dispatch;

  virtual int32_t Add(int32_t a, int32_t b) = 0;
  virtual platform::Text Greeting() = 0;  // read-only property
  virtual void Fail() = 0;                // raises 0x80041002 with source "Calculator.Fail"

 protected:
  ~ICalculator() = default;
};

// Late-bound members of Calculator: "Add"(a, b), "Greeting", "Fail", "Log" (the connection
// notifications received so far, one per line), "Self" (the object itself).
//
// The library also exports zz_com_test_live_objects(): the count of Calculator objects alive.
using LiveObjectsFunction = int32_t (*)();

}  // namespace platform::com_test

#endif  // ZZ_PLATFORM_COM_TEST_INTERFACES_H_
