// Documents, their windows and the collection of open documents.
#include "platform/word/document.h"

#include <algorithm>

#include "platform/commandbars/host_errors.h"
#include "platform/word/document_data.h"

namespace platform::word {

// The owner is held weakly because Documents keeps each Document alive through its vector, so a
// strong pointer back would form a cycle.
Document::Document(std::u16string name, std::shared_ptr<DocumentData> data,
                   std::shared_ptr<commandbars::CommandBars> command_bars,
                   std::weak_ptr<Documents> owner)
    : name_(std::move(name)),
      data_(std::move(data)),
      command_bars_(std::move(command_bars)),
      owner_(std::move(owner)) {}

// closed_ is set only by Close and is never cleared, so once it is set every member below that
// calls this raises host::kObjectGone.
void Document::CheckOpen() const {
  if (closed_) host::raise(host::kObjectGone, u"The document has been closed.");
}

std::u16string Document::Name() const {
  CheckOpen();
  return name_;
}

int32_t Document::Kind() const {
  CheckOpen();
  return kind_;
}

void Document::SetKind(int32_t kind) {
  CheckOpen();
  kind_ = kind;
}

std::shared_ptr<word::Range> Document::Content() const {
  CheckOpen();
  return std::make_shared<word::Range>(data_, 0, data_->length());
}

std::shared_ptr<word::Range> Document::Range(int32_t start, int32_t end) const {
  CheckOpen();
  // Both ends are clamped to [0, length], and end is kept at or past start: with length 10,
  // Range(8, 3) gives the empty range [8, 8] and Range(-5, 20) gives [0, 10].
  start = std::clamp(start, 0, data_->length());
  end = std::clamp(end, start, data_->length());
  return std::make_shared<word::Range>(data_, start, end);
}

// Each of these goes through Content(), so it raises on a closed document, and the collection
// covers every span of the whole text.
std::shared_ptr<RangeCollection> Document::Words() const { return Content()->Words(); }
std::shared_ptr<RangeCollection> Document::Sentences() const { return Content()->Sentences(); }
std::shared_ptr<RangeCollection> Document::Characters() const { return Content()->Characters(); }

std::shared_ptr<commandbars::CommandBars> Document::CommandBars() const {
  CheckOpen();
  return command_bars_;
}

std::shared_ptr<word::Window> Document::ActiveWindow() const {
  CheckOpen();
  // window_ is filled in by Documents::Add right after construction, not by the constructor.
  return window_;
}

void Document::Close() {
  CheckOpen();
  // The strong self pointer keeps this document alive while it is erased from the owner's vector
  // and passed to the sinks.
  auto self = shared_from_this();
  bool cancel = false;
  // cancel is passed by reference, so any sink can set it, and later sinks still run and may clear
  // it again.
  for (const auto& sink : data_->host().LiveSinks()) sink->DocumentBeforeClose(self, cancel);
  if (cancel) return;
  // Both flags are set because closed_ guards the document's own members and DocumentData's flag
  // guards every range over its text.
  closed_ = true;
  data_->Close();
  if (auto owner = owner_.lock()) {
    std::erase(owner->documents_, self);
    // The active document changes only when it was this one or is already gone, and it then
    // becomes the most recently opened remaining document, or none.
    if (owner->active_.expired() || owner->active_.lock() == self) {
      owner->active_ =
          owner->documents_.empty() ? std::weak_ptr<Document>() : owner->documents_.back();
    }
  }
}

// --- Window ---

Window::Window(std::weak_ptr<word::Document> document, std::shared_ptr<word::Selection> selection)
    : document_(std::move(document)), selection_(std::move(selection)) {}

std::shared_ptr<word::Document> Window::Document() const {
  auto document = document_.lock();
  // A freed document and a closed one that is still referenced both end in host::kObjectGone.
  if (!document) host::raise(host::kObjectGone, u"The document has been closed.");
  document->CheckOpen();
  return document;
}

std::shared_ptr<word::Selection> Window::Selection() const {
  // Document() is called only for its check, and its result is discarded.
  Document();
  return selection_;
}

// --- Documents ---

Documents::Documents(std::shared_ptr<HostState> host,
                     std::shared_ptr<commandbars::CommandBars> command_bars)
    : host_(std::move(host)), command_bars_(std::move(command_bars)) {}

int32_t Documents::Count() const { return static_cast<int32_t>(documents_.size()); }

// Indexing is 1-based in opening order, so Item(1) is the oldest open document.
std::shared_ptr<Document> Documents::Item(int32_t index) const {
  if (index < 1 || index > Count()) {
    host::raise(host::kNoSuchMember, u"The requested member of the collection does not exist.");
  }
  return documents_[index - 1];
}

std::shared_ptr<Document> Documents::Add(const std::u16string& text, int32_t language) {
  std::u16string content = text;
  // DocumentData requires a final paragraph mark, so empty text becomes a document holding only
  // that mark.
  if (content.empty() || content.back() != kParagraphMark) content.push_back(kParagraphMark);
  auto data = std::make_shared<DocumentData>(std::move(content), language, host_);
  // opened_ only grows, so names are not reused: after opening two documents and closing
  // Document1, the next one is named Document3. The digits are ASCII, so copying them one by one
  // into a u16string is exact.
  auto name = u"Document" + [](int32_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
  }(++opened_);
  // weak_from_this is empty unless this Documents is owned by a shared_ptr; otherwise Close finds
  // no owner to leave.
  auto document =
      std::make_shared<Document>(std::move(name), data, command_bars_, weak_from_this());
  auto selection = std::make_shared<word::Selection>(data, 0, 0);
  // The data holds only weak pointers back to the selection and document, which Range::Select and
  // Range::Document use to reach them.
  data->selection = selection;
  data->document = document;
  // The window points weakly at the document that owns it strongly, so the two do not keep each
  // other alive.
  document->window_ = std::make_shared<Window>(document, selection);
  documents_.push_back(document);
  active_ = document;
  return document;
}

std::shared_ptr<Document> Documents::Active() const { return active_.lock(); }

}  // namespace platform::word
