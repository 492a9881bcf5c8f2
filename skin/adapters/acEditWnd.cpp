/*
 * Gives an edit-like control the skin's colours, frame and scroll bars while the control goes on
 * drawing its own content. AdapterWndProc splits skin commands from window messages; a handler
 * that returns true has finished the message, and one that returns false lets it run through
 * Inherited, which passes it to TacBaseWnd and then calls AfterInherited for the follow-up work.
 * BGChanged links the parts: changes of colour, focus or mouse state set it, and the next frame
 * paint rebuilds the cache because of it. Colours are applied late, by ApplyColorsOnce at the
 * first paint or erase that needs them.
 */
#include "skin/adapters/acEditWnd.h"

#include "classlib/Win32Version.h"
#include "classlib/controls/Control.h"
#include "classlib/controls/WinControl.h"
#include "classlib/forms/Application.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/controls/EditMessages.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/gdi/DcStateSaver.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/AdapterDc.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/AdapterHelpers.h"
#include "skin/adapters/ScrollBarInput.h"
#include "skin/adapters/ScrollBarPainting.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/PublishedProperties.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/AnimatedShow.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlGlow.h"
#include "skin/paint/ControlKinds.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/GlowEffect.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// The class library's reflected key messages (CN_KEYDOWN, CN_KEYUP).
constexpr win::UINT ReflectedKeyDown = 0xBD00;
constexpr win::UINT ReflectedKeyUp = 0xBD01;
// RDW_UPDATENOW has the window and its children painted before the call returns; RedrawFrame below
// lacks it and leaves the painting to the next paint message.
constexpr win::UINT RedrawAll =
    win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW | win::RDW_FRAME;
constexpr win::UINT RedrawFrame = win::RDW_INVALIDATE | win::RDW_FRAME;
// The client area of a WM_PRINT: what the control paints itself, owned windows included.
constexpr win::LPARAM PrintClientFlags = win::PRF_CLIENT | win::PRF_OWNED;
const char* const FocusColorProperty = "FocusColor";

}  // namespace

void TacEditWnd::Create(const TacCreateParams& Params) {
  if (!Params.Handle) return;
  cl::TControl* owner = Params.SkinData ? Params.SkinData->OwnerControl : nullptr;
  // Read before the inherited Create so that the style can be compared afterwards: csOpaque is
  // taken from a list view only if it did not have it before.
  const bool wasOpaque = owner && (owner->ControlStyle() & cl::csOpaque);
  TacBaseWnd::Create(Params);
  // A list view paints its own background around its items.
  if (owner && !wasOpaque && owner->InheritsFrom("TCustomListView"))
    owner->SetControlStyle(owner->ControlStyle() & ~cl::csOpaque);
}

void TacEditWnd::SaveStandardColors() {
  cl::TControl* owner = SkinData ? SkinData->OwnerControl : nullptr;
  if (!owner) return;
  SavedColor = owner->Color();
  SavedFontColor = owner->Font()->Color();
  // FocusColor is looked up by name because not every control publishes it; RestoreStandardColors
  // makes the same test before writing it back.
  if (HasProperty(owner, FocusColorProperty)) SavedFocusColor = GetColorPropByName(owner, FocusColorProperty);
}

void TacEditWnd::RestoreStandardColors() {
  // Nothing is moved or resized; SWP_FRAMECHANGED makes Windows work out the non-client area
  // again. This is done even when there is no owner control.
  win::SetWindowPos(
      Handle, nullptr, 0, 0, 0, 0,
      win::SWP_NOSIZE | win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_FRAMECHANGED | win::SWP_NOOWNERZORDER);
  cl::TControl* owner = SkinData ? SkinData->OwnerControl : nullptr;
  // A control that is being destroyed is left alone, since setting its colours could start new
  // work in it.
  if (!owner || owner->HasState(cl::csDestroying)) return;
  owner->SetColor(SavedColor);
  owner->Font()->SetColor(SavedFontColor);
  if (HasProperty(owner, FocusColorProperty)) SetColorPropByName(owner, FocusColorProperty, SavedFocusColor);
}

