/*
 * Derives how a static is painted from its style bits alone, and strips link tags from a text;
 * nothing here keeps state.
 */
#include "skin/adapters/StaticLook.h"

#include "platform/controls/Static.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/window/Styles.h"
#include "skin/data/WordUtils.h"

namespace skin {

bool StaticKeepsOwnLook(win::DWORD Style, win::DWORD ExStyle) {
  if ((Style & win::WS_TABSTOP) || (ExStyle & win::WS_EX_STATICEDGE)) return true;
  // The type is a number within the masked bits, not a set of flags, so it is compared as a whole.
  switch (Style & win::SS_TYPEMASK) {
    case win::SS_LEFT:
    case win::SS_CENTER:
    case win::SS_RIGHT:
    case win::SS_LEFTNOWORDWRAP:
    case win::SS_SIMPLE:
    case win::SS_ICON:
    case win::SS_BITMAP: return false;
  }
  return true;
}

unsigned StaticTextFlags(win::DWORD Style) {
  // Left alignment needs no flag of its own, which StaticTextRect relies on to recognise it.
  unsigned flags = win::DT_WORDBREAK | win::DT_EXPANDTABS | win::DT_NOCLIP;
  switch (Style & win::SS_TYPEMASK) {
    case win::SS_CENTER: flags |= win::DT_CENTER; break;
    case win::SS_RIGHT: flags |= win::DT_RIGHT; break;
  }
  if (Style & win::SS_NOPREFIX) flags |= win::DT_NOPREFIX;
  return flags;
}

cl::TRect StaticTextRect(win::DWORD Style, cl::TPoint Size) {
  const bool left = (StaticTextFlags(Style) & (win::DT_CENTER | win::DT_RIGHT)) == 0;
  // A left-aligned static 100 wide gets a text rectangle 104 wide, a centred one stays at 100.
  return {0, 0, Size.x + (left ? 4 : 0), Size.y};
}

std::string LinkTextWithoutTags(const std::string& Text) { return ReplaceAll(ReplaceAll(Text, "<A>", ""), "</A>", ""); }

}  // namespace skin
