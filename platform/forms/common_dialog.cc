// The common open dialog.
#include "platform/forms/common_dialog.h"

#include "platform/forms/form_errors.h"

namespace platform::forms {

void CommonDialog::ShowOpen() {
  std::optional<Text> chosen;
  // Without a chooser, nothing is chosen, which is handled as a cancel.
  if (const OpenFileChooser& chooser = desktop().open_file_chooser()) {
    chosen = chooser(OpenFileRequest{title_, filter_, file_name_});
  }
  if (!chosen) {
    // On cancel, file_name_ stays unchanged, and kCancelSelected is raised only when cancel_error_
    // is set.
    if (cancel_error_) raise_form_error(kCancelSelected);
    return;
  }
  file_name_ = std::move(*chosen);
}

}  // namespace platform::forms
