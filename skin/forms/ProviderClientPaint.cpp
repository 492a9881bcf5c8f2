// The client area of a skinned form: painted from the same window image as the frame, a plain
// colour when the form's section is no more than that, its windowless children over it, and the
// size grip in its corner.
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/gdi/DcStateSaver.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/forms/CaptionPainting.h"
#include "skin/forms/SizeGrip.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/CacheBlits.h"
#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/DcFills.h"
#include "skin/paint/GraphicChildren.h"
#include "skin/paint/PaintBitmaps.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"

namespace skin {

namespace {

bool EmptyClip(win::HDC DC) {
  win::RECT box{};
  return win::GetClipBox(DC, &box) == win::NULLREGION || box.right <= box.left || box.bottom <= box.top;
}

}  // namespace

void TsSkinProvider::PaintClientArea(win::HDC DC) {
  const cl::TRect client = m_form->ClientRect();
  TsCommonData& data = *m_skinData;
  if (data.BgFlags & BgPlainColor) return FillRectColor(DC, client, GetFormColor());
  const bool changed = data.BGChanged;
  if (!data.UseParentBg) PaintCaptionBar();
  if (m_form->FormStyle() == cl::fsMDIForm) return;
  BlitCacheExcludingControls(m_form, data, ClientImageRect(), client, DC, false, 0, 0);
  PaintGraphicChildren(DC, m_form, {0, 0});
  if (changed) {
    RefreshChildControls(m_form);
    SendToAdapterItems(cl::TMessage{SM_ALPHACMD, SkinCommandWParam(CmdUpdateFinished), 0, 0});
  }
}

void TsSkinProvider::PaintClientBackground(win::HDC DC) {
  const win::HWND wnd = m_form->Handle();
  const win::HDC dc = DC ? DC : win::GetDC(wnd);
  win::ScopeGuard release([&] {
    if (!DC) win::ReleaseDC(wnd, dc);
  });
  m_skinData->SetUpdating(false);
  if (m_inAnimation || FormGoing() || HiddenBehindMaximizedSibling()) return;
  {
    win::DcStateSaver state(dc);
    ClipOutGraphicChildren(dc, m_form, 0, 0, 0);
    PaintClientArea(dc);
    if (IsGripVisible()) PaintSizeGrip(dc);
  }
  PaintGraphicChildren(dc, m_form, {0, 0});
}

void TsSkinProvider::PaintClient() {
  const win::HWND wnd = m_form->Handle();
  win::PAINTSTRUCT ps{};
  const bool begun = !SkinChangeAnimating();
  const win::HDC dc = begun ? win::BeginPaint(wnd, &ps) : win::GetDC(wnd);
  win::ScopeGuard end([&] { begun ? void(win::EndPaint(wnd, &ps)) : void(win::ReleaseDC(wnd, dc)); });
  win::DcStateSaver state(dc);
  m_skinData->SetUpdating(false);
  if (!m_inAnimation && !FormGoing() && !HiddenBehindMaximizedSibling()) PaintClientArea(dc);
}

void TsSkinProvider::PaintSizeGrip(win::HDC DC) {
  const auto grip = SizeGripPicture(*this);
  if (!grip) return;
  const win::POINT at = GripPosition();
  win::BitBlt(DC, at.x - ClientOffsetX(), at.y - ClientOffsetY(), grip->Width(), grip->Height(),
              grip->Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

void TsSkinProvider::OnEraseBkgnd(cl::TMessage& Message) {
  if (!FormShowing()) return CallSaved(Message);
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  TsCommonData& data = *m_skinData;
  Message.Result = 1;
  if ((m_form->ControlState() & cl::csPaintCopy) && Message.LParam == static_cast<win::LPARAM>(Message.WParam)) {
    if (data.BGChanged) return;
    const cl::TRect client = m_form->ClientRect();
    if (!NeedsSkinPaint(&data)) return FillRectColor(dc, client, QueryWindowColor(m_form->Handle()));
    return BlitCacheExcludingControls(m_form, data, ClientImageRect(), client, dc, false, 0, 0);
  }
  if (!NeedsSkinPaint(&data) || (m_form->FormStyle() == cl::fsMDIForm && ActiveChildMaximized())) {
    PaintClientBackground(CompositionEnabled() && EmptyClip(dc) ? nullptr : dc);
    // A child made while another was maximized has been painted: it is the last active one now.
    if (MDIChildMaxAtCreate()) {
      SetMDIChildMaxAtCreate(false);
      if (IsMDIChild()) SetLastActiveProvider(this);
    }
    return;
  }
  // The skinned look comes with WM_PAINT; a paint that reaches nothing still refreshes the children.
  if (!data.Updating() && EmptyClip(dc)) {
    RefreshChildControls(m_form);
    Message.Result = 0;
  }
}

void TsSkinProvider::OnPaint(cl::TMessage& Message) {
  TsCommonData& data = *m_skinData;
  if (!NeedsSkinPaint(&data)) {
    if (!FormShowing()) return CallSaved(Message);
    // The erase painted the plain background; what the form paints itself goes over it.
    win::PAINTSTRUCT ps{};
    const win::HDC dc = win::BeginPaint(m_form->Handle(), &ps);
    const win::ScopeGuard end([&] { win::EndPaint(m_form->Handle(), &ps); });
    PaintFormOnPaint(dc);
    Message.Result = 0;
    return;
  }
  // The class library's forms have no AlphaBlend, so a hidden one has nothing to paint.
  if (!FormShowing()) return;
  PaintClient();
  Message.Result = 0;
  // A child made while another was maximized is shown normal first and maximizes itself now.
  if (MDIChildMaxAtCreate()) {
    SetMDIChildMaxAtCreate(false);
    if (IsMDIChild()) win::SendMessageA(m_form->Handle(), win::WM_SYSCOMMAND, win::SC_MAXIMIZE, 0);
  }
  if (m_form->FormStyle() == cl::fsMDIForm) {
    const auto given = reinterpret_cast<win::HDC>(Message.WParam);
    const win::HDC dc = given ? given : win::GetDC(m_form->Handle());
    const win::ScopeGuard release([&] {
      if (!given) win::ReleaseDC(m_form->Handle(), dc);
    });
    PaintGraphicChildren(dc, m_form, {0, 0});
  }
}

void TsSkinProvider::OnPrint(cl::TMessage& Message) {
  if (!m_form->Visible() || FormBeingCreated() || FormGoing() || HasState(cl::csLoading) ||
      HiddenBehindMaximizedSibling())
    return;
  const auto dc = reinterpret_cast<win::HDC>(Message.WParam);
  if (!m_menuBarRefreshed) m_menuBarRefreshed = RefreshMenuBar();
  m_skinData->SetUpdating(false);
  win::DcStateSaver state(dc);
  if (m_drawNonClientArea) PaintFormNonClient(dc);
  const cl::TRect client = m_form->ClientRect();
  win::POINT old{};
  win::OffsetWindowOrgEx(dc, -ClientOffsetX(), -ClientOffsetY(), &old);
  win::IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  if (!NeedsSkinPaint(m_skinData.get())) {
    FillRectColor(dc, client, GetFormColor());
    PaintGraphicChildren(dc, m_form, {0, 0});
  } else if (m_form->FormStyle() != cl::fsMDIForm) {
    BlitCacheExcludingControls(m_form, *m_skinData, ClientImageRect(), client, dc, false, 0, 0);
    PaintGraphicChildren(dc, m_form, {0, 0});
  }
  if (m_form->FormStyle() == cl::fsMDIForm && m_form->ClientHandle())
    win::SendMessageA(m_form->ClientHandle(), win::WM_PRINT, Message.WParam, Message.LParam);
  PaintFormOnPaint(dc);
}

cl::TRect TsSkinProvider::ClientImageRect() const {
  const cl::TRect client = m_form->ClientRect();
  return {ClientOffsetX(), ClientOffsetY(), ClientOffsetX() + client.right, ClientOffsetY() + client.bottom};
}

void TsSkinProvider::PaintFormOnPaint(win::HDC DC) {
  if (!m_form->OnPaint) return;
  // Outside a paint the form's canvas has no context and cannot make one: it stands on the context
  // being painted, and gets back whatever it stood on before.
  cl::TCanvas* canvas = m_form->Canvas();
  const win::HDC own = canvas->HandleAllocated() ? canvas->Handle() : nullptr;
  const win::ScopeGuard giveBack([canvas, own] { canvas->SetHandle(own); });
  canvas->SetHandle(DC);
  m_form->OnPaint(m_form);
}

}  // namespace skin
