// The byte orders of the fixed-width destinations of compacted blocks, in one table.
#include "lemmatizer_library/reader/network_format.h"

namespace network_format {

const std::array<int, 4>& fixed_destination_shifts(std::uint32_t offset, int width) {
  // Only the first `width` entries of a table are read; the unused ones are 0.
  static constexpr std::array<int, 4> kWidth1 = {0};
  static constexpr std::array<int, 4> kWidth2Odd = {8, 0}, kWidth2Even = {0, 8};
  static constexpr std::array<int, 4> kWidth3Odd = {16, 0, 8}, kWidth3Even = {8, 16, 0};
  static constexpr std::array<int, 4> kWidth4Odd = {24, 8, 16, 0};
  static constexpr std::array<int, 4> kWidth4TwoModFour = {16, 24, 0, 8};
  static constexpr std::array<int, 4> kWidth4ZeroModFour = {0, 8, 16, 24};
  // Widths 2 and 3 depend only on the offset's parity; width 4 also tells 2 from 0 modulo 4.
  const bool odd = offset % 2 == 1;
  switch (width) {
    case 1:
      return kWidth1;
    case 2:
      return odd ? kWidth2Odd : kWidth2Even;
    case 3:
      return odd ? kWidth3Odd : kWidth3Even;
    default:
      // Example: "11 22 33 44" at offset 6 uses {16, 24, 0, 8} and reads 0x22114433.
      return odd ? kWidth4Odd : offset % 4 == 2 ? kWidth4TwoModFour : kWidth4ZeroModFour;
  }
}

std::uint32_t read_fixed_destination(const std::uint8_t* field, std::uint32_t offset, int width) {
  const std::array<int, 4>& shifts = fixed_destination_shifts(offset, width);
  std::uint32_t value = 0;
  // Each byte is shifted to its own position and OR-ed in: "11 22" at an odd offset gives 0x1100 |
  // 0x22 = 0x1122.
  for (int i = 0; i < width; ++i) value |= std::uint32_t{field[i]} << shifts[i];
  return value;
}

void write_fixed_destination(std::uint8_t* field, std::uint32_t offset, int width,
                             std::uint32_t value) {
  const std::array<int, 4>& shifts = fixed_destination_shifts(offset, width);
  // The same table as the read is used, so reading back at the same offset and width returns
  // `value`.
  for (int i = 0; i < width; ++i) field[i] = static_cast<std::uint8_t>(value >> shifts[i]);
}

}  // namespace network_format
