/*
 * Skins a list view and the column header inside it, which is a window of its own and therefore
 * gets its own hook. AdapterWndProc treats the list's messages before and after the edit adapter,
 * while HeaderWndProc receives the header's and either paints or passes them to the previous
 * procedure. Both share HotColumn and PressedColumn, which the hit tests and mouse buttons set and
 * PaintHeaderItem turns into a state. The header is painted in report view alone; in other views
 * its messages just pass through. Header is nil when no header is hooked, and the painting and
 * hit-testing code checks it first.
 */
#include "skin/adapters/acListViewWnd.h"

#include <algorithm>
#include <string>

#include "classlib/comctrls/ListView.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Colors.h"
#include "platform/ScopeGuard.h"
#include "platform/commctrl/Header.h"
#include "platform/commctrl/ListView.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/imagelist/ImageList.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/MousePipeline.h"
#include "platform/window/Painting.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterHook.h"
#include "skin/adapters/HeaderItemLayout.h"
#include "skin/adapters/ScrollBarInput.h"
#include "skin/adapters/ScrollTrackState.h"
#include "skin/adapters/WindowFont.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinItems.h"
#include "skin/paint/SkinText.h"
#include "skin/paint/sCommonData.h"

namespace skin {
namespace {

// These numbers follow the owner control's ViewStyle, so GetListViewStyle gives the same scale
// with and without an owner control.
constexpr int kReportStyle = 3;
constexpr int kListStyle = 2;
// The size of the caption buffer including its terminating zero; longer captions are cut off.
constexpr int kHeaderTextSize = 129;

win::LRESULT Send(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam = 0, win::LPARAM LParam = 0) {
  return win::SendMessageA(Wnd, Msg, WParam, LParam);
}

bool IsHeaderClass(win::HWND Wnd) {
  // If the class name cannot be read the buffer stays empty and the comparison fails.
  char name[32] = {};
  win::GetClassNameA(Wnd, name, sizeof name);
  return std::string(name) == "SysHeader32";
}

// The sort arrow glyph of a column's format, or -1.
int SortArrowGlyph(int Format) {
  const TsSkinManager* manager = TsSkinManager::DefaultManager();
  if (!manager) return -1;
  // The down flag is tested first and wins if both are set. The result may be an index the skin
  // has no image for, so the caller checks it.
  if (Format & win::HDF_SORTDOWN) return manager->Skin().ConstData.GlyphScrollBottom;
  if (Format & win::HDF_SORTUP) return manager->Skin().ConstData.GlyphScrollTop;
  return -1;
}

}  // namespace

void TacListViewWnd::Create(const TacCreateParams& Params) {
  TacEditWnd::Create(Params);
  // Catches a header that exists already; one created later is found through WM_PARENTNOTIFY in
  // AfterEditProcedure.
  if (const win::HWND header = win::FindWindowExA(Handle, nullptr, "SysHeader32", nullptr)) HookHeader(header);
}

void TacListViewWnd::HookHeader(win::HWND Wnd) {
  Header = Wnd;
  // The hook's function captures this adapter, so UnhookHeader has to run before the adapter goes
  // away.
  m_headerHook = InstallHookEntry([this](cl::TMessage& Message) { HeaderWndProc(Message); }, Wnd, nullptr);
}

// Can be called again without harm: with no hook left it just clears Header.
void TacListViewWnd::UnhookHeader() {
  if (m_headerHook) RemoveHookEntry(m_headerHook);
  m_headerHook.reset();
  Header = nullptr;
}

int TacListViewWnd::GetListViewStyle() const {
  if (const auto* list = dynamic_cast<const cl::TCustomListView*>(SkinData ? SkinData->OwnerControl : nullptr))
    return list->ViewStyle();
  // A window without a list view control is asked directly. Views other than icon, details and
  // small icon count as the list style.
  switch (Send(Handle, win::LVM_GETVIEW)) {
    case win::LV_VIEW_ICON: return 0;
    case win::LV_VIEW_DETAILS: return kReportStyle;
    case win::LV_VIEW_SMALLICON: return 1;
  }
  return kListStyle;
}

void TacListViewWnd::SaveStandardColors() {
  TacEditWnd::SaveStandardColors();
  SavedColor = static_cast<cl::TColor>(Send(Handle, win::LVM_GETBKCOLOR));
  SavedFontColor = static_cast<cl::TColor>(Send(Handle, win::LVM_GETTEXTCOLOR));
}

void TacListViewWnd::RestoreStandardColors() {
  Send(Handle, win::LVM_SETTEXTCOLOR, 0, cl::ColorToRGB(cl::clWindowText));
  // The header returns to its own procedure along with the colours, so it stops being painted by
  // the skin.
  UnhookHeader();
  TacEditWnd::RestoreStandardColors();
}

void TacListViewWnd::ApplySkinColors() {
  TacEditWnd::ApplySkinColors();
  // A list in a foreign dialog keeps the system's window colours; the skin's section replaces them
  // otherwise.
  cl::TColor back = cl::ColorToRGB(cl::clWindow), text = cl::ColorToRGB(cl::clWindowText);
  if (!ForeignDialog) {
    const TsSkinManager* manager = TsSkinManager::DefaultManager();
    if (!manager || !SkinData || !manager->Skin().IsValidSkinIndex(SkinData->SkinIndex)) return;
    const TsGeneralData& section = manager->Skin().gd[static_cast<std::size_t>(SkinData->SkinIndex)];
    back = section.Color;
    text = section.FontColor[0];
  }
  // Each change repaints the whole list: only a colour that differs is set.
  const auto set = [&](win::UINT Get, win::UINT Set, cl::TColor Value) {
    if (static_cast<cl::TColor>(Send(Handle, Get)) != Value) Send(Handle, Set, 0, Value);
  };
  set(win::LVM_GETBKCOLOR, win::LVM_SETBKCOLOR, back);
  set(win::LVM_GETTEXTBKCOLOR, win::LVM_SETTEXTBKCOLOR, back);
  set(win::LVM_GETTEXTCOLOR, win::LVM_SETTEXTCOLOR, text);
}

void TacListViewWnd::AdapterWndProc(cl::TMessage& Message) {
  if (IsSkinCommand(Message.Msg)) {
    switch (SkinCommandCode(Message.WParam)) {
      case CmdRefresh:
        // A refresh from another skin manager is not answered here and goes on to the edit adapter
        // like an ordinary message.
        if (!SkinData || reinterpret_cast<TsSkinManager*>(Message.LParam) != SkinData->SkinManager()) break;
        TacEditWnd::AdapterWndProc(Message);
        // Repainting the list does not reach the header window, so a paint message is made for it.
        // The edit adapter may have detached during the refresh, hence the test.
        if (Header && !Detached) {
          cl::TMessage paint{win::WM_PAINT, 0, 0, 0};
          HeaderWndProc(paint);
        }
        return;
      // Shifted by one so that 0 can stand for no skin: index -1 answers 0, and index 4 answers 5.
      case CmdGetSkinIndex: Message.Result = SkinData ? SkinData->SkinIndex + 1 : 0; return;
      case CmdBeforeScroll: Message.Result = 1; return;
    }
  } else {
    switch (Message.Msg) {
      // Runs at each paint, so colours changed in between are put back before the list draws.
      // Because ApplySkinColors sets just the colours that differ, this does not start another
      // paint each time.
      case win::WM_PAINT: ApplySkinColors(); break;
      case win::WM_NCHITTEST:
        // A hit test on the list itself means the mouse has left the header, so its highlighted or
        // pressed column is released. The condition saves a repaint at each mouse move.
        if (HotColumn != NoHeaderColumn || PressedColumn != NoHeaderColumn) {
          HotColumn = PressedColumn = NoHeaderColumn;
          PaintHeader(nullptr);
        }
        break;
      case win::WM_HSCROLL:
      case win::WM_VSCROLL:
        if (win::LOWORD(Message.WParam) == win::SB_THUMBTRACK) {
          OnThumbTrack(Message, Message.Msg == win::WM_VSCROLL);
        } else {
          // The position the engine put in LParam would read as a scroll bar's handle.
          win::LPARAM none = 0;
          Message.Result = CallPrevWndProc(Message.Msg, Message.WParam, none);
        }
        return;
    }
  }
  TacEditWnd::AdapterWndProc(Message);
  // Skipped after detaching, since the steps there use the header and the scroll bars.
  if (!Detached) AfterEditProcedure(Message);
}

// The skinned thumb sends its position in LParam; the list scrolls by the distance moved, in pixels
// of whole rows (report) or columns (list).
void TacListViewWnd::OnThumbTrack(cl::TMessage& Message, bool Vertical) {
  // LParam is preferred because the high word of WParam holds 16 bits alone; it serves when LParam
  // is 0.
  const int pos = Message.LParam ? static_cast<int>(Message.LParam) : win::HIWORD(Message.WParam);
  const int last = TrackState().LastPosition;
  if (Vertical && pos == last) return;
  // In a report with rows 17 pixels high, dragging from position 10 to 13 gives 3, which becomes
  // 51 pixels below. Where the view does not match the direction, the difference is taken as
  // pixels already.
  int delta = pos - last;
  const int style = GetListViewStyle();
  if (style == (Vertical ? kReportStyle : kListStyle)) {
    cl::TRect item{};
    // LVM_GETITEMRECT reads from left which part of the item is wanted, so it must be set before
    // the call. Item 0 stands for the size of them all.
    item.left = win::LVIR_BOUNDS;
    Send(Handle, win::LVM_GETITEMRECT, 0, reinterpret_cast<win::LPARAM>(&item));
    delta *= Vertical ? item.bottom - item.top : item.right - item.left;
  }
  Send(Handle, win::LVM_SCROLL, Vertical ? 0 : static_cast<win::WPARAM>(delta), Vertical ? delta : 0);
}

void TacListViewWnd::AfterEditProcedure(const cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_PRINT:
      // The header is drawn separately into the printing DC, after the list, with the origin moved
      // inside the frame; the saver puts the DC back.
      if (GetListViewStyle() == kReportStyle && Header) {
        const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
        const win::DcStateSaver saved(dc);
        MoveToClientArea(dc);
        PaintHeader(dc);
      }
      break;
    case win::WM_STYLECHANGED:
    case win::LVM_INSERTITEMA:
    case win::LVM_ARRANGE:
      // Inserting, arranging or a new style can change what has to be scrolled. During an update
      // the bars are left alone.
      if (SkinData && !SkinData->Updating()) UpdateScrollBars(*this, true);
      break;
    case win::WM_LBUTTONUP: win::ReleaseCapture(); break;
    case win::WM_PARENTNOTIFY: {
      if (win::LOWORD(Message.WParam) != win::WM_CREATE) break;
      const auto child = reinterpret_cast<win::HWND>(Message.LParam);
      if (!IsHeaderClass(child)) break;
      if (Header)
        UnhookHeader();
      else
        HookHeader(child);
      break;
    }
  }
}

