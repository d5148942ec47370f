// The web window's pictures.
#include "addin/windows/web_pictures.h"

#include <cmath>
#include <numbers>
#include <string>

#include "addin/windows/pictures.h"
#include "addin/windows/pixel_canvas.h"

namespace addin {
namespace {

using platform::Text;
using platform::forms::StdPicture;

constexpr int32_t kToolbarSize = 24;
constexpr int32_t kAnimationWidth = 40;
constexpr int32_t kAnimationHeight = 39;
constexpr int32_t kRingDots = 18;

constexpr Argb kGreen = opaque(kGreenLine);
constexpr Argb kFuchsia = opaque(kFuchsiaLine);
constexpr Argb kBlue = opaque(0x1F4E8C);
constexpr Argb kLightBlue = opaque(0x9CC3E6);
constexpr Argb kRed = opaque(0xC62828);
constexpr Argb kBrown = opaque(0x8D5A2B);
constexpr Argb kGrey = opaque(0x7F7F7F);
constexpr Argb kLightGrey = opaque(0xD0D0D0);
constexpr Argb kWhite = opaque(0xFFFFFF);

// Fills the disc of radius `r` centred on (cx, cy), in half pixels so that even sizes centre.
void disc(PixelCanvas& canvas, double cx, double cy, double r, Argb colour) {
  for (int32_t y = 0; y < canvas.height(); ++y) {
    for (int32_t x = 0; x < canvas.width(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= r * r) canvas.put(x, y, colour);
    }
  }
}

// An arrow pointing left (`left`) or right: a head and a shaft.
StdPicture arrow(Text key, bool left) {
  PixelCanvas canvas(kToolbarSize, kToolbarSize);
  if (left) {
    canvas.fill_triangle(2, 12, 12, 3, 12, 21, kGreen);
    canvas.fill(12, 9, 10, 7, kGreen);
  } else {
    canvas.fill_triangle(21, 12, 11, 3, 11, 21, kGreen);
    canvas.fill(2, 9, 10, 7, kGreen);
  }
  return canvas.picture(std::move(key));
}

StdPicture house(Text key) {
  PixelCanvas canvas(kToolbarSize, kToolbarSize);
  canvas.fill_triangle(1, 11, 12, 1, 22, 11, kRed);
  canvas.fill(4, 11, 16, 11, kLightGrey);
  canvas.fill(10, 15, 5, 7, kBrown);
  return canvas.picture(std::move(key));
}

// An open book: a green left page, a fuchsia right page, lines of text on both.
StdPicture book(Text key) {
  PixelCanvas canvas(kToolbarSize, kToolbarSize);
  canvas.fill(1, 4, 11, 16, kGreen);
  canvas.fill(12, 4, 11, 16, kFuchsia);
  for (int32_t y = 7; y < 18; y += 3) {
    canvas.fill(3, y, 7, 1, kWhite);
    canvas.fill(14, y, 7, 1, kWhite);
  }
  return canvas.picture(std::move(key));
}

// A red disc with a white bar across it.
StdPicture stop_sign(Text key) {
  PixelCanvas canvas(kToolbarSize, kToolbarSize);
  disc(canvas, 12, 12, 11, kRed);
  canvas.fill(5, 10, 14, 4, kWhite);
  return canvas.picture(std::move(key));
}

// A ring open at its top right, with an arrow head at the opening.
StdPicture reload(Text key) {
  PixelCanvas canvas(kToolbarSize, kToolbarSize);
  disc(canvas, 12, 12, 10, kBlue);
  disc(canvas, 12, 12, 6, kClear);
  canvas.fill(13, 0, 11, 11, kClear);
  canvas.fill_triangle(12, 0, 12, 11, 20, 5, kBlue);
  return canvas.picture(std::move(key));
}

// A diskette: a blue body, a white label, a grey shutter.
StdPicture diskette(Text key) {
  PixelCanvas canvas(kToolbarSize, kToolbarSize);
  canvas.fill(2, 2, 20, 20, kBlue);
  canvas.fill(5, 2, 14, 8, kWhite);
  canvas.fill(7, 14, 10, 8, kLightGrey);
  canvas.fill(13, 15, 2, 5, kBlue);
  return canvas.picture(std::move(key));
}

// A printer: a sheet above a grey body, a sheet coming out below.
StdPicture printer(Text key) {
  PixelCanvas canvas(kToolbarSize, kToolbarSize);
  canvas.fill(6, 1, 12, 8, kWhite);
  canvas.fill(1, 8, 22, 10, kGrey);
  canvas.fill(18, 10, 2, 2, kGreen);
  canvas.fill(6, 15, 12, 8, kWhite);
  canvas.fill(8, 18, 8, 1, kGrey);
  return canvas.picture(std::move(key));
}

// The picture in grey, lighter than its colours, as a disabled button shows it.
StdPicture greyed(const StdPicture& picture) {
  std::vector<uint32_t> pixels = picture.pixels();
  for (uint32_t& pixel : pixels) {
    if ((pixel >> 24) == 0) continue;
    const uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    const uint32_t grey = 128 + (r * 299 + g * 587 + b * 114) / 1000 / 2;
    pixel = (pixel & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
  }
  return StdPicture::make(picture.name() + u"_itzalia", picture.width(), picture.height(),
                          std::move(pixels));
}

// The animation's picture that lights dot `lit` (0 to 17) of the ring, or none when -1.
StdPicture ring(Text key, int32_t lit) {
  PixelCanvas canvas(kAnimationWidth, kAnimationHeight);
  const double cx = kAnimationWidth / 2.0, cy = kAnimationHeight / 2.0;
  // The globe: a light blue disc with a green land and a blue equator.
  disc(canvas, cx, cy, 11, kLightBlue);
  canvas.fill(12, 13, 8, 6, kGreen);
  canvas.fill(22, 20, 6, 5, kGreen);
  canvas.fill(9, 19, 22, 1, kBlue);
  for (int32_t dot = 0; dot < kRingDots; ++dot) {
    // Dot 0 at the top, the others clockwise.
    const double angle = 2 * std::numbers::pi * dot / kRingDots;
    const double x = cx + 16 * std::sin(angle), y = cy - 16 * std::cos(angle);
    disc(canvas, x, y, dot == lit ? 2.5 : 1.5, dot == lit ? kFuchsia : kGrey);
  }
  return canvas.picture(std::move(key));
}

}  // namespace

std::vector<std::pair<Text, StdPicture>> toolbar_pictures() {
  std::vector<std::pair<Text, StdPicture>> pictures;
  const auto add = [&](Text key, StdPicture (*draw)(Text)) {
    pictures.emplace_back(key, draw(key));
  };
  pictures.emplace_back(u"atzera", arrow(u"atzera", true));
  pictures.emplace_back(u"aurrera", arrow(u"aurrera", false));
  add(u"etxera", house);
  add(u"hiztegia", book);
  add(u"gelditu", stop_sign);
  add(u"freskatu", reload);
  add(u"gorde", diskette);
  add(u"inprimatu", printer);
  return pictures;
}

std::vector<std::pair<Text, StdPicture>> disabled_toolbar_pictures() {
  std::vector<std::pair<Text, StdPicture>> pictures;
  for (const auto& [key, picture] : toolbar_pictures()) pictures.emplace_back(key, greyed(picture));
  return pictures;
}

std::vector<std::pair<Text, StdPicture>> animation_pictures() {
  std::vector<std::pair<Text, StdPicture>> pictures;
  for (int32_t n = 1; n <= kRingDots + 1; ++n) {
    const std::string digits = std::to_string(n);
    const Text key = u"nabigatzen" + Text(digits.begin(), digits.end());
    pictures.emplace_back(key, ring(key, n <= kRingDots ? n - 1 : -1));
  }
  return pictures;
}

}  // namespace addin
