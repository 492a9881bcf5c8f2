/*
 * Checks the names of keys and the mapping between virtual keys and scan codes. The table tests go
 * the way a program does: virtual key to scan code, scan code into a key message's lParam, and
 * from there to the name.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/system/KeyNames.h"

namespace win {
namespace {

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct KeyCase {
  const char* label;
  UINT vk;
  bool extended;
  std::u16string name;
};

// GoogleTest finds this by argument type and prints the label instead of the raw bytes of the
// struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.label; }

// The scan code sits in bits 16 to 23 and the extended flag in bit 24. Home has scan code 0x47,
// giving 0x01470000 with the flag and 0x00470000, the number pad's 7, without it. A key without a
// name returns length 0 and so an empty string.
std::u16string NameOfKey(UINT vk, bool extended) {
  const LONG lParam = static_cast<LONG>((MapVirtualKeyW(vk, MAPVK_VK_TO_VSC) << 16) | (extended ? 1u << 24 : 0u));
  char16_t buffer[64] = {};
  const int length = GetKeyNameTextW(lParam, buffer, 64);
  return std::u16string(buffer, static_cast<std::size_t>(length));
}

class KeyNames : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyNames, NameOfAVirtualKeyThroughItsScanCode) {
  EXPECT_EQ(NameOfKey(GetParam().vk, GetParam().extended), GetParam().name);
}

// The navigation keys share their scan codes with the number pad; only the flag tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyNames,
    ::testing::Values(KeyCase{"Ctrl", 0x11, false, u"Ctrl"}, KeyCase{"Shift", 0x10, false, u"Shift"},
                      KeyCase{"Alt", 0x12, false, u"Alt"}, KeyCase{"S", 'S', false, u"S"},
                      KeyCase{"Digit", '7', false, u"7"}, KeyCase{"F11", 0x7A, false, u"F11"},
                      KeyCase{"Home", 0x24, true, u"Home"}, KeyCase{"Num7", 0x24, false, u"Num 7"},
                      KeyCase{"Delete", 0x2E, true, u"Delete"}, KeyCase{"NumDel", 0x2E, false, u"Num Del"},
                      KeyCase{"Space", 0x20, false, u"Space"}, KeyCase{"Unknown", 0xFF, false, u""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(KeyNamesBuffer, ScanCodesMapBackAndNamesAreCutToTheBuffer) {
  EXPECT_EQ(MapVirtualKeyW(0x1F, MAPVK_VSC_TO_VK), static_cast<UINT>('S'));
  EXPECT_EQ(MapVirtualKeyW(0x1D, MAPVK_VSC_TO_VK), 0x11u);
  char16_t wide[4] = {u'x', u'x', u'x', u'x'};
  // Four units leave room for three letters and the NUL, and the returned length counts the
  // letters only.
  EXPECT_EQ(GetKeyNameTextW(0x0E << 16, wide, 4), 3);
  EXPECT_EQ(std::u16string(wide), u"Bac");
  char narrow[16] = {};
  EXPECT_EQ(GetKeyNameTextA(0x39 << 16, narrow, 16), 5);
  EXPECT_STREQ(narrow, "Space");
}

}  // namespace
}  // namespace win
