/*
 * Makes the fonts of the plain menu look, each on its first use and then kept for the life of the
 * process, so callers share the handles and must not delete them.
 */
#include "platform/menus/MenuLook.h"

#include <algorithm>
#include <string_view>

#include "platform/gdi/text/Text.h"

namespace win::menus {
namespace {

HFONT MakeFont(std::u16string_view face, LONG weight) {
  LOGFONTW lf;
  // A negative height asks for the height of the characters, without the internal leading.
  lf.lfHeight = -11;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::copy_n(face.data(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), lf.lfFaceName);
  return CreateFontIndirectW(&lf);
}

}  // namespace

HFONT MenuFont() {
  static const HFONT font = MakeFont(u"Tahoma", FW_NORMAL);
  return font;
}

HFONT MenuBoldFont() {
  static const HFONT font = MakeFont(u"Tahoma", FW_BOLD);
  return font;
}

HFONT MenuSymbolFont() {
  static const HFONT font = MakeFont(u"Webdings", FW_NORMAL);
  return font;
}

}  // namespace win::menus