void TacEditWnd::ApplySkinColors() {
  // IgnoreStyleChange stays set while the control's properties change. ColorsApplied is set before
  // the changes too, so a paint or erase caused by them finds ApplyColorsOnce with nothing to do
  // instead of entering here again.
  IgnoreStyleChange = true;
  ColorsApplied = true;
  if (cl::TControl* owner = SkinData->OwnerControl) {
    if (!SkinData->CustomColor()) {
      const cl::TColor c = GetControlBgColor(*SkinData, IsHotOrFocused(SkinData), nullptr);
      if (HasProperty(owner, FocusColorProperty)) {
        // Color is written only when it differs, but FocusColor each time, so the control has the
        // same background with and without the focus.
        if (owner->Color() != c) SetColorPropByName(owner, "Color", c);
        SetColorPropByName(owner, FocusColorProperty, c);
      } else if (owner->Color() != c) {
        owner->SetColor(c);
      }
    }
    const TsGeneralData* section = SkinData->Section();
    if (!SkinData->CustomFont() && section && owner->Font()->Color() != section->HotFontColor[0])
      owner->Font()->SetColor(section->HotFontColor[0]);
  } else {
    const TsGeneralData* section = SkinData->Section();
    // Without an owner control there is nothing to set, so the colours are kept for the list
    // painting: the section's colour, or the window colour in a foreign dialog or without a
    // section. The frame colour 0 is black.
    ListBgColor = !ForeignDialog && section ? section->Color : cl::clWindow;
    ListFrameColor = 0;
  }
  // The cache still shows the old colours, so it has to be rebuilt before its next use.
  SkinData->BGChanged = true;
  IgnoreStyleChange = false;
}

void TacEditWnd::ApplyColorsOnce() {
  if (!ColorsApplied) ApplySkinColors();
}

void TacEditWnd::AdapterWndProc(cl::TMessage& Message) {
  if (Detached || !SkinData || !IsSkinned(SkinData, false)) return TacBaseWnd::AdapterWndProc(Message);
  const bool done = IsSkinCommand(Message.Msg) ? HandleSkinCommand(Message) : HandleWindowMessage(Message);
  if (!done) Inherited(Message);
}

void TacEditWnd::Inherited(cl::TMessage& Message) {
  TacBaseWnd::AdapterWndProc(Message);
  AfterInherited(Message);
}

bool TacEditWnd::HandleSkinCommand(cl::TMessage& Message) {
  switch (SkinCommandCode(Message.WParam)) {
    case CmdRefresh:
      if (!IsOwnManager(Message.LParam)) return false;
      // The inherited refresh comes first, so the colours are taken from the refreshed skin data.
      TacBaseWnd::AdapterWndProc(Message);
      ApplySkinColors();
      return true;
    case CmdUpdateFinished:
      if (SkinData->UpdatingFlag()) {
        SkinData->SetUpdating(false);
        // Only a window that was marked as updating is redrawn, and only if RefreshUpdating no
        // longer holds it back. The command is passed on in either case.
        if (!RefreshUpdating()) win::RedrawWindow(Handle, nullptr, nullptr, RedrawAll);
      }
      return false;
    case CmdIsHandled: Message.Result = 1; return true;
    case CmdPrepareCache:
      PrepareAdapterCache(SkinData, Handle, ForeignDialog);
      FillTransparentCorners(*SkinData, 0, *this);
      return true;
    // Shifted by one so that index 0 answers 1 and differs from 0, the usual answer to an unknown
    // message; index -1 gives 0.
    case CmdGetSkinIndex: Message.Result = SkinData->SkinIndex + 1; return true;
    case CmdGetApplication: Message.Result = reinterpret_cast<win::LRESULT>(cl::Application); return true;
  }
  return false;
}

