/*
 * Moves colours between a grid and the skin by property name, so one adapter can serve grid
 * classes it was not compiled against. SaveStandardColors fills the optionals, ApplySkinColors
 * overwrites the properties, and RestoreStandardColors writes back what the optionals hold, so
 * saving has to come before applying. Each of the three runs the edit adapter's version first and
 * stops when there is no owner control. The message side corrects the scroll position before a
 * data-aware grid sees a thumb message, and prints by having the window paint itself into the
 * given DC.
 */
#include "skin/adapters/acGridWnd.h"

#include <string>

#include "classlib/controls/Control.h"
#include "classlib/graphics/Colors.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterHelpers.h"
#include "skin/adapters/ScrollBarInput.h"
#include "skin/data/PublishedProperties.h"
#include "skin/data/SkinColors.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/ColorMath.h"
#include "skin/paint/sCommonData.h"

namespace skin {
namespace {

// Where a colour lives: a property of the grid, or of one of its object properties.
struct ColorPlace {
  cl::TObject* Obj = nullptr;
  std::string Name;
};

// The object property may be missing or nil, in which case Obj is nil; Read, ReadGradientEnd and
// the setter in ApplySkinColors test for that before they use the place.
ColorPlace Nested(cl::TObject* Grid, const std::string& Object, const std::string& Name) {
  return {GetObjectProperty(Grid, Object), Name};
}

// An empty result means the grid has no such colour. It is kept in the Saved fields and later
// tells Write to leave the property alone.
std::optional<cl::TColor> Read(const ColorPlace& Place) {
  if (!Place.Obj || !HasProperty(Place.Obj, Place.Name)) return std::nullopt;
  return GetColorPropByName(Place.Obj, Place.Name);
}

// Tests the value and not the place: a value exists because Read found the property earlier, so
// the place must still lead to the same property when it is written back.
void Write(const ColorPlace& Place, const std::optional<cl::TColor>& Value) {
  if (Value) SetColorPropByName(Place.Obj, Place.Name, *Value);
}

// A gradient end that is not set reads as the button face.
std::optional<cl::TColor> ReadGradientEnd(const ColorPlace& Place) {
  if (!Place.Obj || !HasProperty(Place.Obj, Place.Name)) return std::nullopt;
  // Read as a plain ordinal so that clNone can be recognised and replaced; the saved value is then
  // a colour that can be written back.
  const auto raw = static_cast<cl::TColor>(GetOrdProperty(Place.Obj, Place.Name));
  return raw == cl::clNone ? cl::clBtnFace : raw;
}

// Having this property marks the richer family of grids, which also has selection, line and
// gradient colours.
bool HasControlLook(const cl::TObject* Grid) { return HasProperty(Grid, "ControlLook"); }

// The title font, or the fixed font of a grid with a control look that has one.
ColorPlace TitleFontColor(cl::TObject* Grid) {
  // Saving and restoring both ask this function, so the colour returns to the font it was read
  // from.
  if (HasControlLook(Grid) && HasProperty(Grid, "FixedFont")) return Nested(Grid, "FixedFont", "Color");
  return Nested(Grid, "TitleFont", "Color");
}

}  // namespace

void TacGridWnd::SaveStandardColors() {
  TacEditWnd::SaveStandardColors();
  cl::TObject* grid = SkinData ? SkinData->OwnerControl : nullptr;
  // Without an owner control there are no properties to read, and the Saved fields keep what they
  // had.
  if (!grid) return;
  SavedFixedColor = Read({grid, "FixedColor"});
  SavedFooterColor = Read({grid, "FooterColor"});
  SavedFooterCellColor = Read({grid, "FooterCellColor"});
  SavedTitleFontColor = Read(TitleFontColor(grid));
  SavedTitleColor = Read({grid, "TitleColor"});
  SavedIndicatorIconColor = Read({grid, "IndicatorIconColor"});
  // For a grid without a control look the six fields below are not filled here; while they are
  // empty, the matching writes in RestoreStandardColors do nothing.
  if (!HasControlLook(grid)) return;
  SavedSelectionColor = Read({grid, "SelectionColor"});
  SavedSelectionTextColor = Read({grid, "SelectionTextColor"});
  SavedGridLineColor = Read({grid, "GridLineColor"});
  SavedFixedLineColor = Read({grid, "GridFixedLineColor"});
  SavedGradientFrom = ReadGradientEnd(Nested(grid, "ControlLook", "FixedGradientFrom"));
  SavedGradientTo = ReadGradientEnd(Nested(grid, "ControlLook", "FixedGradientTo"));
}

void TacGridWnd::RestoreStandardColors() {
  TacEditWnd::RestoreStandardColors();
  cl::TControl* grid = SkinData ? SkinData->OwnerControl : nullptr;
  // A grid in destruction is left alone: setting a colour would run its property setters while its
  // parts are being freed.
  if (!grid || grid->HasState(cl::csDestroying)) return;
  Write({grid, "FixedColor"}, SavedFixedColor);
  Write({grid, "FooterColor"}, SavedFooterColor);
  Write({grid, "FooterCellColor"}, SavedFooterCellColor);
  Write(TitleFontColor(grid), SavedTitleFontColor);
  Write({grid, "TitleColor"}, SavedTitleColor);
  Write({grid, "IndicatorIconColor"}, SavedIndicatorIconColor);
  // No test for a control look is needed from here on, because an empty optional already skips the
  // write.
  Write({grid, "SelectionColor"}, SavedSelectionColor);
  Write({grid, "SelectionTextColor"}, SavedSelectionTextColor);
  Write({grid, "GridLineColor"}, SavedGridLineColor);
  Write({grid, "GridFixedLineColor"}, SavedFixedLineColor);
  Write(Nested(grid, "ControlLook", "FixedGradientFrom"), SavedGradientFrom);
  Write(Nested(grid, "ControlLook", "FixedGradientTo"), SavedGradientTo);
}

void TacGridWnd::ApplySkinColors() {
  TacEditWnd::ApplySkinColors();
  cl::TObject* grid = SkinData ? SkinData->OwnerControl : nullptr;
  const TsSkinManager* manager = TsSkinManager::DefaultManager();
  if (!grid || !manager) return;
  const TsLoadedSkin& skin = manager->Skin();
  // Unlike Write this looks the property up each time, since a skin colour exists whether or not
  // the grid has a place for it.
  const auto set = [](const ColorPlace& place, cl::TColor value) {
    if (place.Obj && HasProperty(place.Obj, place.Name)) SetColorPropByName(place.Obj, place.Name, value);
  };
  set({grid, "FixedColor"}, GetGlobalColor(skin));
  set(Nested(grid, "TitleFont", "Color"), GetGlobalFontColor(skin));
  // The line and gradient colours are mixed from two skin colours at a factor of 0.5, so they stay
  // between the tones of that skin.
  if (HasControlLook(grid)) {
    set(Nested(grid, "FixedFont", "Color"), GetGlobalFontColor(skin));
    set({grid, "GridFixedLineColor"}, skin.SkinData.BorderColor);
    set({grid, "GridLineColor"}, MixColorsByFactor(GetGlobalHotColor(skin), GetEditHotFontColor(skin), 0.5));
    set(Nested(grid, "ControlLook", "FixedGradientFrom"),
        MixColorsByFactor(GetGlobalColor(skin), GetGlobalHotColor(skin), 0.5));
    set(Nested(grid, "ControlLook", "FixedGradientTo"), GetGlobalColor(skin));
    set({grid, "SelectionColor"}, GetSelectionColor(skin));
    set({grid, "SelectionTextColor"}, GetSelectionTextColor(skin));
  }
  const int info = skin.ConstData.IndexGLOBALINFO;
  // The index is checked before it is used on gd, because a skin may lack this section; the footer
  // and title colours then stay as they are.
  if (skin.IsValidSkinIndex(info)) {
    const cl::TColor colour = skin.gd[static_cast<std::size_t>(info)].Color;
    for (const char* name : {"FooterColor", "FooterCellColor", "TitleColor"}) set({grid, name}, colour);
  }
  // The icon takes the font colour of the grid's own section, not of the global one, so it needs
  // its own index check.
  if (SkinData && skin.IsValidSkinIndex(SkinData->SkinIndex))
    set({grid, "IndicatorIconColor"}, skin.gd[static_cast<std::size_t>(SkinData->SkinIndex)].FontColor[0]);
}

void TacGridWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_ERASEBKGND:
      // The background is not erased and the message goes no further; just the updating state is
      // evaluated again and stored.
      if (SkinData) SkinData->SetUpdating(SkinData->Updating());
      return;
    // Breaks rather than returns: the scroll info is corrected first, and the message then takes
    // the normal way to the grid, which reads the corrected position.
    case win::WM_VSCROLL: OnVScroll(Message); break;
    case win::WM_PRINT: OnPrint(Message); return;
  }
  TacEditWnd::AdapterWndProc(Message);
  // The base may have detached the adapter while handling the message; nothing after this point
  // may touch the window then.
  if (Detached) return;
  // The grid can change its range or position while it paints, so the bars are brought up to date
  // afterwards.
  if (Message.Msg == win::WM_PAINT) UpdateScrollBars(*this, true);
  if (Message.Msg == win::WM_WINDOWPOSCHANGED && win::IsWindowVisible(Handle))
    win::SendMessageA(Handle, win::WM_NCPAINT, 0, 0);
}

