// The sentence tab's walk. The moves skip failing steps as the platform's "resume next" trap
// does; the gate, the highlight removal and putting into the text hand their errors to the
// window's error policy.
#include "addin/windows/sentence_walk.h"

#include "addin/core/languages.h"
#include "addin/core/list_helpers.h"
#include "addin/core/module_state.h"
#include "platform/commandbars/host_errors.h"
#include "platform/errors/traps.h"
#include "platform/msgbox/message_box.h"
#include "platform/word/document.h"

namespace addin {

using platform::RuntimeError;
using platform::Text;
using platform::word::Range;

namespace {

constexpr int32_t kSpanishLanguageId = 1034;

// Returns the range that `range` holds; raises error 91 when it holds none, as an object
// variable that is not set does.
Range& object(const std::shared_ptr<Range>& range) {
  if (range == nullptr) {
    platform::host::raise(platform::host::kObjectMissing,
                          u"Object variable or With block variable not set");
  }
  return *range;
}

Text without_trailing_spaces(Text text) {
  while (!text.empty() && text.back() == u' ') text.pop_back();
  return text;
}

}  // namespace

Text translation_of_line(std::u16string_view line) {
  const size_t first = line.find(u']');
  if (first == std::u16string_view::npos) return Text(line);
  const size_t next = line.find(u']', first + 1);
  const size_t length = next == std::u16string_view::npos ? next : next - first - 1;
  return platform::trim(line.substr(first + 1, length));
}

void SentenceWalk::EsaldiaKargatu(const std::shared_ptr<platform::word::Application>& word) {
  platform::run_with_error_policy(
      [&] {
        if (word == nullptr) {
          platform::host::raise(platform::host::kObjectMissing,
                                u"Object variable or With block variable not set");
        }
        const auto selection = word->ActiveWindow()->Selection();
        window_.Esaldia() = selection->Sentences()->First();
        window_.hitza() = selection->Words()->First();
        window_.hitza()->Select();
        NabarmentzeaKendu();
        window_.set_sentence_text(window_.Esaldia()->Text());
        window_.disable_put_into_text();
        if (HitzaDa(window_.hitza()->Text())) {
          HitzaNabarmendu();
        } else {
          window_.EmaitzakGarbitu();
        }
      },
      [&](const RuntimeError& error) {
        if (error.number() == platform::host::kNoDocument ||
            error.number() == platform::host::kObjectMissing) {
          platform::show_message_box(
              {.text = Text(kOpenDocumentMessage), .caption = Text(ProduktuIzenburua)});
        } else {
          window_.handle_error(error);
        }
      });
}

// --- The gate ---

void SentenceWalk::highlight(bool highlighted) {
  const Range& word = object(window_.hitza());
  window_.format_span(word.Start() - object(window_.Esaldia()).Start(), word.Characters()->Count(),
                      highlighted);
}

bool SentenceWalk::gate_passes() {
  const Range& word = object(window_.hitza());
  const Range& sentence = object(window_.Esaldia());
  Text& word_text = window_.HitzarenTestua();
  word_text = without_trailing_spaces(word.Text());
  UnekoHizkuntza = word.LanguageID();
  const int32_t start = word.Start();
  const int32_t end = word.End();
  const int32_t last_word_start = sentence.Words()->Last()->Start();
  if (!HitzaDa(word_text) && end != last_word_start - 1 && start != 0) return false;
  highlight(true);
  word_text = platform::to_lower(without_trailing_spaces(word.Text()));
  window_.HitzaBilatu();
  return true;
}

// Each skip is one move, run here in a loop rather than by the move calling the gate again, so
// the stack stays flat however many words are skipped. A skip moves the word strictly in its
// direction, and the direction turns only at the document's two ends; a skip that does neither
// would repeat for ever, so it ends the gate.
void SentenceWalk::HitzaNabarmendu() {
  const auto policy = [this](const RuntimeError& error) { window_.handle_error(error); };
  int turns = 0;
  for (;;) {
    bool passed = true;
    int32_t before = 0;
    const bool looked = platform::run_with_error_policy(
        [&] {
          passed = gate_passes();
          if (!passed) before = object(window_.hitza()).Start();
        },
        policy);
    if (!looked || passed) return;
    const bool forward = AurreraZihoan_;
    if ((forward ? next_word() : previous_word()) == MoveEnd::kNothing) return;
    platform::ResumeNext trap;
    const std::optional<int32_t> after = trap.run([&] { return object(window_.hitza()).Start(); });
    if (!after) continue;  // the next look reports the failure
    if (AurreraZihoan_ != forward) {
      if (++turns > 2) return;
    } else if (forward ? *after <= before : *after >= before) {
      return;
    }
  }
}

void SentenceWalk::NabarmentzeaKendu() {
  platform::run_with_error_policy(
      [&] { highlight(false); },
      [this](const RuntimeError& error) { window_.handle_error(error); });
}

// --- The moves ---

SentenceWalk::MoveEnd SentenceWalk::next_word() {
  platform::ResumeNext trap;
  AurreraZihoan_ = true;
  const std::optional<bool> inside =
      trap.run([&] { return object(window_.hitza()).End() != object(window_.Esaldia()).End(); });
  if (!inside && trap.number() == platform::host::kObjectMissing) return MoveEnd::kNothing;
  if (!inside.value_or(false)) return next_sentence();
  NabarmentzeaKendu();
  trap.run([&] {
    window_.hitza() = object(window_.hitza()).Next(platform::word::kUnitWord, 1)->Words()->First();
  });
  trap.run([&] { object(window_.hitza()).Select(); });
  return MoveEnd::kGate;
}

SentenceWalk::MoveEnd SentenceWalk::previous_word() {
  platform::ResumeNext trap;
  AurreraZihoan_ = false;
  const std::optional<bool> inside = trap.run(
      [&] { return object(window_.hitza()).Start() != object(window_.Esaldia()).Start(); });
  if (!inside && trap.number() == platform::host::kObjectMissing) return MoveEnd::kNothing;
  if (!inside.value_or(false)) return previous_sentence();
  NabarmentzeaKendu();
  trap.run([&] {
    window_.hitza() =
        object(window_.hitza()).Previous(platform::word::kUnitWord, 1)->Words()->First();
  });
  trap.run([&] { object(window_.hitza()).Select(); });
  return MoveEnd::kGate;
}

// The last sentence is that of the sentence's own document, which need not be the active one.
// A next sentence that cannot be had counts as none: the direction turns, so the skip ends.
SentenceWalk::MoveEnd SentenceWalk::next_sentence() {
  NabarmentzeaKendu();
  platform::ResumeNext trap;
  std::shared_ptr<Range> next;
  trap.run([&] {
    const Range& sentence = object(window_.Esaldia());
    if (sentence.End() < sentence.Document()->Sentences()->Last()->End()) {
      next = sentence.Next(platform::word::kUnitSentence, 1)->Sentences()->First();
    }
  });
  if (next == nullptr) {
    AurreraZihoan_ = false;
    return MoveEnd::kGate;
  }
  window_.Esaldia() = next;
  trap.run([&] { window_.set_sentence_text(next->Text()); });
  trap.run([&] { window_.hitza() = next->Words()->First(); });
  trap.run([&] { object(window_.hitza()).Select(); });
  AurreraZihoan_ = true;
  return MoveEnd::kGate;
}

SentenceWalk::MoveEnd SentenceWalk::previous_sentence() {
  NabarmentzeaKendu();
  platform::ResumeNext trap;
  std::shared_ptr<Range> previous;
  trap.run([&] {
    const Range& sentence = object(window_.Esaldia());
    if (sentence.Start() > 0) {
      previous = sentence.Previous(platform::word::kUnitSentence, 1)->Sentences()->First();
    }
  });
  if (previous == nullptr) {
    AurreraZihoan_ = true;
    return MoveEnd::kGate;
  }
  window_.Esaldia() = previous;
  trap.run([&] { window_.set_sentence_text(previous->Text()); });
  trap.run([&] { window_.hitza() = previous->Words()->Last(); });
  trap.run([&] { object(window_.hitza()).Select(); });
  AurreraZihoan_ = false;
  return MoveEnd::kGate;
}

void SentenceWalk::HurrengoHitzaHautatu() {
  if (next_word() == MoveEnd::kGate) HitzaNabarmendu();
}

void SentenceWalk::AurrekoHitzaHautatu() {
  if (previous_word() == MoveEnd::kGate) HitzaNabarmendu();
}

void SentenceWalk::HurrengoEsaldiaHautatu() {
  next_sentence();
  HitzaNabarmendu();
}

void SentenceWalk::AurrekoEsaldiaHautatu() {
  previous_sentence();
  HitzaNabarmendu();
}

// --- Click-to-select ---

void SentenceWalk::rtxtHitzaEtaIngurunea_DblClick() {
  NabarmentzeaKendu();
  HautapenaItxaroten_ = true;
  HautapenAldaketak_ = 0;
}

void SentenceWalk::rtxtHitzaEtaIngurunea_SelChange(int32_t sel_start, int32_t sel_length) {
  if (!HautapenaItxaroten_) return;
  // Only the second change counts, so the count need not go past three.
  if (HautapenAldaketak_ < 3) ++HautapenAldaketak_;
  if (HautapenAldaketak_ != 2) return;
  const bool taken = platform::run_with_error_policy(
      [&] {
        Range& word = object(window_.hitza());
        const int32_t sentence_start = object(window_.Esaldia()).Start();
        word.SetStart(sel_start + sentence_start);
        word.SetEnd(sel_start + sentence_start + sel_length);
      },
      [this](const RuntimeError& error) { window_.handle_error(error); });
  if (taken) HitzaNabarmendu();
  HautapenaItxaroten_ = false;
}

// --- Putting a translation into the text ---

void SentenceWalk::put_in_place_of_word(const Text& translation) {
  const std::shared_ptr<Range> word = window_.hitza();
  const int32_t length = object(word).Characters()->Count();
  const auto carries_spaces = [&](int32_t count) {
    return static_cast<int32_t>(window_.HitzarenTestua().size()) < count;
  };
  window_.replace_span(word->Start() - object(window_.Esaldia()).Start(), length,
                       carries_spaces(length) ? translation + u" " : translation);
  word->SetText(carries_spaces(word->Characters()->Count()) ? translation + u" " : translation);
  word->SetLanguageID(word->LanguageID() == kBasqueLanguageId ? kSpanishLanguageId
                                                              : kBasqueLanguageId);
  HitzaNabarmendu();
  window_.focus_close_button();
}

void SentenceWalk::OrdainaTesturaEraman(const std::optional<Text>& chosen, bool sentence_tab) {
  // With no line chosen, or a line that gives no text but spaces, there is nothing to put:
  // putting it would delete the word, so the document stays as it is.
  if (!chosen) return;
  const Text translation = translation_of_line(*chosen);
  if (translation.find_first_not_of(u' ') == Text::npos) return;
  platform::run_with_error_policy(
      [&] {
        if (sentence_tab) {
          put_in_place_of_word(translation);
        } else {
          object(window_.hitza()).InsertAfter(translation + u" ");
          window_.KontsultaGarbitu();
        }
      },
      [this](const RuntimeError& error) { window_.handle_error(error); });
}

}  // namespace addin
