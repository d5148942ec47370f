// The common open dialog: a title, a filter, the chosen file's name, and cancellation that can
// be reported as an error. The desktop's open-file chooser plays its user.
#ifndef ZZ_PLATFORM_FORMS_COMMON_DIALOG_H_
#define ZZ_PLATFORM_FORMS_COMMON_DIALOG_H_

#include "platform/forms/control.h"

namespace platform::forms {

class CommonDialog : public Control {
 public:
  CommonDialog(Form& form, Text name)
      : Control(ControlKind::kCommonDialog, form, std::move(name)) {}

  bool CancelError() const { return cancel_error_; }
  void SetCancelError(bool cancel_error) { cancel_error_ = cancel_error; }
  const Text& DialogTitle() const { return title_; }
  void SetDialogTitle(Text title) { title_ = std::move(title); }
  // Pairs of description and patterns, all joined by "|": "Web pages|*.htm;*.html|All|*.*".
  const Text& Filter() const { return filter_; }
  void SetFilter(Text filter) { filter_ = std::move(filter); }
  const Text& FileName() const { return file_name_; }
  void SetFileName(Text file_name) { file_name_ = std::move(file_name); }

  // Shows the open dialog and returns when the user has closed it: a chosen file's name
  // becomes FileName; cancelling leaves FileName as it was and raises kCancelSelected when
  // CancelError is set.
  void ShowOpen();

 private:
  bool cancel_error_ = false;
  Text title_;
  Text filter_;
  Text file_name_;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_COMMON_DIALOG_H_
