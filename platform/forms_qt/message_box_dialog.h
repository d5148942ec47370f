// Message boxes as dialogs of the real display: caption, icon, text and the OK button, modal
// over the active window.
#ifndef ZZ_PLATFORM_FORMS_QT_MESSAGE_BOX_DIALOG_H_
#define ZZ_PLATFORM_FORMS_QT_MESSAGE_BOX_DIALOG_H_

#include <QMessageBox>
#include <memory>

#include "platform/msgbox/message_box.h"

namespace platform::forms_qt {

// Returns the dialog of `box`, not yet shown: `box`'s caption as its title, its text as plain
// text (each CR LF or lone CR a line break), its icon, and one OK button, which is the default
// and the escape button.
std::unique_ptr<QMessageBox> make_message_box_dialog(const MessageBox& box,
                                                     QWidget* parent = nullptr);

// Shows every box as a modal dialog over the application's active window and returns when the
// person closes it. Requires a QApplication.
class DialogMessageBoxSink : public MessageBoxSink {
 public:
  void show(const MessageBox& box) override;
};

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_MESSAGE_BOX_DIALOG_H_
