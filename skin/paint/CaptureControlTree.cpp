/*
 * Paints a control and its windowed descendants into one bitmap by recursion, with every level
 * drawing at the origin of the same DC. Before each descent the DC is saved and its origin moved
 * to the child's place, and the clip set on entry then narrows the one inherited from the parent.
 * An MDI form gets a second pass for its MDI children.
 */
#include "skin/paint/CaptureControlTree.h"

#include "classlib/controls/WinControl.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/WindowPos.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/SkinCommandSenders.h"

namespace skin {

namespace {

win::WPARAM AsWParam(win::HDC Dc) { return reinterpret_cast<win::WPARAM>(Dc); }

void PaintWindowed(win::HDC Dc, cl::TWinControl& Control) {
  if (AskControl(&Control, CmdIsHandled) != 0) {
    win::SendMessageA(Control.Handle(), win::WM_PRINT, AsWParam(Dc), 0);
  } else {
    Control.PaintTo(Dc, 0, 0);
  }
}

}  // namespace

void CaptureControlTree(cl::TBitmap* Bitmap, cl::TControl* Control) {
  if (!Bitmap || !Control || !Control->Visible()) return;
  const win::HDC dc = Bitmap->Canvas()->Handle();
  win::IntersectClipRect(dc, 0, 0, Control->Width(), Control->Height());
  auto* windowed = dynamic_cast<cl::TWinControl*>(Control);
  if (!windowed) {
    Control->Perform(win::WM_PRINT, AsWParam(dc), 0);
    return;
  }
  PaintWindowed(dc, *windowed);
  for (int i = 0; i < windowed->ControlCount(); ++i) {
    auto* child = dynamic_cast<cl::TWinControl*>(windowed->Controls(i));
    if (!child || !child->Visible()) continue;
    // The saver lives for one turn of the loop, so the moved origin and narrowed clip end before
    // the next sibling; otherwise the offsets would add up.
    const win::DcStateSaver saved(dc);
    cl::MoveWindowOrg(dc, child->Left(), child->Top());
    CaptureControlTree(Bitmap, child);
  }
  // MDI children live in the client window, not among the form's controls. They come after the form,
  // whose client window paints its background over the whole client area, and lie where they are in
  // the form's window.
  auto* form = dynamic_cast<cl::TCustomForm*>(Control);
  if (!form || form->FormStyle() != cl::fsMDIForm) return;
  win::RECT frame{};
  win::GetWindowRect(form->Handle(), &frame);
  // Later children paint over earlier ones, so counting down leaves child 0 on top where they
  // overlap.
  for (int i = form->MDIChildCount() - 1; i >= 0; --i) {
    cl::TCustomForm* child = form->MDIChildren(i);
    if (!child->Visible()) continue;
    win::RECT place{};
    win::GetWindowRect(child->Handle(), &place);
    const win::DcStateSaver saved(dc);
    // Both rectangles are in screen coordinates: a form at left 100 and a child at left 140 move
    // the origin by 40.
    cl::MoveWindowOrg(dc, place.left - frame.left, place.top - frame.top);
    CaptureControlTree(Bitmap, child);
  }
}

}  // namespace skin
