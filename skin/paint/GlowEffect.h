#pragma once
// The soft glow around a control or title button under the mouse: a borderless, click-through
// window with per-pixel alpha laid around the control, painted from a glow mask of the skin by
// nine-slice painting. Glows live in one process-wide list; the callers decide when to show one.
#include <cstdint>
#include <memory>
#include <string>

#include "classlib/Component.h"
#include "classlib/Types.h"
#include "classlib/controls/Messages.h"
#include "platform/gdi/GdiTypes.h"
#include "skin/paint/GlowHandle.h"

namespace cl {
class TBitmap;
class TForm;
}  // namespace cl

namespace skin {

class TsSkinManager;

// Every glow is shown with this blend: the picture's own alpha, at full strength.
inline constexpr win::BLENDFUNCTION GlowBlend{win::AC_SRC_OVER, 0, 255, win::AC_SRC_ALPHA};

class TacGlowEffect {
 public:
  explicit TacGlowEffect(TsSkinManager* AManager);
  // The form gets its own window method back and goes with the glow.
  ~TacGlowEffect();
  TacGlowEffect(const TacGlowEffect&) = delete;
  TacGlowEffect& operator=(const TacGlowEffect&) = delete;

  // Lays the glow around R (screen coordinates), cut to VisibleR (the visible part of the control in
  // its own coordinates), above OwnerWnd when that one is topmost. Once: a glow is never moved.
  void Show(const cl::TRect& R, const cl::TRect& VisibleR, win::HWND OwnerWnd);

  TsSkinManager* Manager;
  // The top-level window of the glowing control: the glow goes when another window covers it.
  win::HWND OwnerWnd = nullptr;
  int MaskIndex = -1;
  int Margin = 0;
  cl::TOwned<cl::TForm> GlowForm;
  std::unique_ptr<cl::TBitmap> GlowBitmap;
  cl::TWndMethod SavedWndMethod;

 private:
  void PaintGlowBitmap(int W, int H);
  void GlowWndProc(cl::TMessage& Message);
};

// Where a glow window goes and which part of the full glow picture it shows.
struct TGlowPlacement {
  cl::TRect Window;        // screen coordinates
  cl::TPoint PictureFrom;  // the window's top-left pixel in the full picture
  int FullWidth = 0, FullHeight = 0;
};
// Margins L, T, Rt, B of the glow mask and the glow's Margin m: the full picture is R grown by the
// margins less m on every side, then cut to the visible part of the control.
TGlowPlacement PlaceGlow(const cl::TRect& R, const cl::TRect& VisibleR, int L, int T, int Rt, int B, int m);

// Shows the glow MaskName + "0" of section SectionName (Manager nil: the default manager) around R;
// an empty handle when layered windows are missing or the section has no such mask. Flag is not used.
TGlowHandle ShowGlow(const cl::TRect& R, const cl::TRect& VisibleR, const std::string& SectionName,
                     TsSkinManager* Manager, win::HWND OwnerWnd, std::uint8_t Flag, int Margin,
                     const std::string& MaskName);
// Frees the glow; an empty, stale or already hidden handle does nothing.
void HideGlow(TGlowHandle Handle);
// Frees every glow and starts a new generation of handles; also run at exit.
void ClearGlows();
// Frees every glow whose control another window now covers under the pointer.
void HideCoveredGlows();
// The glow of a handle; nil when it is hidden or stale.
TacGlowEffect* FindGlow(TGlowHandle Handle);

// Start-up and shut-down of the glow unit: the controls' skin state reaches the glows through the
// link set here, and every glow goes at the end.
void InitGlows();
void DoneGlows();

}  // namespace skin
