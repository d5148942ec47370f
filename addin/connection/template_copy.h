// The connection's copy of the master template, made whole or not at all: a word processor
// that loads the copy while another connection on the same folder makes it reads the old copy
// or the new one, never a part of one.
#ifndef ZZ_ADDIN_CONNECTION_TEMPLATE_COPY_H_
#define ZZ_ADDIN_CONNECTION_TEMPLATE_COPY_H_

#include <string_view>

#include "platform/text/text.h"

namespace addin {

// Copies the file `master` of the folder `folder` over its file `copy` ("\" joins them):
// through a temporary file in the folder, renamed over `copy` when complete. Raises
// RuntimeError 53 (File not found) when the master cannot be opened, 75 (Path/File access
// error) for any other failure, with the file and the system's reason as its cause; `copy` is
// then as it was, and no temporary file stays.
void copy_template(const platform::Text& folder, std::u16string_view master,
                   std::u16string_view copy);

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_TEMPLATE_COPY_H_
