// One build of the lookup popup for the word at the cursor. Its shape follows its two failure
// phases: the first phase (emptying the popup, the dictionary and language checks, the first
// candidate's analyses) may fail, and the caller turns that failure into the popup-level
// no-translation button; every step of the second phase (the submenus and their buttons) goes
// through the error-ignoring runner. The sense map is the build's own and becomes
// KontsultaAdierak once, when the build ends (whether or not its first phase failed).
#ifndef ZZ_ADDIN_POPUP_POPUP_BUILD_H_
#define ZZ_ADDIN_POPUP_POPUP_BUILD_H_

#include <memory>
#include <optional>
#include <vector>

#include "addin/popup/build_steps.h"
#include "addin/popup/lookup_road.h"
#include "platform/commandbars/command_bars.h"
#include "platform/scripting/dictionary.h"
#include "platform/text/text.h"
#include "platform/word/application.h"

namespace addin {

class PopupBuild {
 public:
  // Requires every argument to outlive the object.
  PopupBuild(platform::word::Application& word, LookupRoad& road,
             platform::commandbars::CommandBarPopup& target)
      : word_(word), road_(road), target_(target) {}

  // Builds the popup and gives it the focus. Only the first phase throws.
  void run();

 private:
  // The candidate words and the first one's lemma category map, or nothing when the popup was
  // finished early (the dictionary not loaded, a language without a lemmatizer).
  struct FirstResults {
    std::vector<platform::Text> candidates;
    platform::Dictionary first_lemma_categories;
  };
  std::optional<FirstResults> first_phase();
  void second_phase(FirstResults& results);

  // Adds the lemma submenus of one candidate's lemma category map, entering each new tag in
  // the sense map and appending the texts of its senses. Returns whether a sense applied.
  bool add_lemma_submenus(const platform::Dictionary& lemma_categories);
  // Fills every submenu that holds no controls yet from its texts in the sense map.
  void fill_submenus();
  void give_focus(BuildSteps& steps);
  // Makes the build's sense map KontsultaAdierak, once the build has made one.
  void publish_sense_map();

  platform::word::Application& word_;
  LookupRoad& road_;
  platform::commandbars::CommandBarPopup& target_;
  BuildSteps failing_{BuildSteps::Phase::kFailing};
  BuildSteps passing_over_{BuildSteps::Phase::kPassingOver};
  bool sense_map_made_ = false;
  platform::Dictionary sense_texts_;
};

}  // namespace addin

#endif  // ZZ_ADDIN_POPUP_POPUP_BUILD_H_