win::LRESULT TacListViewWnd::PassToHeader(cl::TMessage& Message) {
  // The hook may be gone by now, as after UnhookHeader; the answer is then 0.
  const win::WNDPROC previous = m_headerHook ? m_headerHook->PreviousProc : nullptr;
  Message.Result = previous ? win::CallWindowProcA(previous, Header, Message.Msg, Message.WParam, Message.LParam) : 0;
  return Message.Result;
}

void TacListViewWnd::HeaderWndProc(cl::TMessage& Message) {
  // In the other views there are no columns to draw, so the header behaves as if it had no
  // adapter.
  if (GetListViewStyle() != kReportStyle) {
    PassToHeader(Message);
    return;
  }
  switch (Message.Msg) {
    case win::WM_NCDESTROY:
      // Passed on before unhooking, because the previous procedure is reached through the hook.
      PassToHeader(Message);
      UnhookHeader();
      return;
    case win::WM_PAINT: PaintHeader(nullptr); return;
    // PaintHeader covers the columns and the rest of the client area, so erasing would just
    // flicker.
    case win::WM_ERASEBKGND: Message.Result = 1; return;
    case win::WM_WINDOWPOSCHANGING:
      // The list's border and bars are painted anew as the header is about to move or change size.
      if (win::IsWindowVisible(Handle)) Send(Handle, win::WM_NCPAINT);
      PassToHeader(Message);
      return;
    case win::WM_NCHITTEST: {
      PassToHeader(Message);
      // The point is in screen coordinates and may be negative on a monitor left of or above the
      // main one: the cast to short turns 0xFFF6 into -10 instead of 65526.
      const int column = HeaderItemAtPoint(
          {static_cast<short>(win::LOWORD(Message.LParam)), static_cast<short>(win::HIWORD(Message.LParam))});
      // Hit tests come with each mouse move; the header is painted when the column changes and not
      // otherwise.
      if (column != HotColumn) {
        HotColumn = column;
        PaintHeader(nullptr);
      }
      return;
    }
    case win::WM_LBUTTONUP:
      // Cleared before the header handles the release, so painting that happens meanwhile already
      // shows the column up.
      PressedColumn = NoHeaderColumn;
      PassToHeader(Message);
      return;
    case win::WM_LBUTTONDOWN: {
      PassToHeader(Message);
      // The header's own handling may have led to its unhooking, which sets Header to nil.
      if (!Header) return;
      win::HDHITTESTINFO hit;
      // Client coordinates here, unlike in the hit test message, so they go to HDM_HITTEST
      // unchanged.
      hit.pt = {static_cast<short>(win::LOWORD(Message.LParam)), static_cast<short>(win::HIWORD(Message.LParam))};
      Send(Header, win::HDM_HITTEST, 0, reinterpret_cast<win::LPARAM>(&hit));
      // A press on a divider sizes a column; it presses none.
      PressedColumn = hit.flags & (win::HHT_ONDIVIDER | win::HHT_ONDIVOPEN) ? NoHeaderColumn : hit.iItem;
      win::RedrawWindow(Header, nullptr, nullptr, win::RDW_INVALIDATE);
      return;
    }
  }
  PassToHeader(Message);
}

