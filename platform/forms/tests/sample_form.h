// A small form for the tests, laid out as a dictionary window is: two tabs, a word box with
// its label, a frame of two options, default and cancel buttons, lists and a sentence box.
// Every event it receives is written to `log`, so tests read the platform's event order.
#ifndef ZZ_PLATFORM_FORMS_TESTS_SAMPLE_FORM_H_
#define ZZ_PLATFORM_FORMS_TESTS_SAMPLE_FORM_H_

#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"

namespace platform::forms {

// Design runs on each load, so every control is rebuilt with the same handlers when the form loads
// again.
class SampleForm : public Form {
 public:
  // `initialized` counts constructions and `loads` counts design() runs, so a test can tell a
  // reload of this object from a new form.
  SampleForm() : Form(u"frmSample") { ++initialized; }

  ControlRef<TabStrip> tabs{*this, u"tabs"};
  ControlRef<RichTextBox> sentence{*this, u"sentence"};
  ControlRef<CommandButton> next_word{*this, u"next_word"};
  ControlRef<Label> word_label{*this, u"word_label"};
  ControlRef<TextBox> word{*this, u"word"};
  ControlRef<Frame> direction{*this, u"direction"};
  ControlRef<OptionButton> basque{*this, u"basque"};
  ControlRef<OptionButton> spanish{*this, u"spanish"};
  ControlRef<CommandButton> translate{*this, u"translate"};
  ControlRef<Label> lemma_label{*this, u"lemma_label"};
  ControlRef<ComboBox> lemmas{*this, u"lemmas"};
  ControlRef<ListBox> lines{*this, u"lines"};
  ControlRef<CommandButton> close{*this, u"close"};
  ControlRef<OptionButton> loose{*this, u"loose"};

  std::vector<std::string> log;
  int initialized = 0;
  int loads = 0;

 private:
  // Each call adds one to `loads`, so more loads than constructions means the same object was
  // loaded again after an Unload.
  void design() override {
    ++loads;
    SetCaption(u"Sample");
    SetClientSize(7395, 6300);
    SetStartCentred(true);
    on_paint = [this] { log.push_back("Paint"); };
    on_resize = [this] { log.push_back("Resize"); };

    auto& strip = add(tabs, {120, 240, 7095, 2460});
    // Two tabs give valid tab numbers 0 and 1, so SetTab(2) is out of range. The `&` in a caption
    // marks its access key.
    strip.SetTabs({u"E&saldia", u"Ko&ntsultatu"});
    strip.SetTabIndex(0);
    // The handler receives the tab selected before the click and reads the current one, logging
    // e.g. "tabs_Click 0->1".
    strip.on_click = [this](int32_t previous) {
      log.push_back("tabs_Click " + std::to_string(previous) + "->" + std::to_string(tabs->Tab()));
    };
    strip.on_got_focus = [this] { log.push_back("tabs_GotFocus"); };

    // on_tab(strip, 0) places the sentence box on the first tab. The word box, its label, the
    // options frame and translate go on tab 1, which tests choose before typing into `word`.
    auto& box = add(sentence, {2040, 600, 4695, 1455}, on_tab(strip, 0));
    box.SetTabIndex(9);
    box.on_sel_change = [this] {
      log.push_back("SelChange " + std::to_string(sentence->SelStart()) + "+" +
                    std::to_string(sentence->SelLength()));
    };
    box.on_dbl_click = [this] { log.push_back("DblClick"); };
    box.on_change = [this] { log.push_back("sentence_Change"); };

    auto& next = add(next_word, {960, 960, 375, 495}, on_tab(strip, 0));
    next.SetTabIndex(8);
    next.SetToolTipText(u"Hurrengo hitzera");
    next.on_click = [this] { log.push_back("next_word_Click"); };

    add(word_label, {240, 960, 1095, 255}, on_tab(strip, 1)).SetCaption(u"&Hitza:");
    word_label->SetTabIndex(1);
    auto& text = add(word, {240, 1200, 1695, 285}, on_tab(strip, 1));
    text.SetTabIndex(2);
    text.on_change = [this] { log.push_back("word_Change " + to_utf8(word->Text())); };
    // The key comes by reference: setting '#' to 0 cancels that key, so typing "a#b" gives
    // KeyPress 35 but no edit and no Change.
    text.on_key_press = [this](int16_t& key) {
      log.push_back("word_KeyPress " + std::to_string(key));
      if (key == '#') key = 0;
    };
    text.on_got_focus = [this] { log.push_back("word_GotFocus"); };
    text.on_lost_focus = [this] { log.push_back("word_LostFocus"); };

    auto& frame = add(direction, {2280, 720, 2655, 1335}, on_tab(strip, 1));
    frame.SetTabIndex(3);
    // Both options sit in the `direction` frame, so they form one group, with `basque` chosen at
    // the start.
    auto& eus = add(basque, {240, 360, 255, 255}, in_frame(frame));
    eus.SetTabIndex(4);
    eus.SetValue(true);
    eus.on_click = [this] { log.push_back("basque_Click"); };
    auto& gaz = add(spanish, {240, 840, 255, 255}, in_frame(frame));
    gaz.SetTabIndex(5);
    gaz.on_click = [this] { log.push_back("spanish_Click"); };

    auto& go = add(translate, {5520, 1080, 1335, 375}, on_tab(strip, 1));
    go.SetCaption(u"It&zuli");
    go.SetTabIndex(6);
    // As the default button, translate is clicked by Enter typed into the word box.
    go.SetDefault(true);
    go.on_click = [this] { log.push_back("translate_Click"); };

    add(lemma_label, {240, 2880, 615, 255}).SetCaption(u"&Lema:");
    lemma_label->SetTabIndex(12);
    auto& combo = add(lemmas, {240, 3120, 1815, 315});
    // A drop-down list accepts only texts of its items; setting any other text raises
    // kTextReadOnly.
    combo.SetStyle(ComboStyle::kDropDownList);
    combo.SetTabIndex(13);
    combo.on_click = [this] { log.push_back("lemmas_Click " + to_utf8(lemmas->Text())); };
    combo.on_change = [this] { log.push_back("lemmas_Change"); };

    auto& list = add(lines, {2280, 3120, 3240, 2595});
    list.SetTabIndex(17);
    list.on_click = [this] { log.push_back("lines_Click " + std::to_string(lines->ListIndex())); };
    list.on_dbl_click = [this] { log.push_back("lines_DblClick"); };
    // Focus into a list with items but no selection selects item 0, which raises lines_Click 0
    // from inside GotFocus, before the user's own choice.
    list.on_got_focus = [this] {
      log.push_back("lines_GotFocus");
      if (lines->ListCount() > 0 && lines->ListIndex() == -1) lines->SetListIndex(0);
    };

    auto& ok = add(close, {5760, 4320, 1335, 375});
    ok.SetCaption(u"&Ados");
    ok.SetTabIndex(20);
    // Being the cancel button, it is also clicked by Esc. Its Click unloads the form from inside
    // its own handler.
    ok.SetCancel(true);
    ok.on_click = [this] {
      log.push_back("close_Click");
      Unload();
    };

    // An option standing on the form: a group of its own.
    add(loose, {120, 5760, 255, 255}).SetTabIndex(21);
  }
};

}  // namespace platform::forms

#endif  // ZZ_PLATFORM_FORMS_TESTS_SAMPLE_FORM_H_
