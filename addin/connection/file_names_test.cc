// Tests of joining a folder and a file name.
#include "addin/connection/file_names.h"

#include <gtest/gtest.h>

namespace addin {
namespace {

TEST(FileNames, AddsOneBackSlashAtMost) {
  struct Case {
    platform::Text folder, with_back_slash;
  } cases[] = {{u"C:\\Trobisk", u"C:\\Trobisk\\"},
               {u"C:\\", u"C:\\"},
               {u"", u"\\"},
               {u"/opt/trobisk", u"/opt/trobisk\\"}};
  for (const Case& c : cases) {
    EXPECT_EQ(AddBackSlash(c.folder), c.with_back_slash);
    EXPECT_EQ(MakeFileSpec(c.folder, u"TrbZUZU0601.dot"), c.with_back_slash + u"TrbZUZU0601.dot");
  }
}

}  // namespace
}  // namespace addin
