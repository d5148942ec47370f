// A toolbar: buttons (caption, key, enabled, picture) and separators, with pictures taken by
// index from an image list and, for disabled buttons, from a second image list.
#ifndef ZZ_PLATFORM_FORMS_TOOLBAR_H_
#define ZZ_PLATFORM_FORMS_TOOLBAR_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace platform::forms {

class ImageList;
class Toolbar;

class ToolbarButton {
 public:
  const Text& Caption() const { return caption_; }
  const Text& Key() const { return key_; }
  bool is_separator() const { return separator_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  const Text& ToolTipText() const { return tool_tip_; }
  void SetToolTipText(Text text);
  // The index (from 1) of the button's picture in the toolbar's image lists; 0 for none.
  int32_t Image() const { return image_; }
  // The picture shown: from the disabled image list while the button is disabled (when the
  // toolbar has one), else from the image list; no picture when there is none.
  StdPicture picture() const;
  // The button's place among the toolbar's buttons, counted from 1.
  int32_t Index() const { return index_; }

 private:
  friend class Toolbar;
  ToolbarButton(Toolbar& toolbar, int32_t index) : toolbar_(toolbar), index_(index) {}

  Toolbar& toolbar_;
  int32_t index_;
  Text caption_;
  Text key_;
  bool separator_ = false;
  bool enabled_ = true;
  Text tool_tip_;
  int32_t image_ = 0;
};

class Toolbar : public Control {
 public:
  Toolbar(Form& form, Text name) : Control(ControlKind::kToolbar, form, std::move(name)) {}
  ~Toolbar() override;

  // The image lists of the buttons' pictures; both belong to the same form.
  void SetImageList(ImageList* images) { images_ = images; }
  void SetDisabledImageList(ImageList* images) { disabled_images_ = images; }
  ImageList* image_list() const { return images_; }
  ImageList* disabled_image_list() const { return disabled_images_; }

  // Adds a button at the end with `caption`, `key` (unique unless empty, else kKeyNotUnique)
  // and picture `image` (0 for none), and returns it.
  ToolbarButton& AddButton(Text caption, Text key, int32_t image);
  ToolbarButton& AddSeparator();
  int32_t ButtonCount() const { return static_cast<int32_t>(buttons_.size()); }
  // The button at `index`, counted from 1; out of range raises kIndexOutOfBounds.
  ToolbarButton& Button(int32_t index) const;
  // The button with `key`; an unknown key raises kElementNotFound.
  ToolbarButton& Button(const Text& key) const;

  std::function<void(ToolbarButton& button)> on_button_click;

 private:
  friend class ToolbarButton;
  friend class User;

  ImageList* images_ = nullptr;
  ImageList* disabled_images_ = nullptr;
  std::vector<std::unique_ptr<ToolbarButton>> buttons_;
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_TOOLBAR_H_
