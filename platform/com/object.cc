// The end of an object's life. Kept out of line: where every Release of an object were
// inlined, the compiler would see the delete on each and warn of uses after it on paths that
// the count rules out.
#include "platform/com/object.h"

namespace platform::com {

uint32_t ReferenceCounted::drop_reference() {
  uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

}  // namespace platform::com
