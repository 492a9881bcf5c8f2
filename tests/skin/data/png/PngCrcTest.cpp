#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skin/data/PngCrc.h"

namespace skin::test {

namespace {

TEST(PngCrc, KnownValuesAndChaining) {
  const std::string check = "123456789";
  EXPECT_EQ(UpdateCrc(0, check.data(), check.size()), 0xCBF43926u);
  EXPECT_EQ(UpdateCrc(0, "IEND", 4), 0xAE426082u);  // the CRC of every empty IEND chunk
  EXPECT_EQ(UpdateCrc(0x12345678, "", 0), 0x12345678u);
  EXPECT_EQ(UpdateCrc(0x12345678, nullptr, 0), 0x12345678u) << "an empty chunk's buffer may be null";
  // Any split of a buffer chains to the CRC of the whole.
  std::vector<std::uint8_t> data(1000);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = std::uint8_t(i * 131 + 7);
  const std::uint32_t whole = UpdateCrc(0, data.data(), data.size());
  for (const std::size_t split : {1u, 7u, 8u, 9u, 500u, 999u})
    EXPECT_EQ(UpdateCrc(UpdateCrc(0, data.data(), split), data.data() + split, data.size() - split), whole) << split;
  // A byte-wise reference of the same polynomial.
  std::uint32_t c = 0xFFFFFFFF;
  for (std::uint8_t b : data) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  EXPECT_EQ(whole, ~c);
}

}  // namespace

}  // namespace skin::test
