// Documents of the word processor, each shown in one window with its own selection, and the
// collection of open documents.
#ifndef ZZ_PLATFORM_WORD_DOCUMENT_H_
#define ZZ_PLATFORM_WORD_DOCUMENT_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/commandbars/command_bars.h"
#include "platform/word/range.h"

namespace platform::word {

class DocumentData;
class Documents;
struct HostState;
class Window;

// Document kinds of Kind().
inline constexpr int32_t kDocumentNotSpecified = 0;
inline constexpr int32_t kDocumentEmail = 2;

class Document : public std::enable_shared_from_this<Document> {
 public:
  Document(std::u16string name, std::shared_ptr<DocumentData> data,
           std::shared_ptr<commandbars::CommandBars> command_bars, std::weak_ptr<Documents> owner);

  std::u16string Name() const;
  // kDocumentEmail for an e-mail message.
  int32_t Kind() const;
  void SetKind(int32_t kind);

  // The whole text, the last paragraph mark included.
  std::shared_ptr<word::Range> Content() const;
  // The characters [start, end), both clamped to the document.
  std::shared_ptr<word::Range> Range(int32_t start, int32_t end) const;
  std::shared_ptr<RangeCollection> Words() const;
  std::shared_ptr<RangeCollection> Sentences() const;
  std::shared_ptr<RangeCollection> Characters() const;

  // The command bars as this document sees them: the application's collection.
  std::shared_ptr<commandbars::CommandBars> CommandBars() const;
  // The document's one window.
  std::shared_ptr<word::Window> ActiveWindow() const;

  // Raises DocumentBeforeClose; unless a sink cancels, closes the document: it leaves the
  // open documents, and every member of it or of its ranges raises host::kObjectGone.
  void Close();

 private:
  friend class Documents;
  friend class Window;
  void CheckOpen() const;

  std::u16string name_;
  std::shared_ptr<DocumentData> data_;
  std::shared_ptr<commandbars::CommandBars> command_bars_;
  std::weak_ptr<Documents> owner_;
  std::shared_ptr<word::Window> window_;
  int32_t kind_ = kDocumentNotSpecified;
  bool closed_ = false;
};

class Window {
 public:
  Window(std::weak_ptr<word::Document> document, std::shared_ptr<word::Selection> selection);

  // Raise host::kObjectGone once the document is closed.
  std::shared_ptr<word::Selection> Selection() const;
  std::shared_ptr<word::Document> Document() const;

 private:
  std::weak_ptr<word::Document> document_;
  std::shared_ptr<word::Selection> selection_;
};

// The open documents in the order they were opened.
class Documents : public std::enable_shared_from_this<Documents> {
 public:
  Documents(std::shared_ptr<HostState> host,
            std::shared_ptr<commandbars::CommandBars> command_bars);

  int32_t Count() const;
  // Raises host::kNoSuchMember when `index` is not from 1 to Count().
  std::shared_ptr<Document> Item(int32_t index) const;
  // Opens a new document holding `text` (a paragraph mark is added when it does not end with
  // one), every character in `language`, with the selection at its start; it becomes active.
  std::shared_ptr<Document> Add(const std::u16string& text, int32_t language);
  // The active document, or nullptr when none is open.
  std::shared_ptr<Document> Active() const;

 private:
  friend class Document;

  std::shared_ptr<HostState> host_;
  std::shared_ptr<commandbars::CommandBars> command_bars_;
  std::vector<std::shared_ptr<Document>> documents_;
  std::weak_ptr<Document> active_;
  int32_t opened_ = 0;
};

}  // namespace platform::word

#endif  // ZZ_PLATFORM_WORD_DOCUMENT_H_
