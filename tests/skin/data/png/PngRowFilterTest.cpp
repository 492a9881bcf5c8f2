#include <vector>

#include <gtest/gtest.h>

#include "skin/data/PngRowFilter.h"
#include "tests/skin/data/png/PngTestEncoder.h"

namespace skin::test {

namespace {

TEST(PngRowFilter, PaethPredictorPrefersAThenB) {
  struct Case {
    int A, B, C, Result;
  };
  // The last two are ties: B over C, and A over C.
  const Case cases[] = {{10, 10, 10, 10}, {0, 0, 255, 0},     {10, 20, 15, 15}, {30, 10, 20, 20}, {100, 50, 60, 100},
                        {5, 200, 180, 5}, {255, 255, 0, 255}, {3, 1, 2, 2},     {10, 40, 20, 40}, {0, 15, 10, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(PaethPredict(std::uint8_t(c.A), std::uint8_t(c.B), std::uint8_t(c.C)), c.Result)
        << c.A << " " << c.B << " " << c.C;
}

// Rows filtered by the test writer (written from the standard) come back unchanged for every
// filter type and every filter distance a picture can have.
TEST(PngRowFilter, UndoesEveryFilterAtEveryDistance) {
  for (const int distance : {1, 2, 3, 4, 6, 8})
    for (int filter = 0; filter <= 4; ++filter) {
      // Two rows of a picture whose pixels are `distance` bytes (8-bit samples, or 16-bit halves).
      const int colorType = distance == 1   ? 0
                            : distance == 2 ? 4
                            : distance == 3 ? 2
                            : distance == 4 ? 6
                            : distance == 6 ? 2
                                            : 6;
      const int depth = distance >= 6 ? 16 : 8;
      const pngtest::TestImage image =
          pngtest::MakeTestImage(colorType, depth, 11, 2, std::uint32_t(distance * 7 + filter));
      pngtest::EncodeOptions options;
      options.FilterCycle = {std::uint8_t(filter)};
      const std::vector<std::uint8_t> unfiltered = pngtest::FilteredRows(image, [] {
        pngtest::EncodeOptions none;
        none.FilterCycle = {0};
        return none;
      }());
      std::vector<std::uint8_t> rows = pngtest::FilteredRows(image, options);
      const std::size_t rowSize = rows.size() / 2;
      const std::vector<std::uint8_t> zeros(rowSize, 0);
      UnfilterRow(PngFilterType(rows[0]), rows.data() + 1, zeros.data() + 1, distance, rowSize - 1);
      UnfilterRow(PngFilterType(rows[rowSize]), rows.data() + rowSize + 1, rows.data() + 1, distance, rowSize - 1);
      for (std::size_t i = 0; i < rows.size(); ++i)
        if (i % rowSize) {
          ASSERT_EQ(rows[i], unfiltered[i]) << "distance " << distance << " filter " << filter << " byte " << i;
        }
    }
}

TEST(PngRowFilter, AverageOfTheFirstPixelAddsHalfTheByteAbove) {
  std::vector<std::uint8_t> row = {10, 20, 30, 1};
  const std::vector<std::uint8_t> prior = {255, 7, 0, 100};
  UnfilterRow(PngFilterType::Average, row.data(), prior.data(), 3, row.size());
  // Bytes 0..2 add prior / 2; byte 3 adds (row[0] + prior[3]) / 2 without wrapping the sum.
  EXPECT_EQ(row, (std::vector<std::uint8_t>{137, 23, 30, std::uint8_t(1 + (137 + 100) / 2)}));
}

TEST(PngRowFilter, UnknownFilterTypesLeaveTheRowAsInflated) {
  const std::vector<std::uint8_t> original = {1, 2, 3, 4, 5};
  const std::vector<std::uint8_t> prior = {9, 9, 9, 9, 9};
  for (const std::uint8_t filter : {5, 6, 200}) {
    std::vector<std::uint8_t> row = original;
    UnfilterRow(PngFilterType(filter), row.data(), prior.data(), 1, row.size());
    EXPECT_EQ(row, original);
  }
}

}  // namespace

}  // namespace skin::test
