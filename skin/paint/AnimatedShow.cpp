/*
 * Cross-fades a control from the photographed screen to its new look on an overlay window, then
 * reveals the control itself. PrepareOutputWindow photographs the screen and shows the overlay;
 * AnimatedShowControl calls it if no overlay exists, captures the control off-screen, plays the
 * frames and uncovers the control. Photograph, capture context and running flag are file-wide
 * state, so only one animation can exist at a time. Scope guards call ForgetAnimation, so an
 * exception cleans up as a normal end does.
 */
#include "skin/paint/AnimatedShow.h"

#include <algorithm>
#include <memory>

#include "classlib/Win32Version.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/ScopeGuard.h"
#include "platform/clock/Sleep.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/Blends.h"
#include "skin/paint/CaptureControlTree.h"
#include "skin/paint/OutputWindow.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinCommandSenders.h"

namespace skin {

namespace {

constexpr int kFramePause = 8;

std::unique_ptr<cl::TBitmap> g_screenSnapshot;
win::HDC g_captureDc = nullptr;
bool g_running = false;
TProviderWindowRegion g_providerWindowRegion = nullptr;

// What an animation leaves behind goes with it, however it ends.
void ForgetAnimation() {
  FreeOutputWindow();
  g_screenSnapshot.reset();
  g_captureDc = nullptr;
}

void CopyPicture(win::HDC Dst, cl::TBitmap& Picture) {
  win::BitBlt(Dst, 0, 0, Picture.Width(), Picture.Height(), Picture.Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

std::unique_ptr<cl::TBitmap> PhotographScreen(const win::RECT& Area, int Width, int Height) {
  auto photo = NewBitmap24(Width, Height);
  // A null window gives the context of the whole screen, so Area has to be in screen coordinates,
  // as GetWindowRect returns it.
  const win::HDC screen = win::GetWindowDC(nullptr);
  const win::ScopeGuard release([screen] { win::ReleaseDC(nullptr, screen); });
  win::BitBlt(photo->Canvas()->Handle(), 0, 0, Width, Height, screen, Area.left, Area.top, win::SRCCOPY);
  return photo;
}

// Right above the control among its siblings, so that what lies above the control stays above.
void PlaceRightAbove(win::HWND Overlay, win::HWND Control) {
  const win::HWND above = win::GetWindow(Control, win::GW_HWNDPREV);
  if (above == Overlay) return;
  // SetWindowPos puts a window below the one named, so naming the control's upper neighbour lands
  // the overlay between the two.
  win::SetWindowPos(Overlay, above ? above : win::HWND_TOP, 0, 0, 0, 0,
                    win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

std::unique_ptr<cl::TBitmap> CaptureNewPicture(cl::TWinControl& Control) {
  auto picture = NewBitmap24(Control.Width(), Control.Height());
  cl::TCanvas* canvas = picture->Canvas();
  canvas->Lock();
  const win::ScopeGuard unlock([canvas] { canvas->Unlock(); });
  // Declared after the unlock guard and so undone first: AnimationCaptureDC stops giving out this
  // context before the canvas is unlocked.
  const win::TemporaryChange capturing(g_captureDc, canvas->Handle());
  CaptureControlTree(picture.get(), &Control);
  return picture;
}

// A skinned form's overlay takes the form's shape.
void ShapeLikeForm(win::HWND Overlay, cl::TWinControl& Control) {
  if (!g_providerWindowRegion || !dynamic_cast<cl::TCustomForm*>(&Control)) return;
  const win::LRESULT provider = AskControl(&Control, CmdGetProvider);
  if (!provider) return;
  // SetWindowRgn takes ownership of the region, so it is not deleted here and the callback must
  // return a new one each time.
  win::SetWindowRgn(Overlay, g_providerWindowRegion(reinterpret_cast<TsSkinProvider*>(provider)), false);
}

// The old picture's weight in frame I of the frames 0 .. N: from 255 down by 255 div N a frame. Past
// 255 frames (Time 2048 and more) that step would be 0 and hold the old picture to the end; a step
// of 1 still fades, and shows the new picture from frame 255 on.
int FrameWeight(int I, int N) {
  // Time 80 gives N = 10 and a step of 25, so the weights run 255, 230 and so on down to 5. N must
  // be at least 1, which PlayFrames ensures by its check on Time.
  const int step = std::max(1, 255 / N);
  return std::max(0, 255 - step * I);
}

void PlayFrames(win::HDC Dc, cl::TBitmap& Old, cl::TBitmap& New, std::uint16_t Time) {
  if (Time < kFramePause) return;
  const int frames = Time / kFramePause;
  auto frame = NewBitmap32(New.Width(), New.Height());
  for (int i = 0; i <= frames; ++i) {
    CrossFadeBitmaps(frame.get(), &Old, &New, nullptr, static_cast<std::uint16_t>(FrameWeight(i, frames)));
    CopyPicture(Dc, *frame);
    if (i < frames) win::Sleep(kFramePause);
  }
}

void RevealControl(cl::TWinControl& Control) {
  win::SendMessageA(Control.Handle(), win::WM_SETREDRAW, 1, 0);
  // From Windows Vista on, RDW_UPDATENOW has the control and its children painted before this
  // returns, while the overlay still covers them.
  if (cl::CheckWin32Version(6))
    win::RedrawWindow(
        Control.Handle(), nullptr, nullptr,
        win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
}

// A layered form keeps the overlay shown until the overlay goes.
void HideOverlay(win::HWND Overlay, cl::TWinControl& Control) {
  const bool layeredForm = dynamic_cast<cl::TCustomForm*>(&Control) &&
                           (win::GetWindowLongA(Control.Handle(), win::GWL_EXSTYLE) & win::WS_EX_LAYERED) != 0;
  if (layeredForm) return;
  win::SetWindowPos(
      Overlay, nullptr, 0, 0, 0, 0,
      win::SWP_HIDEWINDOW | win::SWP_NOZORDER | win::SWP_NOREDRAW | win::SWP_NOACTIVATE | win::SWP_NOCOPYBITS);
}

}  // namespace

void PrepareOutputWindow(cl::TWinControl* Control) {
  if (!Control) return;
  win::DismissableScopeGuard undo([] { ForgetAnimation(); });
  win::RECT area{};
  win::GetWindowRect(Control->Handle(), &area);
  // Must come before the overlay is shown, or the overlay would be in the old picture.
  if (!g_screenSnapshot) g_screenSnapshot = PhotographScreen(area, Control->Width(), Control->Height());
  TOutputWindow* overlay = EnsureOutputWindow(Control);
  // A child's overlay joins the same parent and uses its coordinates; without a parent the screen
  // rectangle places it.
  if (cl::TWinControl* parent = Control->Parent()) {
    overlay->SetParent(parent);
    PlaceRightAbove(overlay->Handle(), Control->Handle());
    overlay->SetBoundsRect(Control->BoundsRect());
    win::ShowWindow(overlay->Handle(), win::SW_SHOWNA);
  } else {
    overlay->SetBoundsRect(area);
    win::SetWindowPos(
        overlay->Handle(), nullptr, 0, 0, 0, 0,
        win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW);
  }
  undo.Dismiss();
}

void AnimatedShowControl(cl::TWinControl* Control, std::uint16_t Time) {
  if (!Control) return;
  // Guards run in reverse order: the overlay's context is released while its window still exists,
  // and only then is the overlay freed.
  const win::ScopeGuard endOfAnimation([] { ForgetAnimation(); });
  win::HDC overlayDc = nullptr;
  win::HWND overlay = nullptr;
  const win::ScopeGuard releaseOverlayDc([&] {
    if (overlayDc) win::ReleaseDC(overlay, overlayDc);
  });
  {
    // The flag covers this block only, so it is already restored when RevealControl repaints the
    // control and its children.
    const win::TemporaryChange running(g_running, true);
    if (!OutputWindow()) PrepareOutputWindow(Control);
    overlay = OutputWindow()->Handle();
    const std::unique_ptr<cl::TBitmap> picture = CaptureNewPicture(*Control);
    ShapeLikeForm(overlay, *Control);
    overlayDc = win::GetWindowDC(overlay);
    PlayFrames(overlayDc, *g_screenSnapshot, *picture, Time);
    // The last frame can still hold some of the old picture (weight 5 for Time 80), and a Time
    // below 8 plays none, so the new picture is copied unmixed.
    CopyPicture(overlayDc, *picture);
  }
  RevealControl(*Control);
  HideOverlay(overlay, *Control);
}

bool AnimationRunning() { return g_running; }

win::HDC AnimationCaptureDC() { return g_captureDc; }

void SetProviderWindowRegion(TProviderWindowRegion Region) { g_providerWindowRegion = Region; }

}  // namespace skin
