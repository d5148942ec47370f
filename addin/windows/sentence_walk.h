// The sentence tab's walk through the document: the current word and sentence taken from the
// word processor's selection, the word gate that highlights and looks up the current word or
// skips it, the four moves by word and sentence with their edge rules, choosing a word by
// double-clicking it in the sentence box, and putting a translation into the text.
//
// The walk works on the document that holds the current sentence, whichever document is
// active, and every skip ends: the gate skips in a loop, not by recursion, and a skip that
// makes no progress ends it.
#ifndef ZZ_ADDIN_WINDOWS_SENTENCE_WALK_H_
#define ZZ_ADDIN_WINDOWS_SENTENCE_WALK_H_

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/errors/runtime_error.h"
#include "platform/text/text.h"
#include "platform/word/application.h"
#include "platform/word/range.h"

namespace addin {

// What the walk needs of the dictionary window.
class SentenceWindow {
 public:
  virtual ~SentenceWindow() = default;

  // The window's current word, current sentence and the current word's text.
  virtual std::shared_ptr<platform::word::Range>& hitza() = 0;
  virtual std::shared_ptr<platform::word::Range>& Esaldia() = 0;
  virtual platform::Text& HitzarenTestua() = 0;

  // The sentence box: its whole text, plain.
  virtual void set_sentence_text(const platform::Text& text) = 0;
  // Makes `length` characters from `start` of the box highlighted (blue, bold) or plain, then
  // leaves the caret at the box's start with no selection.
  virtual void format_span(int32_t start, int32_t length, bool highlighted) = 0;
  // Replaces `length` characters from `start` of the box by `text`, plain, then leaves the
  // caret at the box's start with no selection.
  virtual void replace_span(int32_t start, int32_t length, const platform::Text& text) = 0;

  // Looks up HitzarenTestua under UnekoHizkuntza and fills the result controls.
  virtual void HitzaBilatu() = 0;
  // Empties and disables the result controls.
  virtual void EmaitzakGarbitu() = 0;
  // Clears the consult tab and the result controls.
  virtual void KontsultaGarbitu() = 0;
  // Disables the put-into-the-text button.
  virtual void disable_put_into_text() = 0;
  // Gives the focus to the close button.
  virtual void focus_close_button() = 0;
  // The window's error policy.
  virtual void handle_error(const platform::RuntimeError& error) = 0;
};

// The box that says there is no document (or no selection) to take a sentence from.
inline constexpr std::u16string_view kOpenDocumentMessage =
    u"Ireki ezazu dokumentu bat bertako esaldia aztertzeko.";

// The sentence box's colours: the highlight (0x00BBGGRR, pure blue) and plain text.
inline constexpr int32_t kHighlightColor = 0xFF0000;
inline constexpr int32_t kPlainColor = 0;

class SentenceWalk {
 public:
  // Requires `window` to outlive the walk.
  explicit SentenceWalk(SentenceWindow& window) : window_(window) {}

  // Takes the current sentence and word from the active window's selection of `word`, selects
  // the word, shows the sentence, disables the put-into-the-text button, then runs the gate on
  // a word, or empties the results. No document or selection: the open-a-document box; any
  // other error goes to the window's error policy.
  void EsaldiaKargatu(const std::shared_ptr<platform::word::Application>& word);

  // The word gate: highlights and looks up the current word when it is a word, stands right
  // before the sentence's last word, or starts the document; otherwise skips to its neighbour
  // in the direction of the last move, and so on until a word passes. Sets UnekoHizkuntza to
  // each word's language. Errors go to the window's error policy and end the gate.
  void HitzaNabarmendu();
  // Makes the current word plain in the sentence box.
  void NabarmentzeaKendu();

  // The four moves, as their buttons run them.
  void HurrengoHitzaHautatu();
  void AurrekoHitzaHautatu();
  void HurrengoEsaldiaHautatu();
  void AurrekoEsaldiaHautatu();

  // Click-to-select: a double-click arms it; the second selection change of the box after it
  // makes the box's selection (`sel_start`, `sel_length`) the current word and runs the gate.
  void rtxtHitzaEtaIngurunea_DblClick();
  void rtxtHitzaEtaIngurunea_SelChange(int32_t sel_start, int32_t sel_length);

  // Puts the translation line `chosen` into the document: on the sentence tab in place of the
  // current word (a trailing space kept as one, the language switched between Basque and
  // Spanish, the gate run on the new text, the focus to the close button); on the consult tab
  // after it, then the consult tab is cleared. With no line chosen, or one whose text to put
  // (translation_of_line) is empty or only spaces, nothing happens.
  void OrdainaTesturaEraman(const std::optional<platform::Text>& chosen, bool sentence_tab);

  bool AurreraZihoan() const { return AurreraZihoan_; }

 private:
  // Whether a move ends by running the gate.
  enum class MoveEnd { kGate, kNothing };

  // One look at the current word: returns true when it passed (it is then highlighted and
  // looked up), false when it is to be skipped.
  bool gate_passes();
  void highlight(bool highlighted);
  MoveEnd next_word();
  MoveEnd previous_word();
  MoveEnd next_sentence();
  MoveEnd previous_sentence();
  void put_in_place_of_word(const platform::Text& translation);

  SentenceWindow& window_;
  bool AurreraZihoan_ = false;
  bool HautapenaItxaroten_ = false;
  int16_t HautapenAldaketak_ = 0;
};

// Returns the text that the translation line `line` puts into the document: its text between
// its first "]" and the next "]" (or its end) without leading and trailing spaces, or the whole
// line unchanged when it holds no "]".
platform::Text translation_of_line(std::u16string_view line);

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_SENTENCE_WALK_H_
