// Tests of the message-box service: recording, restoring the sink, printing, and one sink for
// the program and a module it loads at run time.
#include "platform/msgbox/message_box.h"

#include <dlfcn.h>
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
            "[Trobisk ZA/NO Hiztegia] <OK>\n\xC3\x91"
            "and\xC3\xBA\nbi\n\nhiru\nlau\n");
}

TEST(MessageBoxes, BoxOfAModuleLoadedAtRunTimeReachesTheSinkSetHere) {
  // The host loads the add-in so; a static copy of the sink in each would print the box.
  void* module = dlopen(ZZ_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  auto* show_box = reinterpret_cast<void (*)()>(dlsym(module, "zz_module_show_box"));
  ASSERT_NE(show_box, nullptr);
  RecordedMessageBoxes boxes;
  show_box();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"from the module");
}

}  // namespace
}  // namespace platform