bool TacEditWnd::HandleWindowMessage(cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_NCPAINT:
      if (!win::IsWindowVisible(Handle)) return false;
      OnNcPaint();
      return true;
    case win::WM_PAINT: return OnPaint(Message);
    case win::WM_ERASEBKGND: return OnEraseBkgnd(Message);
    case win::WM_PRINT: OnPrint(Message); return true;
    case cl::CM_FONTCHANGED:
      win::RedrawWindow(Handle, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME);
      return false;
  }
  return false;
}

void TacEditWnd::OnNcPaint() {
  if (SkinChangeAnimating()) return;
  // The position and size are refreshed even when the update test below then stops the painting.
  GetParentOffset(Handle, ParentWnd, WndRect, ParentPos, WndSize, ParentRect);
  if (RefreshUpdating()) return;
  if (SkinData->BGChanged) {
    ApplyColorsOnce();
    PrepareAdapterCache(SkinData, Handle, ForeignDialog);
  }
  if (!SkinData->CacheBitmap) return;
  cl::TBitmap& cache = *SkinData->CacheBitmap;
  const TAdapterDc dc(Handle);
  const win::DcStateSaver saved(dc.Dc());
  // Borders.Left serves as the strip width for the four sides.
  BlitFrameStrips(dc.Dc(), 0, 0, cache.Width(), cache.Height(), cache.Canvas()->Handle(), 0, 0, Borders.Left);
  PaintScrollBars(*this, Handle, dc.Dc(), -1);
}

bool TacEditWnd::OnPaint(cl::TMessage& Message) {
  if (!win::IsWindowVisible(Handle)) return false;
  // Painting is held back here, but the update region must still be validated, or Windows would
  // send WM_PAINT again and again. During an animation the control paints only if there is a
  // capture DC.
  if (RefreshUpdating() || (SkinChangeAnimating() && !AnimationCaptureDC())) {
    win::PAINTSTRUCT ps;
    win::BeginPaint(Handle, &ps);
    win::EndPaint(Handle, &ps);
    return true;
  }
  PaintScrollBars(*this, Handle, reinterpret_cast<win::HDC>(Message.WParam), -1);
  ApplyColorsOnce();
  // The control still has to draw its content, so the message goes on to the inherited handling.
  return false;
}

bool TacEditWnd::OnEraseBkgnd(cl::TMessage& Message) {
  if (!win::IsWindowVisible(Handle)) return false;
  if (RefreshUpdating()) return true;
  ApplyColorsOnce();
  // During the animation only the capture DC may be erased; for another DC the answer 1 claims the
  // background as done, which avoids flicker.
  if (cl::Win32MajorVersion() >= 6 && SkinChangeAnimating() &&
      reinterpret_cast<win::HDC>(Message.WParam) != AnimationCaptureDC()) {
    Message.Result = 1;
    return true;
  }
  return false;
}

void TacEditWnd::OnPrint(cl::TMessage& Message) {
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  // Printing needs a current picture at once, so the updating mark is dropped and the cache is
  // built anew whatever its state.
  SkinData->SetUpdating(false);
  SkinData->BGChanged = true;
  ApplyColorsOnce();
  PrepareAdapterCache(SkinData, Handle, ForeignDialog);
  if (!ForeignDialog) FillTransparentCorners(*SkinData, 0, *this);
  if (SkinData->CacheBitmap) {
    cl::TBitmap& cache = *SkinData->CacheBitmap;
    BlitFrameStrips(dc, 0, 0, cache.Width(), cache.Height(), cache.Canvas()->Handle(), 0, 0, Borders.Left);
    PaintScrollBars(*this, Handle, dc, -1);
    {
      // The saver puts the origin and clipping back at the end of the block, because the Inherited
      // call below works with the DC in window coordinates again.
      const win::DcStateSaver saved(dc);
      MoveToClientArea(dc);
      win::SendMessageA(Handle, win::WM_ERASEBKGND, Message.WParam, 0);
      win::SendMessageA(Handle, win::WM_PAINT, Message.WParam, 0);
      win::SendMessageA(Handle, win::WM_PRINTCLIENT, Message.WParam, PrintClientFlags);
    }
  }
  // OnPrint runs the inherited handling itself, which is why its caller reports the message as
  // finished; otherwise it would run twice.
  Inherited(Message);
}

