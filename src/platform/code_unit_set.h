// A small set of UTF-16 code units below 64 (separators and line ends), asked about every
// character of long texts: one byte a code unit, so that a test is one load and a comparison,
// without the shifts of a bit mask (several instructions each on a 32-bit processor for 64 bits).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace platform {

class CodeUnitSet {
 public:
  constexpr CodeUnitSet(std::initializer_list<char16_t> units) {
    for (const char16_t unit : units) {
      if (unit < 64) members_[unit] = 1;
    }
  }

  // Without a branch on the code: digits and blanks sort below 64 too, and a branch that guessed
  // wrong on them would stall the loads of texts scattered through a model.
  constexpr bool contains(char16_t unit) const {
    return (members_[unit & 63u] & static_cast<std::uint8_t>(unit < 64)) != 0;
  }

 private:
  std::array<std::uint8_t, 64> members_{};
};

}  // namespace platform
