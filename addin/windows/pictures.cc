// The windows' pictures.
#include "addin/windows/pictures.h"

#include "addin/windows/pixel_canvas.h"

namespace addin {
namespace {

using platform::Text;
using platform::forms::StdPicture;

// Both built from the header's direction colours, so the lines and the direction words match the
// colours the tests check against.
constexpr Argb kGreen = opaque(kGreenLine);
constexpr Argb kFuchsia = opaque(kFuchsiaLine);
constexpr Argb kDarkGrey = opaque(0x333333);
constexpr Argb kArrowBlue = opaque(0x1F4E8C);
constexpr Argb kWhite = opaque(0xFFFFFF);
constexpr Argb kInfoBlue = opaque(0x2A62C9);

// The colour is the canvas background, so nothing is drawn: the result is a one-pixel-high bar of
// that colour.
StdPicture line(Text key, int32_t width, Argb colour) {
  return PixelCanvas(width, 1, colour).picture(std::move(key));
}

// The words of a direction, centred on a clear 121×15 picture in the direction's colour.
StdPicture direction(Text key, std::u16string_view words, Argb colour) {
  PixelCanvas canvas(121, 15);
  // Centred by truncating division: "EUSKARA > GAZTELANIA" is 20 letters, 20×6−1 = 119 wide, so x
  // = (121−119)/2 = 1. Row 4 centres the 7-row glyphs, since (15−7)/2 = 4.
  canvas.write((canvas.width() - PixelCanvas::text_width(words)) / 2, 4, words, colour);
  return canvas.picture(std::move(key));
}

// A small square icon: the upper half green, the lower fuchsia, a white "T" on both.
StdPicture square_icon(Text key, int32_t width, int32_t height, int32_t scale) {
  PixelCanvas canvas(width, height, kGreen);
  // The lower part starts at height/2 and covers the rest, so on an odd height it gets the extra
  // row: at 15 it fills rows 7 to 14.
  canvas.fill(0, height / 2, width, height - height / 2, kFuchsia);
  const int32_t letter_width = PixelCanvas::text_width(u"T", scale);
  // For the 32×32 icon at scale 3 the "T" is 6×3−3 = 15 wide and 21 high, so it starts at
  // ((32−15)/2, (32−21)/2) = (8, 5).
  canvas.write((width - letter_width) / 2, (height - 7 * scale) / 2, u"T", kWhite, scale);
  return canvas.picture(std::move(key));
}

// A blue disc with a white "i".
StdPicture information(Text key) {
  PixelCanvas canvas(15, 15);
  for (int32_t y = 0; y < 15; ++y) {
    for (int32_t x = 0; x < 15; ++x) {
      // Doubled offsets from pixel 7 keep the test in whole numbers. A radius of 15 doubled units
      // is 7.5 pixels: (0, 7) gives 196 ≤ 225 and is inked, while the corner (0, 0) gives 392 and
      // stays clear.
      const int32_t dx = 2 * x - 14, dy = 2 * y - 14;
      if (dx * dx + dy * dy <= 15 * 15) canvas.put(x, y, kInfoBlue);
    }
  }
  // The dot of the "i" takes rows 3–4 and the stem rows 6–11, both in columns 7–8, leaving row 5
  // as the gap.
  canvas.fill(7, 3, 2, 2, kWhite);
  canvas.fill(7, 6, 2, 6, kWhite);
  return canvas.picture(std::move(key));
}

}  // namespace

// The order of the returned pairs is the image list's order, and the tests index it by position.
// Each key is given twice, once as the list key and once as the picture's own name.
std::vector<std::pair<Text, StdPicture>> dictionary_pictures() {
  std::vector<std::pair<Text, StdPicture>> pictures;
  const auto add = [&](Text key, StdPicture picture) {
    pictures.emplace_back(std::move(key), std::move(picture));
  };
  add(u"marraberdea1", line(u"marraberdea1", 451, kGreen));
  add(u"marraberdea2", line(u"marraberdea2", 461, kGreen));
  add(u"marrafucsia1", line(u"marrafucsia1", 451, kFuchsia));
  add(u"marrafucsia2", line(u"marrafucsia2", 461, kFuchsia));
  add(u"euskaragaztelania", direction(u"euskaragaztelania", u"EUSKARA > GAZTELANIA", kGreen));
  add(u"gaztelaniaeuskara", direction(u"gaztelaniaeuskara", u"GAZTELANIA > EUSKARA", kFuchsia));
  add(u"vascocastellano", direction(u"vascocastellano", u"VASCO > CASTELLANO", kGreen));
  add(u"castellanovasco", direction(u"castellanovasco", u"CASTELLANO > VASCO", kFuchsia));
  add(u"ikonotxikia", square_icon(u"ikonotxikia", 16, 15, 1));
  add(u"informazioa", information(u"informazioa"));
  return pictures;
}

// Arrows: a word arrow is one triangle, a sentence arrow two, pointing left or right.
StdPicture previous_sentence_arrow() {
  PixelCanvas canvas(29, 29);
  // The two triangles overlap by one column (13–14), so the double arrow has no gap between its
  // heads.
  canvas.fill_triangle(2, 14, 14, 4, 14, 24, kArrowBlue);
  canvas.fill_triangle(13, 14, 25, 4, 25, 24, kArrowBlue);
  return canvas.picture(u"aurrekoesaldia");
}

StdPicture previous_word_arrow() {
  PixelCanvas canvas(20, 29);
  canvas.fill_triangle(4, 14, 15, 5, 15, 23, kArrowBlue);
  return canvas.picture(u"aurrekohitza");
}

StdPicture next_word_arrow() {
  PixelCanvas canvas(20, 29);
  // The mirror of previous_word_arrow: each x becomes 19 − x on the 20-pixel width.
  canvas.fill_triangle(15, 14, 4, 5, 4, 23, kArrowBlue);
  return canvas.picture(u"hurrengohitza");
}

StdPicture next_sentence_arrow() {
  PixelCanvas canvas(29, 29);
  // The mirror of previous_sentence_arrow: each x becomes 28 − x on the 29-pixel width.
  canvas.fill_triangle(26, 14, 14, 4, 14, 24, kArrowBlue);
  canvas.fill_triangle(15, 14, 3, 4, 3, 24, kArrowBlue);
  return canvas.picture(u"hurrengoesaldia");
}

StdPicture logo_picture() {
  PixelCanvas canvas(131, 23);
  canvas.write(2, 4, u"TROBISK", kDarkGrey, 2);
  // "ZA/NO" after it, at the foot of the big letters; each small letter takes 6 pixels.
  const int32_t x = 2 + PixelCanvas::text_width(u"TROBISK", 2) + 8;
  canvas.write(x, 11, u"ZA", kGreen);
  canvas.write(x + 12, 11, u"/", kDarkGrey);
  canvas.write(x + 18, 11, u"NO", kFuchsia);
  return canvas.picture(u"trobisk");
}

// The same design as "ikonotxikia", drawn at scale 3 on a 32×32 canvas.
StdPicture window_icon() { return square_icon(u"ikonoa", 32, 32, 3); }

}  // namespace addin
