/*
 * Keeps logical fonts as objects behind handles and finds the drawable font for a handle when text
 * needs it. Both creation calls end in CreateFontIndirectW, which stores a LOGFONTW copy without
 * looking up a face; that waits until SelectedFont calls Realized. Reading back goes through
 * CopyOut, with the 8-bit record rebuilt from the wide one at each call.
 */
#include "platform/gdi/text/FontObject.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/FontLibrary.h"
#include "platform/gdi/text/RealizedFont.h"
#include "platform/gdi/text/Text.h"
#include "platform/system/CodePage.h"

namespace win {
namespace {

// The length test comes before the read, so a name that fills all 32 units without a terminator is
// still read within its array.
std::u16string_view FaceOf(const WCHAR* name) {
  std::size_t length = 0;
  while (length < LF_FACESIZE && name[length] != 0) ++length;
  return {name, length};
}

// Works in both directions because the two records differ only in the face name's type. The name
// is left to the caller, as it needs a code page conversion.
template <typename From, typename To>
void CopyFields(const From& from, To& to) {
  to.lfHeight = from.lfHeight;
  to.lfWidth = from.lfWidth;
  to.lfEscapement = from.lfEscapement;
  to.lfOrientation = from.lfOrientation;
  to.lfWeight = from.lfWeight;
  to.lfItalic = from.lfItalic;
  to.lfUnderline = from.lfUnderline;
  to.lfStrikeOut = from.lfStrikeOut;
  to.lfCharSet = from.lfCharSet;
  to.lfOutPrecision = from.lfOutPrecision;
  to.lfClipPrecision = from.lfClipPrecision;
  to.lfQuality = from.lfQuality;
  to.lfPitchAndFamily = from.lfPitchAndFamily;
}

// The copy of the face has no bound, so face must be shorter than LF_FACESIZE; the zeroed record
// then supplies the terminator.
LOGFONTW Stock(std::u16string_view face, LONG height, LONG weight, BYTE charSet = ANSI_CHARSET) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = charSet;
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  return lf;
}

HGDIOBJ AddStock(int index, const LOGFONTW& logFont) {
  HGDIOBJ handle = gdi::AddObject(std::make_unique<FontObject>(logFont));
  gdi::SetStockObject(index, handle);
  return handle;
}

// The stock fonts join the object table before anything runs, so that every new device context
// starts with the system font selected, as it does on the platform.
const bool g_stockFonts = [] {
  const HGDIOBJ system = AddStock(SYSTEM_FONT, Stock(u"System", 16, FW_BOLD));
  // One object serves under both indices, so the two stock fonts share a handle and a realised
  // font.
  gdi::SetStockObject(DEVICE_DEFAULT_FONT, system);
  AddStock(DEFAULT_GUI_FONT, Stock(u"MS Shell Dlg", -11, FW_NORMAL));
  AddStock(ANSI_VAR_FONT, Stock(u"MS Sans Serif", 13, FW_NORMAL));
  AddStock(ANSI_FIXED_FONT, Stock(u"Courier New", 13, FW_NORMAL));
  AddStock(OEM_FIXED_FONT, Stock(u"Courier New", 12, FW_NORMAL, OEM_CHARSET));
  AddStock(SYSTEM_FIXED_FONT, Stock(u"Fixedsys", 16, FW_NORMAL));
  return true;
}();

// A null out asks for the size needed. Otherwise the record is cut to the caller's buffer: size 28
// against a 60-byte record copies and returns 28, and a size of 0 or less copies nothing.
int CopyOut(const void* record, int recordSize, int size, void* out) {
  if (out == nullptr) return recordSize;
  const int copied = std::min(size, recordSize);
  if (copied <= 0) return 0;
  std::memcpy(out, record, static_cast<std::size_t>(copied));
  return copied;
}

}  // namespace

DWORD FontObject::Kind() const { return OBJ_FONT; }

int FontObject::Describe(int size, void* out) const {
  LOGFONTA narrow{};
  CopyFields(m_logFont, narrow);
  const std::string face = WideToAnsi(FaceOf(m_logFont.lfFaceName));
  // At most 31 bytes are copied into the zeroed array, so the name stays terminated even if
  // conversion makes it longer.
  std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), narrow.lfFaceName);
  return CopyOut(&narrow, sizeof narrow, size, out);
}

int FontObject::DescribeWide(int size, void* out) const { return CopyOut(&m_logFont, sizeof m_logFont, size, out); }

RealizedFont& FontObject::Realized() {
  FontLibrary& library = FontLibrary::Instance();
  if (!m_realized || m_realizedIn != library.StandInGeneration()) {
    m_realized = library.Realize(m_logFont);
    m_realizedIn = library.StandInGeneration();
  }
  return *m_realized;
}

RealizedFont& SelectedFont(const gdi::DeviceContext& dc) {
  if (auto* font = gdi::FindObjectAs<FontObject>(dc.state.font)) return font->Realized();
  return gdi::FindObjectAs<FontObject>(GetStockObject(SYSTEM_FONT))->Realized();
}

HFONT CreateFontIndirectW(const LOGFONTW* logFont) {
  if (logFont == nullptr) return nullptr;
  LOGFONTW copy = *logFont;
  // The caller's array may lack a terminator; a name of 32 units loses its last one here.
  copy.lfFaceName[LF_FACESIZE - 1] = 0;
  return static_cast<HFONT>(gdi::AddObject(std::make_unique<FontObject>(copy)));
}

HFONT CreateFontIndirectA(const LOGFONTA* logFont) {
  if (logFont == nullptr) return nullptr;
  LOGFONTW wide{};
  CopyFields(*logFont, wide);
  std::size_t length = 0;
  while (length < LF_FACESIZE - 1 && logFont->lfFaceName[length] != 0) ++length;
  const std::u16string face = AnsiToWide(std::string_view(logFont->lfFaceName, length));
  std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), wide.lfFaceName);
  return CreateFontIndirectW(&wide);
}

int GetObjectW(HGDIOBJ object, int size, LPVOID out) {
  // The sign is tested here because CopyOut answers a null out with the record's size before it
  // looks at size.
  if (const auto* font = gdi::FindObjectAs<FontObject>(object)) return size < 0 ? 0 : font->DescribeWide(size, out);
  return GetObjectA(object, size, out);
}

}  // namespace win
