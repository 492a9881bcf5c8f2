/*
 * Runs a status bar: Dispatch receives each message with the window's StatusData, changes or reads
 * it, and Paint draws from it. A part stores only its right edge, and PartRect derives the rest
 * for both painting and SB_GETRECT. The bar's height follows from the font and the minimum height,
 * so PlaceInParent runs again when either changes, as well as on creation and on WM_SIZE. The
 * simple part is kept apart from the others, so switching modes loses no text.
 */
#include "platform/commctrl/StatusBar.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/commctrl/ItemText.h"
#include "platform/commctrl/Notify.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlState.h"
#include "platform/controls/ControlSupport.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ObjectSelector.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/Activation.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/SizeGrip.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win::commctrl {
namespace {

using controls::Client;
using controls::Style;

constexpr int kMaxParts = 256;
constexpr int kVerticalBorder = 2;  // above the parts
constexpr int kGap = 2;             // between parts
// Width of the zone that OnNcHitTest treats as the grip. The longest stroke in PaintGrip starts 11
// pixels from the right edge with its highlight one further left, which fills these 12.
constexpr int kGripSize = 12;

struct Part {
  int right = -1;  // -1: to the bar's right edge
  std::u16string text;
  WPARAM type = 0;  // SBT_* bits
};

// The list of parts is never empty: it starts with one that reaches the right edge, and OnSetParts
// refuses a count of 0. The WM_GETTEXT cases rely on this when they call front().
struct StatusData {
  std::vector<Part> parts{Part{}};
  Part simple;
  bool simpleMode = false;
  int minHeight = 0;
  HFONT font = nullptr;
  // CLR_DEFAULT stands for the system's face colour, which Paint looks up each time.
  COLORREF background = CLR_DEFAULT;
};

int BarHeight(const StatusData& data) {
  const controls::TextMeasure measure(controls::ControlFont(data.font));
  // A text height of 13 gives 13 + 4 + 3 = 20. A minimum height of 30 gives 34 and wins, as the
  // border is added to it too.
  return std::max(measure.Height() + 2 * kVerticalBorder + 3, data.minHeight + 2 * kVerticalBorder);
}

// Along the parent's bottom edge at the bar's own height, unless the style leaves placing to the caller.
void PlaceInParent(HWND hwnd, const StatusData& data) {
  if (Style(hwnd) & (CCS_NORESIZE | CCS_NOPARENTALIGN)) return;
  const HWND parent = GetParent(hwnd);
  if (!parent) return;
  RECT area;
  GetClientRect(parent, &area);
  const int height = BarHeight(data);
  // A client rectangle starts at 0, 0, so right and bottom are the parent's width and height. If
  // this call leads to another WM_SIZE, the same rectangle comes out again, as it depends only on
  // the parent and on data.
  SetWindowPos(hwnd, nullptr, 0, area.bottom - height, area.right, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Right edges 100, 200 and -1 in a client 300 wide give 0 to 100, 102 to 200 and 202 to 300. In
// simple mode the index is ignored and the one part spans the bar; otherwise the index must be
// valid.
RECT PartRect(HWND hwnd, const StatusData& data, int index) {
  const RECT client = Client(hwnd);
  if (data.simpleMode) return {0, kVerticalBorder, client.right, client.bottom};
  const int left = index == 0 ? 0 : data.parts[static_cast<std::size_t>(index - 1)].right + kGap;
  const int right = data.parts[static_cast<std::size_t>(index)].right;
  return {left, kVerticalBorder, right < 0 ? client.right : right, client.bottom};
}

void PaintPart(HDC dc, RECT r, const Part& part, bool enabled) {
  if (!(part.type & SBT_NOBORDERS)) {
    // BF_ADJUST makes DrawEdge shrink the rectangle it is given, so the text below is laid out
    // inside the border.
    RECT edge = r;
    DrawEdge(dc, &edge, (part.type & SBT_POPOUT) ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    r = edge;
  }
  if (part.type & SBT_OWNERDRAW) return;
  RECT text{r.left + 2, r.top, r.right - 2, r.bottom};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawTextW(dc, part.text.c_str(), static_cast<int>(part.text.size()), &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void PaintGrip(HDC dc, const RECT& client) {
  // Three pairs of diagonal strokes, light over dark, in the bottom-right corner.
  for (int i = 0; i < 3; ++i) {
    // The strokes are 3, 7 and 11 pixels long. Each begins that far left of the corner on the
    // bottom row and climbs one pixel right and up per step until it meets the right edge.
    const int offset = 3 + i * 4;
    for (int k = 0; k < offset; ++k) {
      SetPixelV(dc, client.right - offset + k, client.bottom - 1 - k, GetSysColor(COLOR_3DSHADOW));
      SetPixelV(dc, client.right - offset + k + 1, client.bottom - 1 - k, GetSysColor(COLOR_3DSHADOW));
      SetPixelV(dc, client.right - offset + k - 1, client.bottom - 1 - k, GetSysColor(COLOR_3DHILIGHT));
    }
  }
}

void Paint(HWND hwnd, StatusData& data, HDC dc) {
  const RECT client = Client(hwnd);
  // Only a brush made here is deleted; the system colour brush belongs to the system and must not
  // be.
  const HBRUSH own = data.background == CLR_DEFAULT ? nullptr : CreateSolidBrush(data.background);
  FillRect(dc, &client, own ? own : GetSysColorBrush(COLOR_3DFACE));
  if (own) DeleteObject(own);
  const ObjectSelector selectedFont(dc, controls::ControlFont(data.font));
  const bool enabled = IsWindowEnabled(hwnd);
  if (data.simpleMode) {
    PaintPart(dc, PartRect(hwnd, data, 0), data.simple, enabled);
  } else {
    for (int i = 0; i < static_cast<int>(data.parts.size()); ++i)
      PaintPart(dc, PartRect(hwnd, data, i), data.parts[static_cast<std::size_t>(i)], enabled);
  }
  if (Style(hwnd) & SBARS_SIZEGRIP) PaintGrip(dc, client);
}

void Repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// The low byte of wp names the part, with SB_SIMPLEID for the simple one, and null comes back for
// a part that does not exist. The pointer is good only until OnSetParts resizes the list.
Part* PartFor(StatusData& data, WPARAM wp) {
  const auto index = static_cast<std::size_t>(wp & 0xFF);
  if (index == SB_SIMPLEID) return &data.simple;
  return index < data.parts.size() ? &data.parts[index] : nullptr;
}

template <typename Char>
LRESULT OnSetText(HWND hwnd, StatusData& data, WPARAM wp, const Char* text) {
  Part* part = PartFor(data, wp);
  if (!part) return FALSE;
  // The second byte holds the drawing bits: wp 0x0201 sets part 1 with SBT_POPOUT. Bits from an
  // earlier call are replaced, not merged.
  part->type = wp & 0xFF00;
  part->text = TextOf(text);
  Repaint(hwnd);
  return TRUE;
}

// Returns the length in the low word and the drawing bits in the high word, so 5 characters with
// SBT_POPOUT give 0x02000005. A null buffer still gets this answer.
template <typename Char>
LRESULT OnGetText(StatusData& data, WPARAM wp, Char* out) {
  Part* part = PartFor(data, wp);
  if (!part) return 0;
  // The caller's buffer is taken to be large enough, as SB_GETTEXTLENGTH told it.
  if (out) CopyText(part->text, out, TextLength<Char>(part->text) + 1);
  return MAKELONG(static_cast<WORD>(TextLength<Char>(part->text)), static_cast<WORD>(part->type));
}

// Packs its answer as OnGetText does; Char decides in which encoding the length is counted.
template <typename Char>
LRESULT OnGetTextLength(StatusData& data, WPARAM wp) {
  Part* part = PartFor(data, wp);
  if (!part) return 0;
  return MAKELONG(static_cast<WORD>(TextLength<Char>(part->text)), static_cast<WORD>(part->type));
}

LRESULT OnSetParts(HWND hwnd, StatusData& data, WPARAM count, const int* rights) {
  if (count == 0 || count > kMaxParts || !rights) return FALSE;
  // Parts that remain keep their text and type, and those past the new count are dropped with
  // theirs.
  data.parts.resize(count);
  for (std::size_t i = 0; i < count; ++i) data.parts[i].right = rights[i];
  Repaint(hwnd);
  return TRUE;
}

// Writes no more than the caller has room for but returns the full count: three parts with room
// for two fill two entries and return 3.
LRESULT OnGetParts(const StatusData& data, WPARAM count, int* rights) {
  if (rights)
    for (std::size_t i = 0; i < std::min<std::size_t>(count, data.parts.size()); ++i) rights[i] = data.parts[i].right;
  return static_cast<LRESULT>(data.parts.size());
}

LRESULT OnGetRect(HWND hwnd, const StatusData& data, WPARAM index, RECT* r) {
  if (!r || index >= data.parts.size()) return FALSE;
  *r = PartRect(hwnd, data, static_cast<int>(index));
  return TRUE;
}

LRESULT OnSimple(HWND hwnd, StatusData& data, bool simple) {
  // Setting the mode it already has neither repaints nor notifies. On a real change the new mode
  // is stored first, so a parent that asks during the notice sees it.
  if (data.simpleMode == simple) return 0;
  data.simpleMode = simple;
  Repaint(hwnd);
  NMHDR hdr;
  SendNotify(hwnd, SBN_SIMPLEMODECHANGE, hdr);
  return 0;
}

LRESULT OnGetBorders(int* borders) {
  if (!borders) return FALSE;
  // The order is horizontal border, vertical border, gap, matching what PartRect uses.
  borders[0] = 0;
  borders[1] = kVerticalBorder;
  borders[2] = kGap;
  return TRUE;
}

LRESULT OnNcHitTest(HWND hwnd, WPARAM wp, LPARAM lp) {
  if (Style(hwnd) & SBARS_SIZEGRIP) {
    // The point comes in screen coordinates; the signed macros keep values negative on a monitor
    // left of or above the main one.
    POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    ScreenToClient(hwnd, &p);
    const RECT client = Client(hwnd);
    if (p.x >= client.right - kGripSize && p.y >= 0 && p.x < client.right) return SizeGripHitTest(hwnd);
  }
  return DefWindowProcW(hwnd, WM_NCHITTEST, wp, lp);
}

LRESULT Notify(HWND hwnd, UINT code) {
  NMHDR hdr;
  SendNotify(hwnd, code, hdr);
  return 0;
}

LRESULT Dispatch(HWND hwnd, StatusData& data, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE: PlaceInParent(hwnd, data); return 0;
    case WM_PAINT: return controls::PaintGivenDcOrBeginPaint(hwnd, wp, [&](HDC dc) { Paint(hwnd, data, dc); });
    case WM_PRINTCLIENT: Paint(hwnd, data, reinterpret_cast<HDC>(wp)); return 0;
    // Paint fills the client area itself, so erasing first would only add flicker.
    case WM_ERASEBKGND: return 1;
    // The parent passes its own WM_SIZE on; the bar then follows the parent's new size.
    case WM_SIZE:
      PlaceInParent(hwnd, data);
      Repaint(hwnd);
      return 0;
    case WM_NCHITTEST: return OnNcHitTest(hwnd, wp, lp);
    case WM_NCLBUTTONDOWN:
      // A press that SizeFromGrip does not take goes on to the default handling.
      if (SizeFromGrip(hwnd, wp, lp)) return 0;
      break;
    case WM_LBUTTONUP: return Notify(hwnd, NM_CLICK);
    case WM_LBUTTONDBLCLK: return Notify(hwnd, NM_DBLCLK);
    case WM_RBUTTONUP: return Notify(hwnd, NM_RCLICK);
    case WM_RBUTTONDBLCLK: return Notify(hwnd, NM_RDBLCLK);
    case WM_SETFONT:
      data.font = reinterpret_cast<HFONT>(wp);
      // The bar's height depends on the font, so it is placed again even when the caller asks for
      // no repaint.
      PlaceInParent(hwnd, data);
      if (lp) Repaint(hwnd);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(data.font);
    // The window text is the text of part 0; passing 0 for wp also clears that part's drawing
    // bits.
    case WM_SETTEXT: return OnSetText(hwnd, data, 0, reinterpret_cast<const char16_t*>(lp));
    case WM_GETTEXTLENGTH: return TextLength<char16_t>(data.parts.front().text);
    case WM_GETTEXT: return CopyText(data.parts.front().text, reinterpret_cast<char16_t*>(lp), static_cast<int>(wp));
    case SB_SETTEXTW: return OnSetText(hwnd, data, wp, reinterpret_cast<const char16_t*>(lp));
    case SB_SETTEXTA: return OnSetText(hwnd, data, wp, reinterpret_cast<const char*>(lp));
    case SB_GETTEXTW: return OnGetText(data, wp, reinterpret_cast<char16_t*>(lp));
    case SB_GETTEXTA: return OnGetText(data, wp, reinterpret_cast<char*>(lp));
    case SB_GETTEXTLENGTHW: return OnGetTextLength<char16_t>(data, wp);
    case SB_GETTEXTLENGTHA: return OnGetTextLength<char>(data, wp);
    case SB_SETPARTS: return OnSetParts(hwnd, data, wp, reinterpret_cast<const int*>(lp));
    case SB_GETPARTS: return OnGetParts(data, wp, reinterpret_cast<int*>(lp));
    case SB_GETRECT: return OnGetRect(hwnd, data, wp, reinterpret_cast<RECT*>(lp));
    case SB_GETBORDERS: return OnGetBorders(reinterpret_cast<int*>(lp));
    case SB_SETMINHEIGHT:
      data.minHeight = static_cast<int>(wp);
      PlaceInParent(hwnd, data);
      return 0;
    case SB_SIMPLE: return OnSimple(hwnd, data, wp != 0);
    case SB_ISSIMPLE: return data.simpleMode;
    case SB_SETBKCOLOR: {
      const COLORREF old = std::exchange(data.background, static_cast<COLORREF>(lp));
      Repaint(hwnd);
      // The cast through a signed 32-bit type extends the sign, so CLR_DEFAULT comes back as a
      // negative LRESULT where that type is wider.
      return static_cast<std::int32_t>(old);
    }
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

LRESULT StatusBarProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return controls::RunWithState<StatusData>(hwnd, msg, wp, lp, Dispatch);
}

}  // namespace win::commctrl
