// A module that the shared-state test loads at run time, as the host loads an add-in: it
// shows a message box, joins the process's desktop and loads a form of its own.
#include "platform/display/join_desktop.h"
#include "platform/export/library_export.h"
#include "platform/forms/form.h"
#include "platform/msgbox/message_box.h"

namespace {

class ModuleForm : public platform::forms::Form {
 public:
  ModuleForm() : Form(u"frmModule") {}

 private:
  void design() override { SetCaption(u"From the module"); }
};

}  // namespace

extern "C" ZZ_EXPORT void zz_module_show_box() {
  platform::show_message_box({u"from the module", u"Trobisk"});
}

extern "C" ZZ_EXPORT platform::forms::Desktop* zz_module_join() {
  return &platform::display::join_process_desktop();
}

// Loads the module's form on the module's current desktop.
extern "C" ZZ_EXPORT void zz_module_load_form() {
  static ModuleForm form;
  form.Load();
}