// Takes a display position and reports the column standing there through Column, which may be nil.
// Header must be set. With the order {2, 0, 1}, position 0 gives column 2 and that column's
// rectangle.
cl::TRect TacListViewWnd::GetHeaderItemRect(int Position, int* Column) const {
  int column = Position;
  // With full dragging the columns may be reordered: positions are display positions.
  if (win::GetWindowLongW(Header, win::GWL_STYLE) & win::HDS_FULLDRAG) {
    const int count = static_cast<int>(Send(Header, win::HDM_GETITEMCOUNT));
    std::vector<int> order(static_cast<std::size_t>(std::max(count, 0)));
    // If the position is out of range or the order cannot be read, the position itself serves as
    // the column.
    if (count > 0 && Position < count &&
        Send(Header, win::HDM_GETORDERARRAY, static_cast<win::WPARAM>(count),
             reinterpret_cast<win::LPARAM>(order.data())))
      column = order[static_cast<std::size_t>(Position)];
  }
  if (Column) *Column = column;
  cl::TRect r{};
  Send(Header, win::HDM_GETITEMRECT, static_cast<win::WPARAM>(column), reinterpret_cast<win::LPARAM>(&r));
  return r;
}

// Takes a screen point and returns a column index, not a display position, so it can be compared
// with the index PaintHeaderItem gets. Point is a copy, and converting it leaves the caller's
// unchanged.
int TacListViewWnd::HeaderItemAtPoint(cl::TPoint Point) const {
  if (!Header) return NoHeaderColumn;
  win::ScreenToClient(Header, &Point);
  const int count = static_cast<int>(Send(Header, win::HDM_GETITEMCOUNT));
  for (int position = 0; position < count; ++position) {
    int column = position;
    const cl::TRect r = GetHeaderItemRect(position, &column);
    if (PointInRect(r, Point)) return column;
  }
  return NoHeaderColumn;
}

