// The pixel canvas and its 5×7 font.
#include "addin/windows/pixel_canvas.h"

#include <algorithm>

namespace addin {
namespace {

// Both sizes also set the letter advance, kGlyphWidth + 1 times the scale, which write and
// text_width must agree on.
constexpr int32_t kGlyphWidth = 5;
constexpr int32_t kGlyphHeight = 7;

// Seven rows of five columns each, "#" a pixel drawn.
struct Glyph {
  char16_t letter;
  // write reads kGlyphWidth characters from each row, so every row string needs at least that
  // many.
  const char* rows[kGlyphHeight];
};

// glyph_of searches this table in order, so only the first entry for a letter is ever used.
// Lower-case letters are absent and come out as boxes.
constexpr Glyph kGlyphs[] = {
    {u'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {u'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {u'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {u'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {u'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {u'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {u'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {u'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {u'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {u'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {u'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {u'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {u'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {u'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {u'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {u'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {u'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {u'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {u'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {u'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {u'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {u'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {u'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {u'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {u'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {u'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {u' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {u'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {u'>', {"..#..", "...#.", "#####", "#####", "#####", "...#.", "..#.."}},
};

// Returned for any character that has no entry. Its letter field is never compared.
constexpr Glyph kBox = {u'?', {"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#####"}};

const Glyph& glyph_of(char16_t letter) {
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.letter == letter) return glyph;
  }
  return kBox;
}

}  // namespace

PixelCanvas::PixelCanvas(int32_t width, int32_t height, Argb background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

void PixelCanvas::put(int32_t x, int32_t y, Argb colour) {
  // Every drawing call ends here, so this one bounds check is what clips rectangles, triangles and
  // text to the canvas.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

void PixelCanvas::fill(int32_t x, int32_t y, int32_t w, int32_t h, Argb colour) {
  // The loop bounds are clamped to the canvas, so a large rectangle only costs its visible part. A
  // zero or negative w or h draws nothing.
  for (int32_t row = std::max(y, 0); row < std::min(y + h, height_); ++row) {
    for (int32_t column = std::max(x, 0); column < std::min(x + w, width_); ++column) {
      put(column, row, colour);
    }
  }
}

void PixelCanvas::fill_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2,
                                int32_t y2, Argb colour) {
  // A pixel is inside when its centre is on the inner side of all three edges (or on one).
  const auto edge = [](int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py) {
    // Twice the signed area of (a, b, p): its sign says which side of the edge a→b the point p
    // lies on. int64_t keeps the products of doubled coordinates from overflowing.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  // Only the bounding box, clipped to the canvas, is scanned. A triangle wholly off the canvas
  // leaves left > right or top > bottom, and then no pixel is tested.
  const int32_t left = std::max(std::min({x0, x1, x2}), 0);
  const int32_t right = std::min(std::max({x0, x1, x2}), width_ - 1);
  const int32_t top = std::max(std::min({y0, y1, y2}), 0);
  const int32_t bottom = std::min(std::max({y0, y1, y2}), height_ - 1);
  // Centres at (2x+1)/2: doubled coordinates keep the arithmetic whole.
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      const int64_t px = 2 * x + 1, py = 2 * y + 1;
      const int64_t a = edge(2 * x0, 2 * y0, 2 * x1, 2 * y1, px, py);
      const int64_t b = edge(2 * x1, 2 * y1, 2 * x2, 2 * y2, px, py);
      const int64_t c = edge(2 * x2, 2 * y2, 2 * x0, 2 * y0, px, py);
      // Accepting all-non-negative or all-non-positive makes the fill work for either winding of
      // the corners. A zero means the centre lies on an edge, and such pixels are inked.
      if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) put(x, y, colour);
    }
  }
}

void PixelCanvas::write(int32_t x, int32_t y, std::u16string_view text, Argb colour,
                        int32_t scale) {
  // Each UTF-16 unit is drawn on its own, so a character outside the basic plane becomes two
  // boxes.
  for (char16_t letter : text) {
    const Glyph& glyph = glyph_of(letter);
    for (int32_t row = 0; row < kGlyphHeight; ++row) {
      for (int32_t column = 0; column < kGlyphWidth; ++column) {
        if (glyph.rows[row][column] == '#') {
          // Each font pixel becomes a scale × scale block through fill, which also clips it.
          fill(x + column * scale, y + row * scale, scale, scale, colour);
        }
      }
    }
    x += (kGlyphWidth + 1) * scale;
  }
}

int32_t PixelCanvas::text_width(std::u16string_view text, int32_t scale) {
  // The last letter has no gap after it: "TROBISK" at scale 2 is 7 × 12 − 2 = 82. Empty text is 0
  // rather than −scale.
  if (text.empty()) return 0;
  return static_cast<int32_t>(text.size()) * (kGlyphWidth + 1) * scale - scale;
}

platform::forms::StdPicture PixelCanvas::picture(platform::Text name) const {
  // This only reads the canvas, so picture can be called again after more drawing.
  return platform::forms::StdPicture::make(std::move(name), width_, height_, pixels_);
}

}  // namespace addin
