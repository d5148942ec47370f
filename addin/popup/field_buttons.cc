// The field buttons of a sense, read through the entry markup reader.
#include "addin/popup/field_buttons.h"

#include "addin/core/entry_markup.h"
#include "addin/popup/popup_controls.h"

namespace addin {
namespace {

constexpr std::u16string_view kFieldIndent = u"   ";
constexpr std::u16string_view kItemIndent = u"      ";

class SenseButtons {
 public:
  SenseButtons(platform::commandbars::CommandBarPopup& submenu, BuildSteps& steps)
      : submenu_(submenu), steps_(steps) {}

  // The flag outlives blocks that add nothing. If blocks 1 and 3 show fields and block 2 shows
  // none, block 2 raises the flag, nothing clears it, and block 3's first button gets the single
  // separator.
  void start_block(bool first_of_sense) { separator_due_ = separator_due_ || !first_of_sense; }

  void add_field(const platform::Text& caption) {
    if (separator_due_) {
      add_control(submenu_, {.caption = platform::Text(kSeparatorCaption)}, steps_);
      separator_due_ = false;
    }
    // begin_group is true on the sense's first field button only, whatever was added before it.
    add_control(submenu_, {.caption = caption, .begin_group = first_button_}, steps_);
    first_button_ = false;
  }

  void add_indented_field(std::u16string_view field) {
    // An empty field adds nothing, so it neither clears a due separator nor takes the group start.
    if (!field.empty()) add_field(platform::Text(kFieldIndent) + platform::Text(field));
  }

 private:
  platform::commandbars::CommandBarPopup& submenu_;
  BuildSteps& steps_;
  bool first_button_ = true;
  bool separator_due_ = false;
};

}  // namespace

void add_field_buttons(platform::commandbars::CommandBarPopup& submenu,
                       std::u16string_view sense_text, BuildSteps& steps) {
  const SenseFields fields = read_sense_fields(sense_text);
  SenseButtons buttons(submenu, steps);
  if (!fields.aeo.empty()) buttons.add_field(fields.aeo);
  if (!fields.ams.empty()) buttons.add_field(fields.ams);
  for (size_t i = 0; i < fields.blocks.size(); ++i) {
    const Block& block = fields.blocks[i];
    buttons.start_block(i == 0);
    buttons.add_indented_field(block.km_eo1);
    buttons.add_indented_field(block.km_ms1);
    // Items go straight to add_field, so an empty item, or one holding only marks, still gets a
    // button of six spaces.
    for (platform::Text item : block.items) {
      buttons.add_field(platform::Text(kItemIndent) + EtiketakKendu(item));
    }
    buttons.add_indented_field(block.lat);
    buttons.add_indented_field(block.km_eo2);
    buttons.add_indented_field(block.km_ms2);
  }
}

}  // namespace addin
