// Entries that another hand put into a skinned popup (the platform's list of MDI windows): measured
// and drawn as the list's own items are, from what the popup menu holds of them.
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/Api.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/paint/ManagerLink.h"

namespace skin {

namespace {

struct TEntry {
  cl::String Caption;
  cl::String ShortCut;
  win::UINT Type = 0;
  win::UINT State = 0;
  bool IsLine() const { return (Type & win::MFT_SEPARATOR) != 0; }
};

TEntry ReadEntry(win::HMENU Menu, int Position) {
  char text[256] = {};
  win::MENUITEMINFOA info;
  info.fMask = win::MIIM_FTYPE | win::MIIM_STATE | win::MIIM_STRING;
  info.dwTypeData = text;
  info.cch = sizeof text;
  TEntry entry;
  if (!win::GetMenuItemInfoA(Menu, static_cast<win::UINT>(Position), win::TRUE, &info)) return entry;
  entry.Type = info.fType;
  entry.State = info.fState;
  // The platform's entries keep their shortcut behind a tab.
  const cl::String all(text);
  const auto tab = all.find('\t');
  entry.Caption = all.substr(0, tab);
  if (tab != cl::String::npos) entry.ShortCut = all.substr(tab + 1);
  return entry;
}

// True while no entry of the popup up to Position starts a new column.
bool InFirstColumn(win::HMENU Menu, int Position) {
  for (int i = 0; i <= Position; ++i) {
    win::MENUITEMINFOA info;
    info.fMask = win::MIIM_FTYPE;
    if (win::GetMenuItemInfoA(Menu, static_cast<win::UINT>(i), win::TRUE, &info) &&
        (info.fType & (win::MFT_MENUBREAK | win::MFT_MENUBARBREAK)))
      return false;
  }
  return true;
}

}  // namespace

void TsSkinableMenus::MeasureForeignEntry(cl::TMenuItem& Owner, win::HMENU Menu, int Position, cl::TCanvas& Canvas,
                                          int& Width, int& Height) {
  SkinnedMenuFlag() = true;
  const TEntry entry = ReadEntry(Menu, Position);
  const cl::TPoint glyph = ListGlyphSize(Owner);
  SetMenuFont(Canvas, Owner.GetParentMenu(), (entry.State & win::MFS_DEFAULT) != 0);
  const cl::String text = entry.IsLine() ? cl::String() : entry.Caption + entry.ShortCut;
  Width =
      MeasuredWidth(Canvas, text, glyph.x, Owner.Count() > 0 ? Owner.Items(0) : nullptr, InFirstColumn(Menu, Position));
  Height = ItemHeight(Canvas, entry.IsLine(), glyph.y);
}

void TsSkinableMenus::DrawForeignEntry(cl::TMenuItem& Owner, win::HMENU Menu, int Position, cl::TCanvas& Canvas,
                                       cl::TRect R, cl::TOwnerDrawState State) {
  if (!m_manager || !m_manager->Active() || !LoadedSkinOf(m_manager) || Owner.Count() == 0) return;
  // The popup's background is the one its own items are drawn over.
  win::HWND wnd = nullptr;
  PopupBackgroundRec* rec = PopupOfCanvas(Canvas, *Owner.Items(0), wnd);
  cl::TBitmap* bg = rec ? rec->Background.get() : nullptr;
  const TEntry entry = ReadEntry(Menu, Position);
  const bool last = Position == win::GetMenuItemCount(Menu) - 1;
  const int extraW = InFirstColumn(Menu, Position) ? ExtraLineWidthOf(rec) : 0;
  if (wnd && bg) PaintPopupFrame(wnd, *bg, Position == 0, last, R, extraW);
  if (!wnd) PostPreparePopup(*Owner.Items(0));

  if (entry.IsLine()) return DrawDividerItem(Canvas, R, bg, extraW);
  if (!bg) return;
  const int bh = bg->Height() - 2 * BorderWidth;
  if (last && R.bottom < bh)
    win::BitBlt(Canvas.Handle(), R.left, R.bottom, R.right - R.left, bh - R.bottom, bg->Canvas()->Handle(),
                R.left + BorderWidth, R.bottom + BorderWidth, win::SRCCOPY);
  TItemFace face;
  face.Caption = entry.Caption;
  face.ShortCut = entry.ShortCut;
  face.Enabled = !(entry.State & win::MFS_GRAYED);
  face.Radio = (entry.Type & win::MFT_RADIOCHECK) != 0;
  face.GlyphWidth = ListGlyphSize(Owner).x;
  face.Menu = Owner.GetParentMenu();
  DrawItemFace(nullptr, face, Canvas, R, State, *bg, extraW);
}

}  // namespace skin
