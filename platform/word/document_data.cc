// The shared state of a document and the rules by which its ranges follow its edits.
#include "platform/word/document_data.h"

#include <algorithm>

#include "platform/commandbars/host_errors.h"

namespace platform::word {

// Expired sinks are skipped but stay in sinks. The returned copy holds strong pointers, so a loop
// over it survives sinks being added or removed during an event.
std::vector<std::shared_ptr<ApplicationEvents>> HostState::LiveSinks() const {
  std::vector<std::shared_ptr<ApplicationEvents>> live;
  for (const Sink& sink : sinks) {
    if (auto events = sink.events.lock()) live.push_back(std::move(events));
  }
  return live;
}

DocumentData::DocumentData(std::u16string text, int32_t language, std::shared_ptr<HostState> host)
    : text_(std::move(text)), languages_(text_.size(), language), host_(std::move(host)) {}

int32_t DocumentData::language_at(int32_t position) const {
  // Positions past the end read the last character's entry, which the required final paragraph
  // mark guarantees exists: with 10 characters, position 12 reads index 9.
  return languages_[std::min<std::size_t>(position, languages_.size() - 1)];
}

void DocumentData::set_language(int32_t start, int32_t end, int32_t language) {
  // There is no bounds check here, so callers must keep 0 <= start <= end <= length.
  std::fill(languages_.begin() + start, languages_.begin() + end, language);
}

std::shared_ptr<Bounds> DocumentData::Track(int32_t start, int32_t end) {
  auto bounds = std::make_shared<Bounds>(Bounds{start, end});
  // Dead entries are pruned here, each time a range is tracked, rather than in Replace.
  std::erase_if(tracked_, [](const auto& weak) { return weak.expired(); });
  tracked_.push_back(bounds);
  return bounds;
}

void DocumentData::Replace(int32_t start, int32_t end, const std::u16string& text,
                           int32_t language) {
  const auto added = static_cast<int32_t>(text.size());
  // Dropping the cached divisions makes units() rebuild them, while collections that already hold
  // a division keep it unchanged.
  for (auto& division : divisions_) division.reset();
  text_.replace(start, end - start, text);
  languages_.erase(languages_.begin() + start, languages_.begin() + end);
  languages_.insert(languages_.begin() + start, text.size(), language);

  const int32_t shift = added - (end - start);
  // Inserting "ab" at 3 moves [3,3] to [5,5], keeps [1,3] as [1,3] and moves [3,6] to [5,8].
  // Replacing [2,5) by "xy" (shift -1) moves [3,8] to [2,7], and [0,4] stays [0,4] because an end
  // inside the span goes to 2 + 2.
  auto moved = [&](int32_t position, bool is_end, bool empty) {
    if (start == end) {
      const bool stays_before = is_end && !empty;
      return position > start || (position == start && !stays_before) ? position + added : position;
    }
    if (position >= end) return position + shift;
    if (position > start) return is_end ? start + added : start;
    return position;
  };
  for (const auto& weak : tracked_) {
    auto bounds = weak.lock();
    if (!bounds) continue;
    const bool empty = bounds->start == bounds->end;
    bounds->start = moved(bounds->start, false, empty);
    bounds->end = moved(bounds->end, true, empty);
  }
}

std::shared_ptr<const std::vector<Span>> DocumentData::units(int32_t unit) {
  // unit must be 1 to 3 because it selects the cache slot without a check.
  auto& division = divisions_[unit - 1];
  if (division == nullptr)
    division = std::make_shared<const std::vector<Span>>(divide(text_, unit));
  return division;
}

void DocumentData::CheckOpen() const {
  if (closed_) host::raise(host::kObjectGone, u"The document has been closed.");
}

void DocumentData::CheckCommandAvailable() const {
  if (host_->find_replace_open) {
    host::raise(host::kCommandNotAvailable,
                u"This method or property is not available because the Find or Replace dialog "
                u"box is open.");
  }
}

}  // namespace platform::word
