// Running a template's macros: each call of a macro goes to the add-in through a macro target,
// which the add-in's automation layer supplies.
#ifndef ZZ_PLATFORM_MACRO_TARGET_H_
#define ZZ_PLATFORM_MACRO_TARGET_H_

#include "platform/template/template_format.h"

namespace platform::templates {

class MacroTarget {
 public:
  virtual ~MacroTarget() = default;
  // Calls `member`, without arguments, on the object that the add-in's global object hands out
  // as its property `object`. Failures are thrown as RuntimeError.
  virtual void CallMember(const Text& object, const Text& member) = 0;
};

// Makes the calls of `macro` in order; the first failure stops the macro and reaches the caller.
inline void run_macro(const Macro& macro, MacroTarget& target) {
  for (const MacroCall& call : macro.calls) target.CallMember(call.object, call.member);
}

}  // namespace platform::templates

#endif  // ZZ_PLATFORM_MACRO_TARGET_H_
