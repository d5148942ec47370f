// The state behind a document that its ranges share: the text with one language id per
// character, the ranges that follow its edits, and the application state that ranges need
// (the Find/Replace dialog's state and the event sinks). Internal to the object model.
#ifndef ZZ_PLATFORM_WORD_DOCUMENT_DATA_H_
#define ZZ_PLATFORM_WORD_DOCUMENT_DATA_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/word/application_events.h"
#include "platform/word/text_units.h"

namespace platform::word {

class Document;
class Selection;

struct HostState {
  struct Sink {
    int32_t cookie;
    std::weak_ptr<ApplicationEvents> events;
  };
  bool find_replace_open = false;
  std::vector<Sink> sinks;
  int32_t next_cookie = 1;

  // Returns the sinks still alive, so that raising an event may add or remove sinks.
  std::vector<std::shared_ptr<ApplicationEvents>> LiveSinks() const;
};

// The two ends of a range, kept in step with the document's edits.
struct Bounds {
  int32_t start;
  int32_t end;
};

class DocumentData {
 public:
  // Requires `text` to end with a paragraph mark.
  DocumentData(std::u16string text, int32_t language, std::shared_ptr<HostState> host);

  const std::u16string& text() const { return text_; }
  int32_t length() const { return static_cast<int32_t>(text_.size()); }
  // The language of the character at `position`, or of the last one past the end.
  int32_t language_at(int32_t position) const;
  void set_language(int32_t start, int32_t end, int32_t language);

  // Returns new bounds that follow every later edit.
  std::shared_ptr<Bounds> Track(int32_t start, int32_t end);
  // Replaces [start, end) by `text` in `language` and moves every tracked range accordingly:
  // an end inside the replaced span moves to the end of the new text, a start inside it to its
  // start; at a pure insertion, a range that starts there moves after the new text and one that
  // ends there (and is not empty) stays before it.
  void Replace(int32_t start, int32_t end, const std::u16string& text, int32_t language);

  // Returns the division of the text into `unit` (kUnitCharacter, kUnitWord or kUnitSentence),
  // made once for each state of the text; a collection taken before an edit keeps the division
  // it was taken from.
  std::shared_ptr<const std::vector<Span>> units(int32_t unit);

  HostState& host() { return *host_; }
  // Raises host::kObjectGone once the document is closed.
  void CheckOpen() const;
  // Raises host::kCommandNotAvailable while the Find or Replace dialog is open.
  void CheckCommandAvailable() const;
  void Close() { closed_ = true; }

  std::weak_ptr<Selection> selection;
  std::weak_ptr<Document> document;

 private:
  std::u16string text_;
  std::vector<int32_t> languages_;
  std::vector<std::weak_ptr<Bounds>> tracked_;
  std::shared_ptr<const std::vector<Span>> divisions_[3];  // by unit - 1; empty once stale
  std::shared_ptr<HostState> host_;
  bool closed_ = false;
};

}  // namespace platform::word

#endif  // ZZ_PLATFORM_WORD_DOCUMENT_DATA_H_
