/*
 * Translates between virtual keys and scan codes, and turns the scan code in a key message into a
 * readable name. Both work by linear search over constant tables, so there is no state to lock or
 * set up. The name calls share one lookup and differ in the character type they copy out; the
 * 8-bit one converts the name to the code page first.
 */
#include "platform/system/KeyNames.h"

#include <string_view>

#include "platform/system/CodePage.h"
#include "platform/system/CopyToBuffer.h"

namespace win {
namespace {

// One pairing of a virtual key with a scan code. Several virtual keys may share a scan code, which
// is why the order of the table matters.
struct KeyScan {
  UINT vk;
  UINT scan;
};

// First entry of a scan code wins for the reverse mapping (left-hand and main-block keys).
constexpr KeyScan kScans[] = {
    {0x08, 0x0E}, {0x09, 0x0F}, {0x0D, 0x1C}, {0x10, 0x2A}, {0x11, 0x1D}, {0x12, 0x38}, {0x14, 0x3A}, {0x1B, 0x01},
    {0x20, 0x39}, {0x21, 0x49}, {0x22, 0x51}, {0x23, 0x4F}, {0x24, 0x47}, {0x25, 0x4B}, {0x26, 0x48}, {0x27, 0x4D},
    {0x28, 0x50}, {0x2D, 0x52}, {0x2E, 0x53}, {'1', 0x02},  {'2', 0x03},  {'3', 0x04},  {'4', 0x05},  {'5', 0x06},
    {'6', 0x07},  {'7', 0x08},  {'8', 0x09},  {'9', 0x0A},  {'0', 0x0B},  {'Q', 0x10},  {'W', 0x11},  {'E', 0x12},
    {'R', 0x13},  {'T', 0x14},  {'Y', 0x15},  {'U', 0x16},  {'I', 0x17},  {'O', 0x18},  {'P', 0x19},  {'A', 0x1E},
    {'S', 0x1F},  {'D', 0x20},  {'F', 0x21},  {'G', 0x22},  {'H', 0x23},  {'J', 0x24},  {'K', 0x25},  {'L', 0x26},
    {'Z', 0x2C},  {'X', 0x2D},  {'C', 0x2E},  {'V', 0x2F},  {'B', 0x30},  {'N', 0x31},  {'M', 0x32},  {0x60, 0x52},
    {0x61, 0x4F}, {0x62, 0x50}, {0x63, 0x51}, {0x64, 0x4B}, {0x65, 0x4C}, {0x66, 0x4D}, {0x67, 0x47}, {0x68, 0x48},
    {0x69, 0x49}, {0x6A, 0x37}, {0x6B, 0x4E}, {0x6D, 0x4A}, {0x6E, 0x53}, {0x6F, 0x35}, {0x70, 0x3B}, {0x71, 0x3C},
    {0x72, 0x3D}, {0x73, 0x3E}, {0x74, 0x3F}, {0x75, 0x40}, {0x76, 0x41}, {0x77, 0x42}, {0x78, 0x43}, {0x79, 0x44},
    {0x7A, 0x57}, {0x7B, 0x58}, {0x90, 0x45}, {0x91, 0x46}, {0xA0, 0x2A}, {0xA1, 0x36}, {0xA2, 0x1D}, {0xA3, 0x1D},
    {0xA4, 0x38}, {0xA5, 0x38}, {0xBA, 0x27}, {0xBB, 0x0D}, {0xBC, 0x33}, {0xBD, 0x0C}, {0xBE, 0x34}, {0xBF, 0x35},
    {0xC0, 0x29}, {0xDB, 0x1A}, {0xDC, 0x2B}, {0xDD, 0x1B}, {0xDE, 0x28},
};

// The names of one scan code. The views point at string literals, so they stay valid for the whole
// run.
struct ScanName {
  UINT scan;
  std::u16string_view name;      // without the extended-key flag
  std::u16string_view extended;  // with it; empty: same as name
};

// The extended flag separates keys that share a scan code: 0x47 is "Num 7" without it and "Home"
// with it. The order of the rows does not matter as long as each scan code appears once.
constexpr ScanName kNames[] = {
    {0x01, u"Esc", u""},
    {0x02, u"1", u""},
    {0x03, u"2", u""},
    {0x04, u"3", u""},
    {0x05, u"4", u""},
    {0x06, u"5", u""},
    {0x07, u"6", u""},
    {0x08, u"7", u""},
    {0x09, u"8", u""},
    {0x0A, u"9", u""},
    {0x0B, u"0", u""},
    {0x0C, u"-", u""},
    {0x0D, u"=", u""},
    {0x0E, u"Backspace", u""},
    {0x0F, u"Tab", u""},
    {0x10, u"Q", u""},
    {0x11, u"W", u""},
    {0x12, u"E", u""},
    {0x13, u"R", u""},
    {0x14, u"T", u""},
    {0x15, u"Y", u""},
    {0x16, u"U", u""},
    {0x17, u"I", u""},
    {0x18, u"O", u""},
    {0x19, u"P", u""},
    {0x1A, u"[", u""},
    {0x1B, u"]", u""},
    {0x1C, u"Enter", u"Num Enter"},
    {0x1D, u"Ctrl", u"Right Ctrl"},
    {0x1E, u"A", u""},
    {0x1F, u"S", u""},
    {0x20, u"D", u""},
    {0x21, u"F", u""},
    {0x22, u"G", u""},
    {0x23, u"H", u""},
    {0x24, u"J", u""},
    {0x25, u"K", u""},
    {0x26, u"L", u""},
    {0x27, u";", u""},
    {0x28, u"'", u""},
    {0x29, u"`", u""},
    {0x2A, u"Shift", u""},
    {0x2B, u"\\", u""},
    {0x2C, u"Z", u""},
    {0x2D, u"X", u""},
    {0x2E, u"C", u""},
    {0x2F, u"V", u""},
    {0x30, u"B", u""},
    {0x31, u"N", u""},
    {0x32, u"M", u""},
    {0x33, u",", u""},
    {0x34, u".", u""},
    {0x35, u"/", u"Num /"},
    {0x36, u"Right Shift", u""},
    {0x37, u"Num *", u"Prnt Scrn"},
    {0x38, u"Alt", u"Right Alt"},
    {0x39, u"Space", u""},
    {0x3A, u"Caps Lock", u""},
    {0x3B, u"F1", u""},
    {0x3C, u"F2", u""},
    {0x3D, u"F3", u""},
    {0x3E, u"F4", u""},
    {0x3F, u"F5", u""},
    {0x40, u"F6", u""},
    {0x41, u"F7", u""},
    {0x42, u"F8", u""},
    {0x43, u"F9", u""},
    {0x44, u"F10", u""},
    {0x45, u"Pause", u"Num Lock"},
    {0x46, u"Scroll Lock", u""},
    {0x47, u"Num 7", u"Home"},
    {0x48, u"Num 8", u"Up"},
    {0x49, u"Num 9", u"Page Up"},
    {0x4A, u"Num -", u""},
    {0x4B, u"Num 4", u"Left"},
    {0x4C, u"Num 5", u""},
    {0x4D, u"Num 6", u"Right"},
    {0x4E, u"Num +", u""},
    {0x4F, u"Num 1", u"End"},
    {0x50, u"Num 2", u"Down"},
    {0x51, u"Num 3", u"Page Down"},
    {0x52, u"Num 0", u"Insert"},
    {0x53, u"Num Del", u"Delete"},
    {0x57, u"F11", u""},
    {0x58, u"F12", u""},
};

std::u16string_view KeyName(LONG lParam) {
  // For lParam 0x011C0001 the scan code is 0x1C and bit 24 is set, which gives "Num Enter";
  // 0x001C0001 gives "Enter". 0x011E0001 has the flag too, but that row has no extended name, so
  // it gives "A". The masks drop the repeat count and the higher flags.
  const UINT scan = (static_cast<DWORD>(lParam) >> 16) & 0xFF;
  const bool extended = (static_cast<DWORD>(lParam) >> 24) & 1;
  for (const ScanName& entry : kNames)
    if (entry.scan == scan) return extended && !entry.extended.empty() ? entry.extended : entry.name;
  // An empty view makes the callers write just a NUL and answer 0.
  return {};
}

}  // namespace

UINT MapVirtualKeyW(UINT code, UINT mapType) {
  // Scan code 0x52 is listed for 0x2D and later for 0x60, so the reverse mapping answers 0x2D,
  // while both virtual keys map forward to 0x52. Moving rows can therefore change the reverse
  // answers. A mapType other than these two matches no row and gives 0.
  for (const KeyScan& entry : kScans) {
    if (mapType == MAPVK_VK_TO_VSC && entry.vk == code) return entry.scan;
    if (mapType == MAPVK_VSC_TO_VK && entry.scan == code) return entry.vk;
  }
  return 0;
}

// Both codes are plain numbers, so there is no text to convert.
UINT MapVirtualKeyA(UINT code, UINT mapType) { return MapVirtualKeyW(code, mapType); }

int GetKeyNameTextW(LONG lParam, LPWSTR buffer, int size) {
  // CopyToBuffer needs room for the NUL: a size of 0 would wrap round in size - 1, and a negative
  // one would become huge in the cast.
  if (!buffer || size <= 0) return 0;
  // "Page Down" into a buffer of 5 leaves "Page" and answers 4.
  return static_cast<int>(CopyToBuffer(KeyName(lParam), buffer, static_cast<std::size_t>(size)));
}

int GetKeyNameTextA(LONG lParam, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Converted before it is cut, so size counts 8-bit characters. The temporary string lives until
  // the copy is done.
  return static_cast<int>(CopyToBuffer(WideToAnsi(KeyName(lParam)), buffer, static_cast<std::size_t>(size)));
}

}  // namespace win
