// Labels, frames and images.
#include "platform/forms/static_controls.h"

namespace platform::forms {

// An equal caption returns early and sends no kCaption change; Frame and Image below do the same.
void Label::SetCaption(Text caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed(Change::kCaption);
}

void Frame::SetCaption(Text caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed(Change::kCaption);
}

void Image::SetPicture(StdPicture picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  changed(Change::kPicture);
}

}  // namespace platform::forms
