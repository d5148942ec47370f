// A small canvas of pixels on which the windows' pictures are drawn: filled rectangles and
// triangles, and text in a 5×7 capital-letter font, then turned into a picture.
#ifndef ZZ_ADDIN_WINDOWS_PIXEL_CANVAS_H_
#define ZZ_ADDIN_WINDOWS_PIXEL_CANVAS_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/forms/picture.h"
#include "platform/text/text.h"

namespace addin {

// A pixel colour 0xAARRGGBB; kClear is transparent.
using Argb = uint32_t;
inline constexpr Argb kClear = 0x00000000;

// Returns the opaque colour of the web colour #RRGGBB.
constexpr Argb opaque(uint32_t rgb) { return 0xFF000000u | rgb; }

class PixelCanvas {
 public:
  // A canvas of `width` × `height` pixels, each `background`.
  PixelCanvas(int32_t width, int32_t height, Argb background = kClear);

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  // Returns the pixel at (x, y); requires it to be on the canvas.
  Argb at(int32_t x, int32_t y) const { return pixels_[y * width_ + x]; }

  // Colours the pixel at (x, y); a pixel off the canvas is left alone.
  void put(int32_t x, int32_t y, Argb colour);
  // Fills the rectangle of `w` × `h` pixels at (x, y), clipped to the canvas.
  void fill(int32_t x, int32_t y, int32_t w, int32_t h, Argb colour);
  // Fills the triangle whose corners are the three points, clipped to the canvas.
  void fill_triangle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     Argb colour);
  // Writes `text` with its top left at (x, y), each font pixel `scale` × `scale` pixels, one
  // font column of space between letters. The capital letters A to Z, the space, "/" and ">"
  // (an arrow) have glyphs; any other character is drawn as a box.
  void write(int32_t x, int32_t y, std::u16string_view text, Argb colour, int32_t scale = 1);

  // Returns the width in pixels that write() takes for `text` at `scale`.
  static int32_t text_width(std::u16string_view text, int32_t scale = 1);

  // Returns the canvas as a picture named `name`.
  platform::forms::StdPicture picture(platform::Text name) const;

 private:
  int32_t width_;
  int32_t height_;
  std::vector<Argb> pixels_;
};

}  // namespace addin

#endif  // ZZ_ADDIN_WINDOWS_PIXEL_CANVAS_H_
