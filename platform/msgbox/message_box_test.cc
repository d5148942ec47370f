// Tests of the message-box service: recording, restoring the sink, printing.
#include "platform/msgbox/message_box.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace platform {
namespace {

const MessageBox kNotLoaded{u"Ez dago Trobisk ZA/NO Hiztegia kargatua!", u"Trobisk",
                            MessageBoxButtons::kOkOnly, MessageBoxIcon::kExclamation};

TEST(MessageBoxes, RecordedInOrderAndPreviousSinkRestored) {
  RecordedMessageBoxes outer;
  {
    RecordedMessageBoxes inner;
    show_message_box(kNotLoaded);
    show_message_box({u"b", u"c"});
    ASSERT_EQ(inner.boxes().size(), 2u);
    EXPECT_EQ(inner.boxes()[0], kNotLoaded);
    EXPECT_EQ(inner.boxes()[1].icon, MessageBoxIcon::kNone);
  }
  show_message_box({u"after", u"c"});
  ASSERT_EQ(outer.boxes().size(), 1u);
  EXPECT_EQ(outer.boxes()[0].text, u"after");
}

TEST(MessageBoxes, PrintedWithCaptionIconAndText) {
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  PrintingMessageBoxSink printer(stream);
  MessageBoxSink* previous = set_message_box_sink(&printer);
  show_message_box(kNotLoaded);
  show_message_box({u"Ñandú\nbi\r\rhiru\r\nlau", u"Trobisk ZA/NO Hiztegia"});
  set_message_box_sink(previous);

  std::rewind(stream);
  char buffer[256] = {};
  size_t size = std::fread(buffer, 1, sizeof buffer - 1, stream);
  std::fclose(stream);
  EXPECT_EQ(std::string(buffer, size),
            "[Trobisk] (exclamation) <OK>\nEz dago Trobisk ZA/NO Hiztegia kargatua!\n"
            "[Trobisk ZA/NO Hiztegia] <OK>\n\xC3\x91" "and\xC3\xBA\nbi\n\nhiru\nlau\n");
}

}  // namespace
}  // namespace platform
