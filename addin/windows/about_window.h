// frmBuruz, the About window: the dictionary's logo, its copyright, credit, condition and
// acknowledgement lines, and a close button. Shown modeless.
#ifndef ZZ_ADDIN_WINDOWS_ABOUT_WINDOW_H_
#define ZZ_ADDIN_WINDOWS_ABOUT_WINDOW_H_

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"

namespace addin {

class frmBuruz : public platform::forms::Form {
 public:
  frmBuruz() : Form(u"frmBuruz") {}

  template <class T>
  using Ref = platform::forms::ControlRef<T>;
  Ref<platform::forms::Image> imgTrobisk{*this, u"imgTrobisk"};
  Ref<platform::forms::Label> lblJabegoNagusia{*this, u"lblJabegoNagusia"};
  Ref<platform::forms::Label> Label1{*this, u"Label1"};
  Ref<platform::forms::Label> Label2{*this, u"Label2"};
  Ref<platform::forms::Label> Label3{*this, u"Label3"};
  Ref<platform::forms::Label> Label4{*this, u"Label4"};
  Ref<platform::forms::CommandButton> cmdItxi{*this, u"cmdItxi"};

 private:
  void design() override;
};

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_ABOUT_WINDOW_H_