void TacEditWnd::MoveToClientArea(win::HDC DC) {
  const int frame = Borders.Left;
  const int barWidth = VertBar && VertBar->BarVisible ? GetScrollMetric(*VertBar, true, BarSkin()) : 0;
  const int barHeight = HorzBar && HorzBar->BarVisible ? GetScrollMetric(*HorzBar, true, BarSkin()) : 0;
  const int w = SkinData->CacheBitmap ? SkinData->CacheBitmap->Width() : WndSize.x;
  const int h = SkinData->CacheBitmap ? SkinData->CacheBitmap->Height() : WndSize.y;
  cl::MoveWindowOrg(DC, frame, frame);
  // The clip is counted from the origin just moved. With a cache of 200 by 100, a frame of 2 and a
  // vertical bar of 17, the origin goes to 2, 2 and the clip ends at 200 - 4 - 17 = 179 and 100 -
  // 4 - 0 = 96.
  win::IntersectClipRect(DC, 0, 0, w - 2 * frame - barWidth, h - 2 * frame - barHeight);
}

void TacEditWnd::AfterInherited(const cl::TMessage& Message) {
  switch (Message.Msg) {
    case win::WM_SIZE:
      // Sent directly, so the frame is repainted at the new size without waiting for a paint
      // message.
      if (win::IsWindowVisible(Handle)) win::SendMessageA(Handle, win::WM_NCPAINT, 0, 0);
      break;
    case win::WM_SETFOCUS: FocusChanged(true); break;
    case win::WM_KILLFOCUS: FocusChanged(false); break;
    case win::EM_REPLACESEL:
    case win::LB_ADDSTRING:
    case win::LB_INSERTSTRING:
    case win::LB_SETCURSEL:
    // These change the content or the position without a scroll message, so the bars are brought
    // up to date afterwards.
    case win::LB_SETTOPINDEX: UpdateScrollBars(*this, true); break;
    case win::WM_KEYDOWN:
    case win::WM_KEYUP:
    case win::WM_LBUTTONDOWN:
    case ReflectedKeyDown:
    case ReflectedKeyUp:
      // Skipped while InScrollMessage is set, so that the bars are not updated from within their
      // own scrolling.
      if (!InScrollMessage) UpdateScrollBars(*this, true);
      break;
    case win::WM_MOUSEMOVE: OnMouseMove(); break;
    case cl::CM_MOUSEENTER: MouseEntered(true); break;
    case cl::CM_MOUSELEAVE: MouseEntered(false); break;
  }
}

void TacEditWnd::FocusChanged(bool Focused) {
  if (!SectionHasHotState(*SkinData)) return;
  auto* control = dynamic_cast<cl::TWinControl*>(SkinData->OwnerControl);
  // The cast gives null for a missing owner and for one without a window; controls that cannot be
  // reached with the Tab key keep their look as well.
  if (!control || !control->CanFocus() || !control->TabStop()) return;
  SkinData->BGChanged = true;
  SkinData->Focused = Focused;
  win::RedrawWindow(control->Handle(), nullptr, nullptr, RedrawFrame);
}

void TacEditWnd::MouseEntered(bool Entered) {
  if (!SectionHasHotState(*SkinData)) return;
  SkinData->MouseOver = Entered;
  if (Entered && SkinData->ControlKind == KindChildAdapterItem) UpdateGlow(*SkinData, false, nullptr);
  if (auto* control = dynamic_cast<cl::TWinControl*>(SkinData->OwnerControl)) {
    SkinData->BGChanged = true;
    win::RedrawWindow(control->Handle(), nullptr, nullptr, RedrawFrame);
  }
  // Also reached without a windowed owner control, but not for a section without a hot state,
  // which has returned above.
  if (!Entered) ClearGlows();
}

}  // namespace skin
