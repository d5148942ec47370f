// The end of an object's life.
#include "object.h"

namespace com {

uint32_t ReferenceCounted::drop_reference() {
  uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

}  // namespace com
