/*
 * Puts a tree view into the hot colours of its skin section and erases its background in the same
 * colour. ApplySkinColors tells the tree its background colour, while OnEraseBackground fills the
 * window with what BackgroundColor returns. A tree in a foreign dialog gets the window colour in
 * both places. Other messages are left to the edit adapter.
 */
#include "skin/adapters/acTreeViewWnd.h"

#include "classlib/controls/Control.h"
#include "classlib/graphics/Colors.h"
#include "classlib/graphics/Font.h"
#include "platform/commctrl/TreeView.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/data/PublishedProperties.h"
#include "skin/data/sSkinManager.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/sCommonData.h"

namespace skin {
namespace {

const TsGeneralData* SectionOf(const TsCommonData* SkinData) { return SkinData ? SkinData->Section() : nullptr; }

// The message takes a plain RGB value, so system colours such as clWindow are resolved first.
void SetTreeBackground(win::HWND Wnd, cl::TColor Colour) {
  win::SendMessageA(Wnd, win::TVM_SETBKCOLOR, 0, cl::ColorToRGB(Colour));
}

}  // namespace

void TacTreeViewWnd::RestoreStandardColors() {
  TacEditWnd::RestoreStandardColors();
  SetTreeBackground(Handle, cl::clWindow);
}

cl::TColor TacTreeViewWnd::BackgroundColor() const {
  const TsGeneralData* section = SectionOf(SkinData);
  return ForeignDialog || !section ? cl::ColorToRGB(cl::clWindow) : section->HotColor;
}

// ColorsApplied is set even when there is no section to take colours from. An owner control marked
// with a custom font or custom colour keeps that part; without an owner only the background is
// set.
void TacTreeViewWnd::ApplySkinColors() {
  ColorsApplied = true;
  if (ForeignDialog) {
    SetTreeBackground(Handle, cl::clWindow);
    return;
  }
  const TsGeneralData* section = SectionOf(SkinData);
  if (!section) return;
  cl::TControl* owner = SkinData->OwnerControl;
  if (!owner) {
    SetTreeBackground(Handle, section->HotColor);
    return;
  }
  if (!SkinData->CustomFont() && owner->Font()->Color() != section->HotFontColor[0])
    owner->Font()->SetColor(section->HotFontColor[0]);
  if (!SkinData->CustomColor() && cl::ColorToRGB(owner->Color()) != section->HotColor)
    SetTreeBackground(Handle, section->HotColor);
}

void TacTreeViewWnd::AdapterWndProc(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_ERASEBKGND: OnEraseBackground(Message); return;
    case win::WM_LBUTTONUP:
      TacEditWnd::AdapterWndProc(Message);
      // Released after the base adapter has handled the button, so the mouse capture does not
      // outlast the click.
      win::ReleaseCapture();
      return;
  }
  TacEditWnd::AdapterWndProc(Message);
}

void TacTreeViewWnd::OnEraseBackground(cl::TMessage& Message) {
  // A tree that draws itself in its own handler erases its own background.
  if (MethodAssigned(SkinData ? SkinData->OwnerControl : nullptr, "OnAdvancedCustomDraw")) {
    PassOn(Message);
    return;
  }
  Message.Result = 0;
  if (!SkinData) return;
  // Updating() is asked once and its answer stored in the flag tested next; nothing is painted
  // while it is set.
  SkinData->SetUpdating(SkinData->Updating());
  if (SkinData->UpdatingFlag()) return;
  if (SkinData->BGChanged) PrepareAdapterCache(SkinData, Handle, ForeignDialog);
  // Refreshes WndSize, which bounds the fill below.
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  const TAdapterDc dc(Handle, reinterpret_cast<win::HDC>(Message.WParam));
  FillRectColor(dc.Dc(), {0, 0, WndSize.x, WndSize.y}, BackgroundColor());
}

}  // namespace skin
