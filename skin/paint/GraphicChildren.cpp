#include "skin/paint/GraphicChildren.h"

#include <optional>

#include "classlib/comctrls/ToolBar.h"
#include "classlib/controls/GraphicControl.h"
#include "classlib/controls/WinControl.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/GdiHandle.h"
#include "classlib/graphics/MemoryDC.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/window/Messages.h"
#include "skin/data/RectUtils.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sMaskData.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinCommandSenders.h"

namespace skin {

namespace {

// Button-like tool buttons are painted by their toolbar.
bool LeftToToolBar(const cl::TControl& Child) {
  const auto* button = dynamic_cast<const cl::TToolButton*>(&Child);
  return button && button->Style() < cl::tbsSeparator;
}

bool PaintsAsGraphicChild(const cl::TControl& Child) {
  if (!Child.Visible() && !Child.HasState(cl::csDesigning)) return false;
  if (!dynamic_cast<const cl::TGraphicControl*>(&Child)) return false;
  if (Child.Width() < 1 || Child.Height() < 1) return false;
  if ((Child.ControlStyle() & cl::csNoDesignVisible) || Child.HasState(cl::csDestroying)) return false;
  return !LeftToToolBar(Child);
}

bool PaintsAsGraphicChild(win::HDC DC, const cl::TControl& Child) {
  if (!PaintsAsGraphicChild(Child)) return false;
  const cl::TRect bounds = Child.BoundsRect();
  return win::RectVisible(DC, &bounds);
}

bool ClipBoxEmpty(win::HDC DC) {
  win::RECT box{};
  return win::GetClipBox(DC, &box) == win::NULLREGION || box.right <= box.left || box.bottom <= box.top;
}

// The off-screen picture the children are painted into, of the parent's size.
class ChildCanvas {
 public:
  explicit ChildCanvas(const cl::TWinControl& Parent)
      : m_bitmap(ScreenCompatibleBitmap(Parent.Width(), Parent.Height()), true), m_dc(m_bitmap.Get()) {}
  win::HDC Handle() const { return m_dc.Handle(); }

 private:
  static win::HBITMAP ScreenCompatibleBitmap(int Width, int Height) {
    const win::ScreenDC screenDC;
    const win::HDC screen = screenDC.Get();
    return win::CreateCompatibleBitmap(screen, Width, Height);
  }

  cl::TGdiHandle<win::HBITMAP> m_bitmap;
  cl::TMemoryDC m_dc;
};

void FillChildBackgrounds(win::HDC DC, win::HDC Memory, cl::TWinControl& Parent, const BackgroundQuery& Query) {
  for (int i = 0; i < Parent.ControlCount(); ++i) {
    cl::TControl* child = Parent.Controls(i);
    if (!PaintsAsGraphicChild(DC, *child)) continue;
    const cl::TRect bounds = child->BoundsRect();
    if (child->ControlStyle() & cl::csOpaque)
      FillRectColor(Memory, bounds, QueryControlColor(child));
    else if (Query.Kind == BackgroundBitmap && Query.Bitmap)
      win::BitBlt(Memory, bounds.left, bounds.top, child->Width(), child->Height(), Query.Bitmap->Canvas()->Handle(),
                  bounds.left + Query.OffsetX, bounds.top + Query.OffsetY, win::SRCCOPY);
    else
      FillRectColor(Memory, bounds, Query.Color);
  }
}

// Origin is the parent's client origin in Memory.
void PaintChild(win::HDC Memory, const cl::TWinControl& Parent, cl::TControl& Child, const cl::TPoint& Origin = {}) {
  const win::DcStateSaver saved(Memory);
  cl::MoveWindowOrg(Memory, Origin.x + Child.Left(), Origin.y + Child.Top());
  win::IntersectClipRect(Memory, 0, 0, Child.Width(), Child.Height());
  const cl::TControlState before = Child.ControlState();
  const win::ScopeGuard restoreState([&Child, before] { Child.SetControlState(before); });
  if (Parent.ControlState() & cl::csPaintCopy) Child.SetControlState(before | cl::csPaintCopy);
  Child.Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(Memory), 0);
}

}  // namespace

void PaintGraphicChildren(win::HDC DC, cl::TWinControl* Parent, const cl::TPoint& Offset) {
  if (!Parent || Parent->ControlCount() == 0) return;
  if (!Parent->Visible() && !Parent->HasState(cl::csDesigning)) return;
  if (ClipBoxEmpty(DC)) {
    SendSkinCommandToControl(Parent, CmdSetChildPaintPending, 0);
    return;
  }
  BackgroundQuery query;
  QueryParentBackground(query, Parent, false);
  const auto* form = dynamic_cast<const cl::TCustomForm*>(Parent);
  const bool mdiMain = form && form->FormStyle() == cl::fsMDIForm;

  std::optional<ChildCanvas> canvas;
  for (int i = 0; i < Parent->ControlCount(); ++i) {
    cl::TControl* child = Parent->Controls(i);
    if (!PaintsAsGraphicChild(DC, *child)) continue;
    if (mdiMain && child->Align() != cl::alNone) child->Perform(SM_ALPHACMD, SkinCommandWParam(CmdMDIGraphicChild), 0);
    if (!canvas) {
      canvas.emplace(*Parent);
      FillChildBackgrounds(DC, canvas->Handle(), *Parent, query);
    }
    PaintChild(canvas->Handle(), *Parent, *child);
  }
  if (!canvas) return;
  for (int i = 0; i < Parent->ControlCount(); ++i) {
    cl::TControl* child = Parent->Controls(i);
    if (!PaintsAsGraphicChild(DC, *child)) continue;
    if (win::GetPixel(canvas->Handle(), child->Left(), child->Top()) == TransparentKeyColor) continue;
    win::BitBlt(DC, child->Left() + Offset.x, child->Top() + Offset.y, child->Width(), child->Height(),
                canvas->Handle(), child->Left(), child->Top(), win::SRCCOPY);
  }
}

std::unique_ptr<cl::TBitmap> PaintedBehind(const cl::TControl& Control, const CacheRef& Behind) {
  cl::TWinControl* parent = Control.Parent();
  if (!parent) return nullptr;
  const cl::TRect place = Control.BoundsRect();
  std::unique_ptr<cl::TBitmap> picture;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    cl::TControl* child = parent->Controls(i);
    if (!RectsOverlap(place, child->BoundsRect()) || !PaintsAsGraphicChild(*child)) continue;
    if (!picture) {
      picture = NewBitmap24(Control.Width(), Control.Height());
      const win::HDC dc = picture->Canvas()->Handle();
      if (Behind.Ready && Behind.Bitmap)
        win::BitBlt(dc, 0, 0, Control.Width(), Control.Height(), Behind.Bitmap->Canvas()->Handle(),
                    Behind.X + place.left, Behind.Y + place.top, win::SRCCOPY);
      else
        FillRectColor(dc, {0, 0, Control.Width(), Control.Height()}, Behind.FillColor);
    }
    PaintChild(picture->Canvas()->Handle(), *parent, *child, {-place.left, -place.top});
  }
  return picture;
}

}  // namespace skin
