// The background of whole popup windows: built once per popup from the skin, cached by the popup's
// first item, and used to paint the window's frame and the space no item covers and to cut its region.
#include <algorithm>

#include "classlib/forms/Application.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/BorderRegion.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/paint/LayeredWindows.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SectionBackground.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinItems.h"

namespace skin {

namespace {

// The popup window's own procedure while it shows a skinned menu: its frame and empty space are
// painted with the items, so the system paints neither.
win::LRESULT PopupMenuWndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
  // PreparePopupWindow puts the replaced procedure into the window's user data, so nothing else
  // may use that slot while this procedure is installed.
  const auto previous = reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(Wnd, win::GWL_USERDATA));
  switch (Msg) {
    // The whole cache goes, not just this window's record, and the message still travels on to the
    // previous procedure.
    case win::WM_DESTROY:
      if (TsSkinManager* manager = TsSkinManager::DefaultManager())
        if (TsMenuSkinner* skinner = manager->MenuSkinner()) skinner->ClearMenuCache();
      break;
    case win::WM_ERASEBKGND:
    case win::WM_NCPAINT: return 1;
  }
  return previous ? win::CallWindowProcA(previous, Wnd, Msg, WParam, LParam) : 0;
}

// Copies Src onto Dst at (X, Y), clipped to Dst.
void CopyBitmap(cl::TBitmap& Dst, int X, int Y, cl::TBitmap& Src) {
  win::BitBlt(Dst.Canvas()->Handle(), X, Y, Src.Width(), Src.Height(), Src.Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

}  // namespace

// Zero unless the manager's switch is on and this popup's record asked for the line; a null record
// gives zero too.
int TsSkinableMenus::ExtraLineWidthOf(const PopupBackgroundRec* Rec) const {
  const TacMenuSupport& support = Manager().MenuSupport();
  return support.UseExtraLine && Rec && Rec->HasExtraLine ? support.ExtraLineWidth : 0;
}

// Sets defaults for the section, glyph and caption, lets the manager's event change them and
// returns whether the line is shown. PaintExtraLine reads these members later, so they hold the
// answer for the popup asked about last.
bool TsSkinableMenus::AskExtraLineData(cl::TMenuItem* FirstItem) {
  if (Manager().HasState(cl::csDesigning)) return false;
  // A form's system menu that begins with the skins submenu never shows the line.
  if (FirstItem && FirstItem->Name() == "SkinSelectItem") return false;
  const win::TemporaryChange<bool> asking(m_askingExtraLine, true);
  m_extraLineSection = "EXTRALINE";
  m_extraLineGlyph.reset();
  m_extraLineCaption = "Use OnGetExtraLineData event";
  bool visible = true;
  if (Manager().OnGetMenuExtraLineData)
    Manager().OnGetMenuExtraLineData(FirstItem, m_extraLineSection, m_extraLineCaption, m_extraLineGlyph, visible);
  // Each ampersand goes, doubled ones too, because the caption is drawn as plain text: "&File"
  // becomes "File".
  std::erase(m_extraLineCaption, '&');
  if (!visible) m_extraLineGlyph.reset();
  return visible;
}

// Any item of a popup leads to the same record, since the search goes by its parent's first item;
// the window is compared only when no item is given. A missing record is built if both sizes are
// positive, so zero sizes make this a pure lookup. The pointer refers into the cache and ends with
// ClearMenuCache.
TsSkinableMenus::PopupBackgroundRec* TsSkinableMenus::FindPopupBackground(cl::TMenuItem* Item, int Width, win::HWND Wnd,
                                                                          int Height) {
  cl::TMenuItem* first = Item && Item->Parent() && Item->Parent()->Count() > 0 ? Item->Parent()->Items(0) : nullptr;
  auto find = [&]() -> PopupBackgroundRec* {
    const auto hit = std::find_if(m_popupBackgrounds.begin(), m_popupBackgrounds.end(), [&](const auto& rec) {
      return Item ? rec.FirstItem == first : (Wnd && rec.Wnd == Wnd);
    });
    return hit == m_popupBackgrounds.end() ? nullptr : &*hit;
  };
  if (PopupBackgroundRec* rec = find()) return rec;
  if (Width <= 0 || Height <= 0 || (Item && !first)) return nullptr;
  BuildPopupBackground(first, Width, Wnd, Height);
  // Building can run the message loop through PreparePopupWindow, and a popup destroyed there
  // empties the cache, so the record is searched for again instead of being kept by address.
  return find();
}

void TsSkinableMenus::BuildPopupBackground(cl::TMenuItem* FirstItem, int Width, win::HWND Wnd, int Height) {
  PopupBackgroundRec rec;
  rec.HasExtraLine = AskExtraLineData(FirstItem);
  rec.FirstItem = FirstItem;
  rec.Background = NewBitmap24(Width, Height);
  rec.Wnd = Wnd;
  cl::TBitmap& bg = *rec.Background;
  m_icoLineWidth = Margin + (FirstItem ? MenuGlyphSize(*FirstItem, false).x : 16) + Spacing;
  const TsLoadedSkin* skin = LoadedSkinOf(m_manager);
  // With no skin or no such section the record is still cached, but its bitmap stays unpainted and
  // the window untouched.
  const int main = skin ? skin->FindSectionIndex("MAINMENU") : -1;
  if (main >= 0) {
    const int sbw = SkinBorderWidth();
    PaintSectionBackground(main, "MAINMENU", EmptyCacheRef, 0, {0, 0, Width, Height}, {0, 0}, &bg, m_manager);
    const std::string& icoLine = Manager().MenuSupport().IcoLineSkin;
    const int ico = icoLine.empty() ? -1 : skin->FindSectionIndex(icoLine);
    const int innerHeight = Height - 2 * sbw;
    if (ico >= 0 && m_icoLineWidth > 0 && innerHeight > 0) {
      // The icon strip stands to the right of the border and the extra line: with a border of 3
      // and an extra line of 20 it starts at x = 23, and in a popup 200 high it is 194 high.
      const int x = ExtraLineWidthOf(&rec) + sbw;
      auto strip = NewBitmap24(m_icoLineWidth, innerHeight);
      PaintSkinItem(ico, icoLine, MakeCacheRef(&bg, x, sbw), true, 0, {0, 0, m_icoLineWidth, innerHeight}, {x, sbw},
                    strip.get(), m_manager);
      CopyBitmap(bg, x, sbw, *strip);
    }
    if (const TsMaskData* mask = skin->MaskAt(skin->FindMaskIndexExact("MAINMENU", "BORDERSMASK"))) {
      PaintSkinRect(&bg, {0, 0, Width, Height}, false, EmptyCacheRef, *mask, 0, false);
      CollectMaskCornerRuns(rec.RegionRuns, Width, *mask, 0, false);
      CollectMaskCornerRuns(rec.RegionRuns, Width, *mask, Height - mask->WB, true);
    }
    if (ExtraLineWidthOf(&rec) > 0 && skin->FindSectionIndex(m_extraLineSection) >= 0) PaintExtraLine(bg, Height);
    m_extraLineGlyph.reset();
  }
  // Stored before the window is prepared: rec is moved from here, so the call below must work on
  // the cached record.
  m_popupBackgrounds.push_back(std::move(rec));
  if (main >= 0 && Wnd) PreparePopupWindow(Wnd, m_popupBackgrounds.back());
}

void TsSkinableMenus::PaintExtraLine(cl::TBitmap& Background, int Height) {
  const int sbw = SkinBorderWidth();
  const int width = Manager().MenuSupport().ExtraLineWidth, height = Height - 2 * sbw;
  if (width <= 0 || height <= 0) return;
  const int section = LoadedSkinOf(m_manager)->FindSectionIndex(m_extraLineSection);
  auto strip = NewBitmap24(width, height);
  PaintSkinItem(section, m_extraLineSection, MakeCacheRef(&Background, sbw, sbw), true, 0, {0, 0, width, height},
                {sbw, sbw}, strip.get(), m_manager);
  // With a strip of 20 by 194 and a glyph of 16 by 16, the glyph lands at (2, 166) and the caption
  // starts at 194 - 12 - 24 = 158, 8 pixels above it.
  const bool glyph = m_extraLineGlyph && !m_extraLineGlyph->Empty();
  if (glyph)
    strip->Canvas()->Draw((width - m_extraLineGlyph->Width()) / 2, height - 12 - m_extraLineGlyph->Height(),
                          m_extraLineGlyph.get());
  if (!m_extraLineCaption.empty()) {
    cl::TCanvas& c = *strip->Canvas();
    const cl::TFont& source = *Manager().MenuSupport().ExtraLineFont;
    cl::TFont& font = *c.Font();
    font.SetName(source.Name());
    font.SetHeight(source.Size());
    font.SetStyle(source.Style() & ~cl::fsBold);
    font.SetCharset(source.Charset());
    // The angle is in tenths of a degree counter-clockwise, so -270 degrees equals 90 and the text
    // runs upwards.
    font.SetOrientation(-2700);
    font.SetColor(LoadedSkinOf(m_manager)->gd[static_cast<std::size_t>(section)].FontColor[0]);
    c.Brush()->SetStyle(cl::bsClear);
    // Upwards from above the glyph: the text's height lies across the strip.
    const int across = c.TextHeight(m_extraLineCaption);
    const int bottom = height - 12 - (glyph ? m_extraLineGlyph->Height() + 8 : 0);
    c.TextOut((width - across) / 2, bottom, m_extraLineCaption);
  }
  CopyBitmap(Background, sbw, sbw, *strip);
}

void TsSkinableMenus::PreparePopupWindow(win::HWND Wnd, const PopupBackgroundRec& Rec) {
  // Sent commands and the message loop below can lead back here, so a nested call returns at once.
  if (m_inPrepare || !Wnd) return;
  const win::TemporaryChange<bool> preparing(m_inPrepare, true);
  const auto own = reinterpret_cast<win::LONG_PTR>(&PopupMenuWndProc);
  // Saving this procedure as its own predecessor would make it call itself without end, so a
  // window that already has it is skipped. The user data is written before the swap because the
  // new procedure reads it with its first message.
  if (win::GetWindowLongPtrA(Wnd, win::GWL_WNDPROC) != own) {
    win::SetWindowLongPtrA(Wnd, win::GWL_USERDATA, win::GetWindowLongPtrA(Wnd, win::GWL_WNDPROC));
    win::SetWindowLongPtrA(Wnd, win::GWL_WNDPROC, own);
  }
  const cl::TBitmap* background = Rec.Background.get();
  if (!IsNTPlatform() || !background) return;
  // A popup already shown with its region is left as it is.
  if (SendSkinCommand(Wnd, CmdSetUpdating, 0) != 0) return;
  SendSkinCommand(Wnd, CmdSetAnimated, 0);
  TAOR runs = Rec.RegionRuns;
  if (runs.empty()) runs.push_back({0, 0, 1, 1});
  // The system owns the region once it is set, so it must not be deleted here.
  win::SetWindowRgn(Wnd, RegionFromRects(runs, background->Width(), background->Height(), 0, 0), win::TRUE);
  // Comes last because the messages handled here may clear the cache and with it Rec.
  if (cl::Application) cl::Application->ProcessMessages();
}

void TsSkinableMenus::ReleasePopupWindows() {
  win::EnumWindows(
      [](win::HWND Wnd, win::LPARAM) -> win::BOOL {
        // The installed procedure is the mark of a prepared popup; other top-level windows are
        // passed over, and TRUE keeps the enumeration going.
        if (win::GetWindowLongPtrA(Wnd, win::GWL_WNDPROC) != reinterpret_cast<win::LONG_PTR>(&PopupMenuWndProc))
          return win::TRUE;
        win::SetWindowLongPtrA(Wnd, win::GWL_WNDPROC, win::GetWindowLongPtrA(Wnd, win::GWL_USERDATA));
        win::SetWindowRgn(Wnd, nullptr, win::TRUE);
        win::RedrawWindow(Wnd, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME);
        return win::TRUE;
      },
      0);
}

void TsSkinableMenus::PreparePopup(cl::TMenuItem* Item, win::HWND Wnd) {
  if (PopupBackgroundRec* rec = FindPopupBackground(Item, 0, Wnd, 0); rec && rec->Background)
    PreparePopupWindow(Wnd, *rec);
}

cl::TBitmap* TsSkinableMenus::PopupBackgroundOf(win::HWND Wnd) {
  PopupBackgroundRec* rec = FindPopupBackground(nullptr, 0, Wnd, 0);
  return rec ? rec->Background.get() : nullptr;
}

void TsSkinableMenus::ClearMenuCache() { m_popupBackgrounds.clear(); }

void PostPreparePopup(const cl::TMenuItem& Item) {
  if (!cl::Application) return;
  const win::HWND app = cl::Application->Handle();
  win::MSG waiting;
  // One waiting request is enough: a message in this range stops a second post, and PM_NOREMOVE
  // leaves the waiting one in the queue.
  if (win::PeekMessageA(&waiting, app, PreparePopupByItemMessage, PreparePopupByWindowMessage, win::PM_NOREMOVE))
    return;
  win::PostMessageA(app, PreparePopupByItemMessage, 0, static_cast<win::LPARAM>(Item.Command()));
}

// Adds up the widest item of each column, with 12 pixels per item and 4 per break: items measuring
// 100 and 80, then a break item of 60, give 112 + 4 + 72 = 188. Hidden items count for nothing,
// not even their break.
int TsSkinableMenus::PopupContentWidth(cl::TCanvas& Canvas, cl::TMenuItem& Item) {
  cl::TMenuItem* parent = Item.Parent();
  if (!parent) return 0;
  int total = 0, column = 0;
  for (int i = 0; i < parent->Count(); ++i) {
    cl::TMenuItem& item = *parent->Items(i);
    if (!item.Visible()) continue;
    if (item.Break() != cl::mbNone) {
      total += column + 4;
      column = 0;
    }
    int w = 0, h = 0;
    MeasureMenuItem(item, Canvas, w, h);
    column = std::max(column, w + 12);
  }
  return total + column;
}

// The tallest column decides: two rows of 20 followed by a break and three more give 60, not 100.
int TsSkinableMenus::PopupContentHeight(cl::TCanvas& Canvas, cl::TMenuItem& Item) const {
  cl::TMenuItem* parent = Item.Parent();
  if (!parent) return 0;
  int tallest = 0, column = 0;
  for (int i = 0; i < parent->Count(); ++i) {
    cl::TMenuItem& item = *parent->Items(i);
    if (!item.Visible()) continue;
    if (item.Break() != cl::mbNone) column = 0;
    column += MenuItemHeight(Canvas, item);
    tallest = std::max(tallest, column);
  }
  return tallest;
}

}  // namespace skin
