/*
 * Answers questions about controls and windows by walking their links or measuring them. None of
 * the functions changes a control or keeps state, so they can be called in any order.
 * ControlIsReady and GetOwnerForm accept a null pointer, but SumAlignedSizes uses Parent untested.
 */
#include "skin/paint/ControlTree.h"

#include "classlib/controls/WinControl.h"
#include "classlib/forms/Form.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

namespace skin {

bool ControlIsReady(const cl::TControl* Control) {
  if (!Control || !Control->Parent()) return false;
  if (auto* windowed = dynamic_cast<const cl::TWinControl*>(Control); windowed && !windowed->HandleAllocated())
    return false;
  if (Control->ControlState() & (cl::csCreating | cl::csReadingState)) return false;
  return !Control->HasState(cl::csLoading | cl::csDestroying);
}

// Follows owners, not parents, so a control placed on another form yields the form that owns it.
cl::TCustomForm* GetOwnerForm(cl::TComponent* Component) {
  for (; Component; Component = Component->Owner())
    if (auto* form = dynamic_cast<cl::TCustomForm*>(Component)) return form;
  return nullptr;
}

cl::TRect GetClientRectInWindow(win::HWND Wnd) {
  win::RECT client{}, window{};
  win::GetClientRect(Wnd, &client);
  win::GetWindowRect(Wnd, &window);
  win::POINT origin{0, 0};
  // The client corner on the screen minus the window's corner is the shift: 108 - 100 moves a
  // client area of 0 to 300 to 8 to 308.
  win::MapWindowPoints(Wnd, nullptr, &origin, 1);
  const int dx = origin.x - window.left, dy = origin.y - window.top;
  return {client.left + dx, client.top + dy, client.right + dx, client.bottom + dy};
}

int SumAlignedSizes(const cl::TWinControl* Parent, cl::TAlign Align, bool WithGraphic) {
  int sum = 0;
  for (int i = 0; i < Parent->ControlCount(); ++i) {
    const cl::TControl* child = Parent->Controls(i);
    if (!child->Visible() || child->Align() != Align) continue;
    if (!WithGraphic && !dynamic_cast<const cl::TWinControl*>(child)) continue;
    sum += Align == cl::alTop || Align == cl::alBottom ? child->Height() : child->Width();
  }
  return sum;
}

win::UINT AlignToTextFlags(const cl::TControl* /*Control*/, cl::TAlignment Alignment) {
  // Indexed by Alignment, so the order must follow the values of cl::TAlignment. DT_VCENTER takes
  // effect only together with DT_SINGLELINE, which is not among the flags returned.
  static constexpr win::UINT horizontal[] = {win::DT_LEFT, win::DT_RIGHT, win::DT_CENTER};
  // Controls here are always laid out left to right (the class library has no right-to-left
  // reading), so the control adds nothing to the flags.
  return horizontal[Alignment] | win::DT_EXPANDTABS | win::DT_VCENTER;
}

win::HWND GetTopParentWindow(win::HWND Wnd) {
  for (win::HWND parent = win::GetParent(Wnd); parent; parent = win::GetParent(Wnd)) Wnd = parent;
  return Wnd;
}

}  // namespace skin
