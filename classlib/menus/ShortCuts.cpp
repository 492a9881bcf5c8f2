/*
 * Converts shortcuts between key codes with modifier bits and their text. KeyToText is the one
 * source of key names: ShortCutToText puts the modifier prefixes before its result, and
 * TextToShortCut strips the prefixes and tries key codes until KeyToText gives the remaining text,
 * so both directions agree.
 */
#include "classlib/menus/ShortCuts.h"

#include "classlib/SysUtils.h"
#include "platform/Api.h"

namespace cl {
namespace {

struct KeyName {
  std::uint16_t Key;
  const char* Name;
};

constexpr KeyName NamedKeys[] = {
    {0x08, "BkSp"}, {0x09, "Tab"},   {0x0D, "Enter"}, {0x1B, "Esc"},  {0x20, "Space"},
    {0x21, "PgUp"}, {0x22, "PgDn"},  {0x23, "End"},   {0x24, "Home"}, {0x25, "Left"},
    {0x26, "Up"},   {0x27, "Right"}, {0x28, "Down"},  {0x2D, "Ins"},  {0x2E, "Del"},
};

struct Modifier {
  TShortCut Bit;
  const char* Prefix;
};

// In the order they are written.
constexpr Modifier Modifiers[] = {{scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}};

String KeyToText(std::uint16_t key) {
  for (const KeyName& named : NamedKeys)
    if (named.Key == key) return named.Name;
  // Digit and letter keys have their ASCII character as key code.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return String(1, static_cast<char>(key));
  if (key >= 0x60 && key <= 0x69) return "Num " + IntToStr(key - 0x60);
  // Key 0x73 gives 0x73 - 0x70 + 1 = 4, so "F4".
  if (key >= 0x70 && key <= 0x87) return "F" + IntToStr(key - 0x70 + 1);
  return {};
}

}  // namespace

TShortCut ShortCut(std::uint16_t key, TShiftState shift) {
  // The key has to fit the low byte, as higher bits would be mistaken for modifiers.
  if (key & 0xFF00) return scNone;
  TShortCut result = key;
  if (shift & ssShift) result |= scShift;
  if (shift & ssCtrl) result |= scCtrl;
  if (shift & ssAlt) result |= scAlt;
  return result;
}

String ShortCutToText(TShortCut shortCut) {
  const String key = KeyToText(shortCut & 0xFF);
  if (key.empty()) return {};
  String text;
  for (const Modifier& modifier : Modifiers)
    if (shortCut & modifier.Bit) text += modifier.Prefix;
  return text + key;
}

TShortCut TextToShortCut(const String& text) {
  TShortCut modifiers = 0;
  String rest = text;
  // Passes repeat until one finds no prefix, so modifiers may come in any order. "Alt+Shift+F4"
  // loses "Alt+" in the first pass and "Shift+" in the second.
  for (bool found = true; found;) {
    found = false;
    for (const Modifier& modifier : Modifiers) {
      const String prefix = modifier.Prefix;
      // The strict comparison leaves at least one character for the key.
      if (rest.size() > prefix.size() && CompareText(rest.substr(0, prefix.size()), prefix) == 0) {
        modifiers |= modifier.Bit;
        rest.erase(0, prefix.size());
        found = true;
      }
    }
  }
  for (std::uint16_t key = 0x08; key <= 0xFF; ++key) {
    const String name = KeyToText(key);
    if (!name.empty() && CompareText(name, rest) == 0) return static_cast<TShortCut>(key | modifiers);
  }
  return scNone;
}

TShortCut ShortCutOfKey(win::WPARAM key, win::LPARAM keyData) {
  constexpr win::LPARAM kAltDown = 0x20000000;
  TShiftState shift = 0;
  // A negative key state means that the key is down.
  if (win::GetKeyState(static_cast<int>(win::VK_SHIFT)) < 0) shift |= ssShift;
  if (win::GetKeyState(static_cast<int>(win::VK_CONTROL)) < 0) shift |= ssCtrl;
  if (keyData & kAltDown) shift |= ssAlt;
  return ShortCut(static_cast<std::uint16_t>(key), shift);
}

}  // namespace cl
