#include "unicode/WideShortCut.h"

#include "platform/system/KeyNames.h"
#include "platform/window/Messages.h"

namespace uni {
namespace {

// Space, the page and arrow keys, Home and End, Insert and Delete share scan codes with the
// number pad: their names need the extended-key flag.
bool IsExtendedKey(unsigned virtualKey) {
  return (virtualKey >= 32 && virtualKey <= 40) || virtualKey == win::VK_INSERT || virtualKey == win::VK_DELETE;
}

struct Modifier {
  cl::TShortCut bit;
  unsigned virtualKey;
};

// In the order they are written.
constexpr Modifier kModifiers[] = {
    {cl::scShift, win::VK_SHIFT}, {cl::scAlt, win::VK_MENU}, {cl::scCtrl, win::VK_CONTROL}};

}  // namespace

cl::WideString WideKeyName(unsigned virtualKey) {
  const win::UINT scan = win::MapVirtualKeyW(virtualKey, win::MAPVK_VK_TO_VSC);
  win::LONG lParam = static_cast<win::LONG>(scan << 16);
  if (IsExtendedKey(virtualKey)) lParam |= 1 << 24;
  char16_t name[64] = {};
  const int length = win::GetKeyNameTextW(lParam, name, 64);
  return cl::WideString(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

cl::WideString WideShortCutToText(cl::TShortCut shortCut) {
  const cl::WideString key = WideKeyName(shortCut & 0xFF);
  if (key.empty()) return {};
  cl::WideString text;
  for (const Modifier& modifier : kModifiers)
    if (shortCut & modifier.bit) text += WideKeyName(modifier.virtualKey) + u'+';
  return text + key;
}

}  // namespace uni
