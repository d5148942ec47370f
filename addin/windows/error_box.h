// The unexpected-error box that the windows show for a failure their handlers do not expect.
#ifndef ZZ_ADDIN_WINDOWS_ERROR_BOX_H_
#define ZZ_ADDIN_WINDOWS_ERROR_BOX_H_

#include <cstdint>

namespace addin {

// Shows the box of three lines: the error `number`, a request to get in touch with the software
// company, and its support e-mail address; captioned with the product title.
void show_unexpected_error(int32_t number);

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_ERROR_BOX_H_