void TacListViewWnd::PaintHeader(win::HDC DC) {
  if (!Header || GetListViewStyle() != kReportStyle) return;
  win::PAINTSTRUCT ps;
  // Validates the header's update region so that WM_PAINT does not repeat; the guard ends the
  // paint on leaving. The items get their DC from TAdapterDc, so DC may also be a printing one.
  win::BeginPaint(Header, &ps);
  const win::ScopeGuard endPaint([&] { win::EndPaint(Header, &ps); });
  const int count = static_cast<int>(Send(Header, win::HDM_GETITEMCOUNT));
  int right = 0;
  for (int position = 0; position < count; ++position) {
    int column = position;
    const cl::TRect r = GetHeaderItemRect(position, &column);
    if (r.right > r.left && r.bottom > r.top) PaintHeaderItem(r, column, DC);
    // The farthest right edge of the columns is where the empty remainder begins. With columns
    // ending at 180 in a header 250 wide, the filler runs from 180 to 250; columns reaching past
    // the edge leave none.
    right = std::max<int>(right, r.right);
  }
  win::RECT client;
  win::GetClientRect(Header, &client);
  const cl::TRect filler{right, 0, client.right, client.bottom};
  if (filler.right > filler.left && filler.bottom > filler.top) PaintHeaderItem(filler, HeaderFillerIndex, DC);
}

