// Tests of the drawn pictures: the image list's keys, sizes and line colours, and the letters
// of the direction pictures.
#include "addin/windows/pictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "addin/windows/pixel_canvas.h"

namespace addin {
namespace {

TEST(PicturesTest, TheImageListHoldsTenPicturesOfTheirSizesByKey) {
  const struct {
    const char16_t* key;
    int32_t width;
    int32_t height;
  } expected[] = {
      {u"marraberdea1", 451, 1},       {u"marraberdea2", 461, 1},
      {u"marrafucsia1", 451, 1},       {u"marrafucsia2", 461, 1},
      {u"euskaragaztelania", 121, 15}, {u"gaztelaniaeuskara", 121, 15},
      {u"vascocastellano", 121, 15},   {u"castellanovasco", 121, 15},
      {u"ikonotxikia", 16, 15},        {u"informazioa", 15, 15},
  };
  const auto pictures = dictionary_pictures();
  ASSERT_EQ(pictures.size(), std::size(expected));
  std::set<int32_t> handles;
  for (size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pictures[i].first, expected[i].key);
    EXPECT_EQ(pictures[i].second.width(), expected[i].width);
    EXPECT_EQ(pictures[i].second.height(), expected[i].height);
    handles.insert(pictures[i].second.Handle());
  }
  EXPECT_EQ(handles.size(), pictures.size());
  // The lines are whole lines of their colour.
  for (size_t i = 0; i < 4; ++i) {
    const uint32_t colour = opaque(i < 2 ? kGreenLine : kFuchsiaLine);
    for (uint32_t pixel : pictures[i].second.pixels()) ASSERT_EQ(pixel, colour);
  }
}

TEST(PicturesTest, DirectionPicturesWriteTheirWordsInTheDirectionsColour) {
  const auto pictures = dictionary_pictures();
  for (size_t i = 4; i < 8; ++i) {
    const auto& picture = pictures[i].second;
    const uint32_t colour = opaque(i % 2 == 0 ? kGreenLine : kFuchsiaLine);
    size_t inked = 0;
    for (uint32_t pixel : picture.pixels()) {
      ASSERT_TRUE(pixel == kClear || pixel == colour);
      inked += pixel == colour;
    }
    EXPECT_GT(inked, 100u) << platform::to_utf8(pictures[i].first);
  }
  // Different words, different pixels.
  EXPECT_NE(pictures[4].second.pixels(), pictures[6].second.pixels());
}

TEST(PixelCanvasTest, WritesGlyphsAndClipsAtTheEdges) {
  PixelCanvas canvas(8, 8);
  canvas.write(0, 0, u"T", 1);
  EXPECT_EQ(canvas.at(0, 0), 1u);  // the bar of the T
  EXPECT_EQ(canvas.at(4, 0), 1u);
  EXPECT_EQ(canvas.at(2, 6), 1u);  // its stem
  EXPECT_EQ(canvas.at(0, 6), kClear);
  EXPECT_EQ(PixelCanvas::text_width(u"TROBISK", 2), 82);
  // Drawing past the canvas changes nothing outside it.
  canvas.write(6, 5, u"WW", 2, 3);
  canvas.fill_triangle(-20, -20, 40, 3, 3, 40, 3);
  EXPECT_EQ(canvas.picture(u"x").pixels().size(), 64u);
}

}  // namespace
}  // namespace addin
