// Ranges of a document and the window's selection. Positions count UTF-16 units from 0; a
// range covers the characters [Start, End). A range follows the document's edits made through
// any range (document_data.h says how). Every member raises host::kObjectGone once the
// document is closed. While the Find or Replace dialog is open, SetText, InsertAfter,
// SetLanguageID, Select and every move of a selection raise host::kCommandNotAvailable.
#ifndef ZZ_PLATFORM_WORD_RANGE_H_
#define ZZ_PLATFORM_WORD_RANGE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/word/text_units.h"

namespace platform::word {

class Document;
class DocumentData;
struct Bounds;
class RangeCollection;

// The language id that LanguageID answers for a range in more than one language.
inline constexpr int32_t kLanguageUndefined = 9999999;

class Range : public std::enable_shared_from_this<Range> {
 public:
  Range(std::shared_ptr<DocumentData> data, int32_t start, int32_t end);
  virtual ~Range() = default;

  // Returns the covered characters. An empty range has no text, but the selection when it is
  // an insertion point answers the character after it.
  std::u16string Text() const;
  // Replaces the covered characters by `text`, which then is what the range covers. The new
  // characters take the language of the first replaced character, or at an insertion point of
  // the character before it (after it at the start of the document). The document's last
  // paragraph mark is never replaced: the write stops before it.
  void SetText(const std::u16string& text);
  // Inserts `text` after the range (before the document's last paragraph mark at the most) and
  // extends the range over it; the new characters take the language of the character before.
  void InsertAfter(const std::u16string& text);

  int32_t Start() const;
  int32_t End() const;
  // Move one end, clamped to the document; the other end follows when they would cross.
  void SetStart(int32_t start);
  void SetEnd(int32_t end);

  // The language of the covered characters, kLanguageUndefined when they differ; of an empty
  // range, the language of the character after it.
  int32_t LanguageID() const;
  void SetLanguageID(int32_t language);

  // The whole words, sentences or characters that the range touches (of an empty range, the
  // one that holds the character after it). Characters are clipped to the range.
  std::shared_ptr<RangeCollection> Words() const;
  std::shared_ptr<RangeCollection> Sentences() const;
  std::shared_ptr<RangeCollection> Characters() const;

  // The `count`-th unit (kUnitCharacter, kUnitWord or kUnitSentence) after the last unit that
  // the range touches, or before the first; raises host::kObjectMissing when the document has
  // none there (the host answers no object) and host::kInvalidArgument for a bad unit or a
  // count below 1.
  std::shared_ptr<Range> Next(int32_t unit, int32_t count) const;
  std::shared_ptr<Range> Previous(int32_t unit, int32_t count) const;

  // Makes the range the selection of its document's window.
  void Select();

  // The document that holds the range.
  std::shared_ptr<word::Document> Document() const;

 protected:
  // Marks this range as a window's selection.
  void BecomeSelection() { is_selection_ = true; }
  // Sets both ends; for a selection that moved, raises WindowSelectionChange.
  void MoveTo(int32_t start, int32_t end);
  // The document's length, its last paragraph mark included.
  int32_t length() const;

 private:
  std::shared_ptr<RangeCollection> Collection(int32_t unit) const;
  std::shared_ptr<Range> Neighbour(int32_t unit, int32_t count, bool forward) const;
  // The position of the character that an empty range stands for.
  int32_t AnchorPosition() const;

  std::shared_ptr<DocumentData> data_;
  std::shared_ptr<Bounds> bounds_;
  bool is_selection_ = false;
};

// A window's selection: a range whose moves are reported to the application's event sinks and
// refused (host::kCommandNotAvailable) while the Find or Replace dialog is open.
class Selection : public Range {
 public:
  Selection(std::shared_ptr<DocumentData> data, int32_t start, int32_t end);

  // Moves the selection as the user does, both ends clamped to the document and the end not
  // before the start; raises WindowSelectionChange when it moved.
  void SetRange(int32_t start, int32_t end);
};

// Words, sentences or characters of a range, counted from 1: the `count` units of a division
// of the document's text from its unit `first` (counted from 0) on. Every member takes constant
// time, however many units the collection holds.
class RangeCollection {
 public:
  RangeCollection(std::shared_ptr<DocumentData> data,
                  std::shared_ptr<const std::vector<Span>> division, std::size_t first,
                  std::size_t count);

  int32_t Count() const;
  // Raises host::kNoSuchMember when `index` is not from 1 to Count().
  std::shared_ptr<Range> Item(int32_t index) const;
  std::shared_ptr<Range> First() const;
  std::shared_ptr<Range> Last() const;

 private:
  std::shared_ptr<DocumentData> data_;
  std::shared_ptr<const std::vector<Span>> division_;
  std::size_t first_;
  std::size_t count_;
};

}  // namespace platform::word

#endif  // ZZ_PLATFORM_WORD_RANGE_H_
