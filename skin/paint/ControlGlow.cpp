/*
 * Keeps one glow at a time per control state and places it on the screen. UpdateGlow first asks
 * the manager and the section whether a glow is possible, then has either the owner control or the
 * bare window measured in screen coordinates, along with the part of it that can be seen.
 * ShowSectionGlow takes both, and its result is stored in SkinData.Glow. An earlier glow has to be
 * hidden before that store, because HideControlGlow finds the glow through the stored handle.
 */
#include "skin/paint/ControlGlow.h"

#include "classlib/controls/WinControl.h"
#include "classlib/forms/Form.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/ControlTree.h"
#include "skin/paint/GlowLink.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// A window DC covers the frame as well as the client area, so the box is measured from the corner
// that GetWindowRect gives.
cl::TRect WindowClipBox(win::HWND Wnd) {
  cl::TRect clip{};
  const win::HDC dc = win::GetWindowDC(Wnd);
  win::GetClipBox(dc, &clip);
  win::ReleaseDC(Wnd, dc);
  return clip;
}

// The part of a windowless control that its parent shows, in the control's own coordinates.
cl::TRect VisiblePartOf(cl::TControl& Control) {
  cl::TRect clip{};
  if (cl::TWinControl* parent = Control.Parent(); parent && parent->HandleAllocated()) {
    const win::HDC dc = win::GetDC(parent->Handle());
    win::GetClipBox(dc, &clip);
    win::ReleaseDC(parent->Handle(), dc);
  }
  // The clip box is in the parent's client coordinates and is shifted by the control's place: Left
  // -5, Width 40 and clip.right 30 give a part from 5 to 35.
  const int l = Control.Left(), t = Control.Top(), w = Control.Width(), h = Control.Height();
  return {l < 0 ? -l : 0, t < 0 ? -t : 0, l + w > clip.right ? clip.right - l : w,
          t + h > clip.bottom ? clip.bottom - t : h};
}

void ShowGlowAround(TsCommonData& SkinData, const TsGeneralData& Section) {
  cl::TControl& owner = *SkinData.OwnerControl;
  cl::TCustomForm* form = cl::GetParentForm(&owner);
  if (!form) return;
  HideControlGlow(SkinData);
  cl::TRect r{}, clip{};
  if (auto* windowed = dynamic_cast<cl::TWinControl*>(&owner)) {
    win::GetWindowRect(windowed->Handle(), &r);
    clip = WindowClipBox(windowed->Handle());
  } else {
    const cl::TPoint p = owner.ClientToScreen({0, 0});
    r = {p.x, p.y, p.x + owner.Width(), p.y + owner.Height()};
    clip = VisiblePartOf(owner);
  }
  SkinData.Glow =
      ShowSectionGlow(r, clip, SkinData.SkinSection(), SkinData.SkinManager(), form->Handle(), Section.GlowMargin);
}

}  // namespace

void UpdateGlow(TsCommonData& SkinData, bool OnlyIfNone, win::HWND Wnd) {
  const TsGeneralData* section = SkinData.Section();
  if (!ManagerAllowsGlowing(SkinData.SkinManager()) || !section || section->GlowCount < 1) return;
  if (cl::TControl* owner = SkinData.OwnerControl) {
    const bool pressed = owner->ControlState() & cl::csLButtonDown;
    if (SkinData.MouseOver && !pressed && (!OnlyIfNone || SkinData.Glow.Empty()))
      ShowGlowAround(SkinData, *section);
    else
      HideControlGlow(SkinData);
    return;
  }
  if (!Wnd) return;
  // A glow shown before would stay on the screen with nothing left to hide it.
  HideControlGlow(SkinData);
  // No mouse or button state is tested for a bare window; the call itself asks for the glow.
  cl::TRect r{};
  win::GetWindowRect(Wnd, &r);
  SkinData.Glow = ShowSectionGlow(r, WindowClipBox(Wnd), SkinData.SkinSection(), SkinData.SkinManager(),
                                  GetTopParentWindow(Wnd), section->GlowMargin);
}

void HideControlGlow(TsCommonData& SkinData) {
  HideGlowOf(SkinData.Glow);
  SkinData.Glow = {};
}

}  // namespace skin
