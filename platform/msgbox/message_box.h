// Message boxes. Every box of the add-in and the host is shown through show_message_box, which
// hands it to the current sink: the headless front end prints it (the default), tests record
// it, a real display shows it as a dialog. A box is modal: show_message_box returns when the
// sink has shown it, and the only button the system uses is OK. The current sink is one for
// the whole process: this is the shared library zz_msgbox, which the host and the add-ins all
// link.
#ifndef ZZ_PLATFORM_MESSAGE_BOX_H_
#define ZZ_PLATFORM_MESSAGE_BOX_H_

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/export/library_export.h"
#include "platform/text/text.h"

namespace platform {

// The buttons of a box, with the platform's values.
enum class MessageBoxButtons : int32_t { kOkOnly = 0 };

// The icon of a box, with the platform's values.
enum class MessageBoxIcon : int32_t {
  kNone = 0,
  kCritical = 16,
  kQuestion = 32,
  kExclamation = 48,
  kInformation = 64,
};

struct MessageBox {
  Text text;
  Text caption;
  MessageBoxButtons buttons = MessageBoxButtons::kOkOnly;
  MessageBoxIcon icon = MessageBoxIcon::kNone;

  bool operator==(const MessageBox&) const = default;
};

// Where boxes go.
class MessageBoxSink {
 public:
  virtual ~MessageBoxSink() = default;
  // Shows `box` and returns when the user has closed it.
  virtual void show(const MessageBox& box) = 0;
};

// Shows `box` through the current sink.
ZZ_EXPORT void show_message_box(const MessageBox& box);

// Makes `sink` the current sink, or the printing sink on standard output when `sink` is null,
// and returns the sink that was current. Requires `sink` to outlive its time as current sink.
ZZ_EXPORT MessageBoxSink* set_message_box_sink(MessageBoxSink* sink);

// Prints each box to a stream, its caption, icon and buttons on one line and its text after it,
// each line break of the text (CR, LF or CR LF) printed as LF:
//   [Trobisk] (exclamation) <OK>
//   Ez dago Trobisk ZA/NO Hiztegia kargatua!
class ZZ_EXPORT PrintingMessageBoxSink : public MessageBoxSink {
 public:
  explicit PrintingMessageBoxSink(std::FILE* stream) : stream_(stream) {}
  void show(const MessageBox& box) override;

 private:
  std::FILE* stream_;
};

// Keeps every box shown while it is current; installed by its constructor, and the previous
// sink restored by its destructor.
class RecordedMessageBoxes : public MessageBoxSink {
 public:
  RecordedMessageBoxes() : previous_(set_message_box_sink(this)) {}
  ~RecordedMessageBoxes() override { set_message_box_sink(previous_); }
  RecordedMessageBoxes(const RecordedMessageBoxes&) = delete;
  RecordedMessageBoxes& operator=(const RecordedMessageBoxes&) = delete;

  void show(const MessageBox& box) override { boxes_.push_back(box); }
  const std::vector<MessageBox>& boxes() const { return boxes_; }
  void clear() { boxes_.clear(); }

 private:
  MessageBoxSink* previous_;
  std::vector<MessageBox> boxes_;
};

}  // namespace platform

#endif  // ZZ_PLATFORM_MESSAGE_BOX_H_
