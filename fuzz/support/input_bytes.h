// Reading a fuzz input from its front: fixed-width numbers, then pieces cut at a separator or
// by a length, then the rest. Reads past the end give 0 and empty pieces.
#ifndef ZZ_FUZZ_SUPPORT_INPUT_BYTES_H_
#define ZZ_FUZZ_SUPPORT_INPUT_BYTES_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzzing {

class InputBytes {
 public:
  InputBytes(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next byte, or 0.
  std::uint8_t byte() {
    if (rest_.empty()) return 0;
    const auto value = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return value;
  }

  // The next two bytes, little-endian.
  std::uint16_t int16() {
    const std::uint16_t low = byte();
    return static_cast<std::uint16_t>(low | byte() << 8);
  }

  // The next `length` bytes, or as many as are left.
  std::string_view piece(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  // The bytes up to the next `separator` (or the end), which is dropped.
  std::string_view piece_until(char separator) {
    const std::size_t at = rest_.find(separator);
    const std::string_view taken = rest_.substr(0, at);
    rest_.remove_prefix(at == std::string_view::npos ? rest_.size() : at + 1);
    return taken;
  }

  // The bytes that are left.
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

}  // namespace fuzzing

#endif  // ZZ_FUZZ_SUPPORT_INPUT_BYTES_H_
