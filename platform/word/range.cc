// Ranges, the selection and the collections of words, sentences and characters.
#include "platform/word/range.h"

#include <algorithm>

#include "platform/commandbars/host_errors.h"
#include "platform/word/document_data.h"

namespace platform::word {

// The ends are clamped: a collection taken before an edit may hold spans past the new end.
Range::Range(std::shared_ptr<DocumentData> data, int32_t start, int32_t end)
    : data_(std::move(data)) {
  // The ends are clamped because a collection taken before an edit may hand over spans past the
  // new end: a start of 12 on 10 characters gives [10,10].
  start = std::clamp(start, 0, data_->length());
  // Track returns bounds that Replace keeps in step with later edits of the same document.
  bounds_ = data_->Track(start, std::clamp(end, start, data_->length()));
}

// A collapsed range at the very end sits after the final paragraph mark, and this maps it onto
// that mark: with length 10, a start of 10 gives 9.
int32_t Range::AnchorPosition() const { return std::min(bounds_->start, data_->length() - 1); }

std::u16string Range::Text() const {
  data_->CheckOpen();
  if (bounds_->start == bounds_->end) {
    // A collapsed selection reads as the one character after it, while a collapsed plain range
    // reads as empty.
    return is_selection_ ? data_->text().substr(AnchorPosition(), 1) : std::u16string();
  }
  return data_->text().substr(bounds_->start, bounds_->end - bounds_->start);
}

void Range::SetText(const std::u16string& text) {
  data_->CheckOpen();
  data_->CheckCommandAvailable();
  // end is kept before the final paragraph mark so the mark is never replaced: on 10 characters,
  // [4,10] replaces only [4,9).
  const int32_t last = data_->length() - 1;
  const int32_t end = std::min(bounds_->end, last);
  const int32_t start = std::min(bounds_->start, end);
  int32_t language;
  // Replaced text takes the language of its first replaced character, while an insertion takes
  // that of the character before it, or of the first character at position 0.
  if (start < end) {
    language = data_->language_at(start);
  } else {
    language = data_->language_at(start > 0 ? start - 1 : 0);
  }
  data_->Replace(start, end, text, language);
  // Replace has already moved the bounds by its own rules, and this sets them to cover exactly the
  // new text, raising the selection event when this is the selection.
  MoveTo(start, start + static_cast<int32_t>(text.size()));
}

void Range::InsertAfter(const std::u16string& text) {
  data_->CheckOpen();
  data_->CheckCommandAvailable();
  // Text goes in at the range's end but never after the final paragraph mark, and the range then
  // grows to span from its old start through the new text.
  const int32_t position = std::min(bounds_->end, data_->length() - 1);
  const int32_t start = std::min(bounds_->start, position);
  data_->Replace(position, position, text, data_->language_at(position > 0 ? position - 1 : 0));
  MoveTo(start, position + static_cast<int32_t>(text.size()));
}

int32_t Range::Start() const {
  data_->CheckOpen();
  return bounds_->start;
}

int32_t Range::End() const {
  data_->CheckOpen();
  return bounds_->end;
}

void Range::SetStart(int32_t start) {
  data_->CheckOpen();
  start = std::clamp(start, 0, data_->length());
  // A start past the end drags the end along, giving an empty range at the new start.
  MoveTo(start, std::max(start, bounds_->end));
}

void Range::SetEnd(int32_t end) {
  data_->CheckOpen();
  end = std::clamp(end, 0, data_->length());
  // An end before the start pulls the start back with it.
  MoveTo(std::min(end, bounds_->start), end);
}

int32_t Range::LanguageID() const {
  data_->CheckOpen();
  // An empty range reports the language of its anchor character, and a range whose characters
  // differ reports kLanguageUndefined.
  if (bounds_->start == bounds_->end) return data_->language_at(AnchorPosition());
  const int32_t language = data_->language_at(bounds_->start);
  for (int32_t i = bounds_->start + 1; i < bounds_->end; ++i) {
    if (data_->language_at(i) != language) return kLanguageUndefined;
  }
  return language;
}

void Range::SetLanguageID(int32_t language) {
  data_->CheckOpen();
  data_->CheckCommandAvailable();
  // set_language relies on the bounds staying within [0, length], which clamping and tracking
  // ensure.
  data_->set_language(bounds_->start, bounds_->end, language);
}

std::shared_ptr<RangeCollection> Range::Collection(int32_t unit) const {
  data_->CheckOpen();
  auto spans = data_->units(unit);
  const int32_t start = bounds_->start;
  const int32_t end = bounds_->end;
  // The collection runs from the span holding start to the span holding end - 1, and a collapsed
  // range yields the single span holding its anchor. With words [0,4) [4,9) [9,12), the range
  // [2,10] gives spans 0 to 2, a count of 3.
  const std::size_t first = span_holding(*spans, start == end ? AnchorPosition() : start);
  const std::size_t last = start == end ? first : span_holding(*spans, end - 1);
  return std::make_shared<RangeCollection>(data_, std::move(spans), first, last - first + 1);
}

std::shared_ptr<RangeCollection> Range::Words() const { return Collection(kUnitWord); }
std::shared_ptr<RangeCollection> Range::Sentences() const { return Collection(kUnitSentence); }
std::shared_ptr<RangeCollection> Range::Characters() const { return Collection(kUnitCharacter); }

std::shared_ptr<Range> Range::Neighbour(int32_t unit, int32_t count, bool forward) const {
  data_->CheckOpen();
  if (unit != kUnitCharacter && unit != kUnitWord && unit != kUnitSentence) {
    host::raise(host::kInvalidArgument, u"Invalid procedure call or argument");
  }
  if (count < 1) host::raise(host::kInvalidArgument, u"Invalid procedure call or argument");
  const std::vector<Span>& spans = *data_->units(unit);
  const int32_t start = bounds_->start;
  const int32_t end = bounds_->end;
  // int64_t keeps last + count from overflowing for a large count.
  const int64_t first = static_cast<int64_t>(span_holding(spans, AnchorPosition()));
  const int64_t last = start == end ? first : static_cast<int64_t>(span_holding(spans, end - 1));
  // Forward counts from the last span the range touches and backward from the first: for a range
  // over words 2 and 3 (0-based), Next(word, 1) is word 4 and Previous(word, 1) is word 1.
  const int64_t index = forward ? last + count : first - count;
  if (index < 0 || index >= static_cast<int64_t>(spans.size())) {
    // Moving past either end of the text raises kObjectMissing instead of returning a null range.
    host::raise(host::kObjectMissing, u"Object variable or With block variable not set");
  }
  const Span& span = spans[static_cast<std::size_t>(index)];
  return std::make_shared<Range>(data_, span.start, span.end);
}

std::shared_ptr<Range> Range::Next(int32_t unit, int32_t count) const {
  return Neighbour(unit, count, true);
}

std::shared_ptr<Range> Range::Previous(int32_t unit, int32_t count) const {
  return Neighbour(unit, count, false);
}

void Range::Select() {
  data_->CheckOpen();
  data_->CheckCommandAvailable();
  // With no live selection, this does nothing.
  if (auto selection = data_->selection.lock()) selection->SetRange(bounds_->start, bounds_->end);
}

std::shared_ptr<word::Document> Range::Document() const {
  data_->CheckOpen();
  auto document = data_->document.lock();
  if (!document) host::raise(host::kObjectGone, u"The document has been closed.");
  return document;
}

void Range::MoveTo(int32_t start, int32_t end) {
  // Plain ranges just take the new bounds. Only the selection goes through the Find/Replace check
  // and raises WindowSelectionChange, and it raises the event only when an end actually moved.
  if (!is_selection_) {
    bounds_->start = start;
    bounds_->end = end;
    return;
  }
  data_->CheckCommandAvailable();
  const bool moved = bounds_->start != start || bounds_->end != end;
  bounds_->start = start;
  bounds_->end = end;
  if (!moved) return;
  auto self = std::static_pointer_cast<Selection>(shared_from_this());
  for (const auto& sink : data_->host().LiveSinks()) sink->WindowSelectionChange(self);
}

int32_t Range::length() const { return data_->length(); }

// --- Selection ---

Selection::Selection(std::shared_ptr<DocumentData> data, int32_t start, int32_t end)
    : Range(std::move(data), start, end) {
  BecomeSelection();
}

void Selection::SetRange(int32_t start, int32_t end) {
  // Start() is called only for its closed-document check.
  Start();  // raises once the document is closed
  // With length 10, SetRange(7, 3) gives [7, 7].
  start = std::clamp(start, 0, length());
  end = std::clamp(end, start, length());
  MoveTo(start, end);
}

// --- RangeCollection ---

RangeCollection::RangeCollection(std::shared_ptr<DocumentData> data,
                                 std::shared_ptr<const std::vector<Span>> division,
                                 std::size_t first, std::size_t count)
    : data_(std::move(data)), division_(std::move(division)), first_(first), count_(count) {}

int32_t RangeCollection::Count() const {
  data_->CheckOpen();
  return static_cast<int32_t>(count_);
}

std::shared_ptr<Range> RangeCollection::Item(int32_t index) const {
  // Because this goes through Count(), a closed document raises kObjectGone before the index is
  // checked.
  if (index < 1 || index > Count()) {
    host::raise(host::kNoSuchMember, u"The requested member of the collection does not exist.");
  }
  // first_ offsets into the whole division. The span may lie past the end left by a later edit,
  // which the Range constructor clamps.
  const Span& span = (*division_)[first_ + index - 1];
  return std::make_shared<Range>(data_, span.start, span.end);
}

std::shared_ptr<Range> RangeCollection::First() const { return Item(1); }
// Last picks the highest index, the span holding the end of the range the collection was taken
// from.
std::shared_ptr<Range> RangeCollection::Last() const { return Item(Count()); }

}  // namespace platform::word