// A data-aware grid reads its position from the bar's scroll info rather than from the message.
void TacGridWnd::OnVScroll(cl::TMessage& Message) {
  if (!HasProperty(SkinData ? SkinData->OwnerControl : nullptr, "DataSource")) return;
  const int code = win::LOWORD(Message.WParam);
  // Line and page steps carry no thumb position and pass unchanged.
  if (code != win::SB_THUMBPOSITION && code != win::SB_THUMBTRACK) return;
  win::SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = win::SIF_ALL;
  win::GetScrollInfo(Handle, win::SB_VERT, &info);
  // The mask is narrowed so that the call below writes the position alone and leaves range and
  // page as they were read.
  info.fMask = win::SIF_POS;
  // While dragging, the position becomes the track position itself; on release it is one more.
  // With nTrackPos 40, SB_THUMBTRACK stores 40 and SB_THUMBPOSITION stores 41. The bar is not
  // redrawn for it.
  info.nPos = code == win::SB_THUMBPOSITION ? info.nTrackPos + 1 : info.nTrackPos;
  win::SetScrollInfo(Handle, win::SB_VERT, &info, win::FALSE);
}

void TacGridWnd::OnPrint(cl::TMessage& Message) {
  // The edit adapter prints first; the grid's content then goes on top, inside the frame.
  TacEditWnd::AdapterWndProc(Message);
  if (Detached) return;
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  // MoveToClientArea shifts the origin and cuts the clip, so the caller's DC state is saved here
  // and put back when the method ends.
  const win::DcStateSaver saved(dc);
  MoveToClientArea(dc);
  win::SendMessageA(Handle, win::WM_PAINT, Message.WParam, Message.LParam);
}

}  // namespace skin
