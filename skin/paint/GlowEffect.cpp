/*
 * Shows a glow around a control as a separate layered window that lets the mouse through. ShowGlow
 * finds the mask in the skin, puts a new glow into a shared list and lets it place, paint and show
 * its window; the caller keeps a handle of slot index and generation. HideGlow empties the slot,
 * and ClearGlows drops the whole list and makes the old handles invalid. The watch for covering
 * windows is on from the first glow until the last one goes. InitGlows makes these routines
 * reachable through the glow link, and DoneGlows takes them back.
 */
#include "skin/paint/GlowEffect.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/RectUtils.h"
#include "skin/paint/CacheRef.h"
#include "skin/paint/GlowCover.h"
#include "skin/paint/GlowLink.h"
#include "skin/paint/LayeredWindows.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MaskPainting.h"
#include "skin/paint/PaintBitmaps.h"

namespace skin {

namespace {

// Freed glows leave an empty slot: a handle names its slot for as long as the generation lasts.
std::vector<std::unique_ptr<TacGlowEffect>> g_glows;
// Goes up with every ClearGlows. The new list starts again at index 0, and without this number an
// old handle would reach a newer glow in the same slot.
std::uint32_t g_generation = 0;

// True also for a slot that has been emptied, so users of the slot still have to expect nil there.
bool Current(TGlowHandle Handle) {
  return Handle.Generation == g_generation && Handle.Index >= 0 && Handle.Index < static_cast<int>(g_glows.size());
}

}  // namespace

// VisibleR is relative to the control's own top left corner, R is not. With R = (100, 50, 200,
// 80), mask margins of 10 and m = 2, the full picture is 116 x 46 and the window (92, 42, 208,
// 88).
TGlowPlacement PlaceGlow(const cl::TRect& R, const cl::TRect& VisibleR, int L, int T, int Rt, int B, int m) {
  const int width = RectWidth(R), height = RectHeight(R);
  const int fullW = width + L + Rt - 2 * m, fullH = height + T + B - 2 * m;
  const int vw = RectWidth(VisibleR), vh = RectHeight(VisibleR);
  int cutLeft = 0, cutTop = 0, cutRight = 0, cutBottom = 0;
  // A control partly hidden (by its parent's edges) glows only where it shows.
  if (vw != width || vh != height) {
    // A cut side loses its glow margin along with the hidden part. In the example above, 30 hidden
    // pixels on the left cut 10 + 30 - 2 = 38, so the window starts at 130, exactly where the
    // control becomes visible.
    cutLeft = VisibleR.left != 0 ? L + VisibleR.left - m : 0;
    cutTop = VisibleR.top != 0 ? T + VisibleR.top - m : 0;
    // With both sides cut, what remains is exactly the visible width; with only the right one cut,
    // the left margin stays in the window.
    if (VisibleR.right != width) cutRight = cutLeft != 0 ? fullW - cutLeft - vw : width - vw + Rt - m;
    if (VisibleR.bottom != height) cutBottom = cutTop == 0 ? height - vh + B - m : fullH - cutTop - vh;
  }
  const int left = R.left - L + m + cutLeft, top = R.top - T + m + cutTop;
  TGlowPlacement place;
  place.Window = {left, top, left + fullW - cutLeft - cutRight, top + fullH - cutTop - cutBottom};
  place.PictureFrom = {cutLeft, cutTop};
  place.FullWidth = fullW;
  place.FullHeight = fullH;
  return place;
}

TacGlowEffect::TacGlowEffect(TsSkinManager* AManager) : Manager(AManager) {}

TacGlowEffect::~TacGlowEffect() {
  // The procedure set in Show captures this object. The form gets its own one back first, so
  // messages sent while it is destroyed do not reach a half-destroyed glow.
  if (GlowForm) GlowForm->SetWindowProc(SavedWndMethod);
}

void TacGlowEffect::Show(const cl::TRect& R, const cl::TRect& VisibleR, win::HWND OwnerWnd) {
  const TsLoadedSkin* skin = LoadedSkinOf(Manager);
  // A glow is shown once; a second call returns here because the form already exists.
  if (GlowForm || !skin || !skin->IsValidImgIndex(MaskIndex)) return;
  this->OwnerWnd = OwnerWnd;
  GlowForm = cl::MakeComponent<cl::TForm>();
  SavedWndMethod = GlowForm->WindowProc();
  GlowForm->SetWindowProc([this](cl::TMessage& Message) { GlowWndProc(Message); });
  GlowForm->SetControlStyle(GlowForm->ControlStyle() & ~cl::csCaptureMouse);
  GlowForm->SetBorderStyle(cl::bsNone);

  const TGlowPlacement place =
      PlaceGlow(R, VisibleR, skin->GetMaskMarginLeft(MaskIndex), skin->GetMaskMarginTop(MaskIndex),
                skin->GetMaskMarginRight(MaskIndex), skin->GetMaskMarginBottom(MaskIndex), Margin);
  const int w = RectWidth(place.Window), h = RectHeight(place.Window);
  // Nothing to show, for instance for a wholly hidden control. The form stays without a picture
  // and is freed with the glow.
  if (w <= 0 || h <= 0 || place.FullWidth <= 0 || place.FullHeight <= 0) return;
  // Painted at full size even when the control is cut off, so that the mask keeps its proportions;
  // the window then shows a section of it.
  PaintGlowBitmap(place.FullWidth, place.FullHeight);
  GlowForm->SetBounds(place.Window.left, place.Window.top, w, h);
  if (OwnerWnd && (win::GetWindowLongW(OwnerWnd, win::GWL_EXSTYLE) & win::WS_EX_TOPMOST))
    GlowForm->SetFormStyle(cl::fsStayOnTop);

  const win::HWND wnd = GlowForm->Handle();
  // WS_EX_LAYERED must be set before the update below, which fails on other windows.
  // WS_EX_TRANSPARENT lets clicks through, and WS_EX_TOOLWINDOW keeps the glow off the taskbar.
  win::SetWindowLongW(
      wnd, win::GWL_EXSTYLE,
      win::GetWindowLongW(wnd, win::GWL_EXSTYLE) | win::WS_EX_LAYERED | win::WS_EX_TOOLWINDOW | win::WS_EX_TRANSPARENT);
  {
    const win::ScreenDC screenDC;
    const win::HDC screen = screenDC.Get();
    win::SIZE size{w, h};
    // The visible part of the picture is where the window starts.
    win::POINT from = place.PictureFrom;
    win::BLENDFUNCTION blend = GlowBlend;
    // The nil position leaves the window where SetBounds put it.
    UpdateLayeredWindowProc(wnd, screen, nullptr, &size, GlowBitmap->Canvas()->Handle(), &from, 0, &blend,
                            win::ULW_ALPHA);
  }
  // Shown without activation, so the focus stays where it is.
  win::ShowWindow(wnd, win::SW_SHOWNOACTIVATE);
  // The window keeps its picture.
  GlowBitmap.reset();
}

void TacGlowEffect::PaintGlowBitmap(int W, int H) {
  GlowBitmap = NewBitmap32(W, H);
  // All bytes 0: fully transparent where the mask paints nothing.
  for (int y = 0; y < H; ++y) std::memset(GlowBitmap->ScanLine(y), 0, static_cast<std::size_t>(W) * 4);
  // Relies on Show having checked that a skin is loaded and MaskIndex is valid.
  PaintSkinRect(GlowBitmap.get(), {0, 0, W, H}, true, EmptyCacheRef, LoadedSkinOf(Manager)->ma[MaskIndex], 0, false);
}

// Mouse input passes to the windows below, also where the window manager asks the glow itself.
void TacGlowEffect::GlowWndProc(cl::TMessage& Message) {
  if (Message.Msg == win::WM_NCHITTEST) {
    Message.Result = win::HTTRANSPARENT;
    return;
  }
  SavedWndMethod(Message);
}

TGlowHandle ShowGlow(const cl::TRect& R, const cl::TRect& VisibleR, const std::string& SectionName,
                     TsSkinManager* Manager, win::HWND OwnerWnd, std::uint8_t, int Margin,
                     const std::string& MaskName) {
  if (!LayeredWindowsAvailable()) return {};
  auto glow = std::make_unique<TacGlowEffect>(Manager ? Manager : DefaultSkinManager());
  const TsLoadedSkin* skin = LoadedSkinOf(glow->Manager);
  // The mask is looked up under its name with a 0 appended, as in GLOW0. Without a skin or such a
  // mask the caller gets an empty handle and the list stays unchanged.
  const int mask = skin ? skin->FindMaskIndexExact(SectionName, MaskName + "0") : -1;
  if (mask < 0) return {};
  glow->MaskIndex = mask;
  glow->Margin = Margin;
  TacGlowEffect& shown = *g_glows.emplace_back(std::move(glow));
  // Taken before Show, whose window messages could change the list. The reference above is to the
  // glow itself and so survives a growing vector.
  const TGlowHandle handle{static_cast<int>(g_glows.size()) - 1, g_generation};
  shown.Show(R, VisibleR, OwnerWnd);
  WatchForCoveredGlows(true);
  return handle;
}

void HideGlow(TGlowHandle Handle) {
  if (!Current(Handle)) return;
  // The slot is emptied, not erased, because erasing would shift the indices that other handles
  // hold. Hiding a glow twice does no harm.
  g_glows[static_cast<std::size_t>(Handle.Index)].reset();
  if (std::ranges::none_of(g_glows, [](const auto& glow) { return glow != nullptr; })) WatchForCoveredGlows(false);
}

void HideCoveredGlows() {
  // By slot and handle: a glow's window sends messages as it goes, and the list may change meanwhile.
  const std::uint32_t generation = g_generation;
  for (std::size_t i = 0; i < g_glows.size(); ++i) {
    const TacGlowEffect* glow = g_glows[i].get();
    // A glow whose Show ended early has a form but may have no window to test.
    if (glow && glow->GlowForm && glow->GlowForm->HandleAllocated() &&
        GlowCoveredAtPointer(glow->GlowForm->Handle(), glow->OwnerWnd))
      HideGlow({static_cast<int>(i), generation});
  }
}

void ClearGlows() {
  // Taken out first: the list is empty and the new generation in force while the glows go.
  auto glows = std::move(g_glows);
  g_glows.clear();
  // The old glows die with the local list at the end of the function, after this step, so a
  // HideGlow that arrives meanwhile finds its handle out of date.
  ++g_generation;
  WatchForCoveredGlows(false);
}

TacGlowEffect* FindGlow(TGlowHandle Handle) {
  return Current(Handle) ? g_glows[static_cast<std::size_t>(Handle.Index)].get() : nullptr;
}

void InitGlows() {
  // Callers through the link do not choose a mask name: it is fixed to GLOW here.
  SetGlowLink({[](const cl::TRect& R, const cl::TRect& VisibleR, const std::string& SectionName, TsSkinManager* Manager,
                  win::HWND OwnerWnd,
                  int Margin) { return ShowGlow(R, VisibleR, SectionName, Manager, OwnerWnd, 255, Margin, "GLOW"); },
               HideGlow, ClearGlows});
}

void DoneGlows() {
  // The link is emptied first, so that no new glow can come in through it while the list is
  // cleared.
  SetGlowLink({});
  ClearGlows();
}

}  // namespace skin