// Draws one column, or the filler, in a bitmap of its own and copies it in a single step, which
// avoids flicker. R must not be empty; PaintHeader tests this for both kinds of call.
void TacListViewWnd::PaintHeaderItem(const cl::TRect& R, int Index, win::HDC DC) {
  TsSkinManager* manager = TsSkinManager::DefaultManager();
  if (!manager) return;
  const int w = R.right - R.left, h = R.bottom - R.top;
  const auto bmp = NewBitmap24(w, h);
  const int state = HeaderItemState(Index, PressedColumn, HotColumn);
  cl::TColor under = cl::ColorToRGB(cl::clWindow);
  if (SkinData && SkinData->OwnerControl) under = cl::ColorToRGB(SkinData->OwnerControl->Color());
  // Besides painting the face this returns the section used, which DrawSkinText needs further down
  // for the text.
  const int section = PaintSkinItemByName(bmp.get(), "COLHEADER", "BUTTON", state, manager, {0, 0}, under, nullptr);
  cl::TCanvas& canvas = *bmp->Canvas();
  TakeWindowFont(*canvas.Font(), Handle);
  canvas.Brush()->SetStyle(cl::bsClear);
  // Coordinates from here on are relative to the bitmap, not to the header; R comes in again at
  // the final copy.
  cl::TRect text{4, 1, w - 4, h - 1};
  char caption[kHeaderTextSize] = {};
  win::HDITEMA item;
  item.mask = win::HDI_TEXT | win::HDI_FORMAT | win::HDI_BITMAP | win::HDI_IMAGE;
  item.pszText = caption;
  item.cchTextMax = kHeaderTextSize;
  // A negative index has no column behind it and gets the face alone. If the header cannot supply
  // the item, it is treated the same way.
  if (Index >= 0 &&
      Send(Header, win::HDM_GETITEMA, static_cast<win::WPARAM>(Index), reinterpret_cast<win::LPARAM>(&item))) {
    const auto images = reinterpret_cast<win::HIMAGELIST>(Send(Handle, win::LVM_GETIMAGELIST, win::LVSIL_SMALL));
    int iw = 0, ih = 0;
    const bool image =
        (item.fmt & (win::HDF_IMAGE | win::HDF_OWNERDRAW)) && win::ImageList_GetIconSize(images, &iw, &ih);
    // Room for the icon and a gap of 4, so a 16-pixel icon takes 20. The arrow gets 6 extra in the
    // same way: 9 pixels wide takes 15.
    const int imageWidth = image ? iw + 4 : 0;
    const int glyph = SortArrowGlyph(item.fmt);
    const TsLoadedSkin& skin = manager->Skin();
    const bool arrow = skin.IsValidImgIndex(glyph);
    const int arrowWidth = arrow ? MaskImageWidth(skin.ma[static_cast<std::size_t>(glyph)]) + 6 : 0;
    text = HeaderCaptionRect(text, item.fmt, canvas.TextWidth(caption) + 5, arrowWidth, imageWidth);
    if (arrow) {
      const TsMaskData& mask = skin.ma[static_cast<std::size_t>(glyph)];
      const int gh = MaskImageHeight(mask);
      // Sits 6 pixels after the caption and is centred in its height: in a height of 20, an arrow
      // 8 high starts 6 below the top.
      DrawMaskImage(bmp.get(), {text.right + 6, text.top + (text.bottom - text.top - gh) / 2}, state, 1, mask,
                    MakeCacheRef(bmp.get(), 0, 0));
    }
    // A pressed caption moves one pixel right and down. This comes after the arrow is placed, so
    // the arrow does not take the shift from here.
    if (state == 2) text = {text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
    DrawSkinText(&canvas, caption, win::IsWindowEnabled(Handle), text,
                 win::DT_VCENTER | win::DT_SINGLELINE | win::DT_EXPANDTABS | win::DT_END_ELLIPSIS, section, state != 0,
                 manager);
    // The horizontal shift of a pressed column arrives through text.left. The vertical place is
    // worked out from the height, which the shift does not change, so state 2 adds its pixel
    // explicitly: an icon 16 high in a height of 20 goes to 2, or to 3 when pressed.
    if (image)
      win::ImageList_Draw(images, item.iImage, canvas.Handle(), text.left - imageWidth,
                          (text.bottom - text.top - ih) / 2 + (state == 2 ? 1 : 0),
                          win::IsWindowEnabled(Handle) ? win::ILD_TRANSPARENT : win::ILD_BLEND25);
  }
  // Uses the given DC, or the header's client DC when DC is nil.
  const TAdapterDc dc(Header, DC, TAdapterDcArea::Client);
  win::BitBlt(dc.Dc(), R.left, R.top, w, h, canvas.Handle(), 0, 0, win::SRCCOPY);
}

}  // namespace skin
