// A skinned form resized, moved by the system commands, and the inverted-frame move and size of
// ResizeMode rmBorder.
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "skin/data/LoadedSkin.h"
#include "skin/forms/BorderDrag.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"

namespace skin {

namespace {

// A caption drag that the system begins itself.
constexpr win::WPARAM SC_DRAGMOVE = 0xF012;

bool IsEdgeCode(int Code) { return Code >= win::HTLEFT && Code <= win::HTBOTTOMRIGHT; }

}  // namespace

void TsSkinProvider::OnSize(cl::TMessage& Message) {
  const win::HWND wnd = m_form->Handle();
  const TsLoadedSkin* skin = m_skinData->Skin();
  const int clientWidth = m_form->ClientWidth(), clientHeight = m_form->ClientHeight();
  const cl::TRect last = m_lastClientRect;
  const bool grew = last.right < clientWidth || last.bottom < clientHeight;
  const bool shrank = last.right > clientWidth || last.bottom > clientHeight;
  const bool skinPaint = NeedsSkinPaint(m_skinData.get());
  const TsGeneralData* section = m_skinData->Section();
  const int grip = skin ? skin->FindGlobalMaskIndex("GRIPIMAGE") : -1;
  if (IsGripVisible() && grip >= 0) {
    // The size PaintSizeGrip paints the grip at.
    const win::SIZE s = skin->GetMaskImageSize(grip);
    if (grew && !skinPaint && last.right != 0) {
      const win::RECT old{last.right - s.cx, last.bottom - s.cy, last.right, last.bottom};
      win::InvalidateRect(wnd, &old, win::TRUE);
    }
    if (shrank) {
      const win::RECT now{clientWidth - s.cx, clientHeight - s.cy, clientWidth, clientHeight};
      win::InvalidateRect(wnd, &now, skinPaint ? win::FALSE : win::TRUE);
    }
  }
  if (section && (shrank || last.right == 0)) {
    // The right-hand corner images PaintCornerImages draws.
    for (const int mask : {section->ImgTR, section->ImgBR}) {
      if (mask < 0) continue;
      const TsMaskData& m = skin->ma[static_cast<std::size_t>(mask)];
      const win::RECT r{last.right - MaskImageWidth(m), last.bottom - MaskImageHeight(m), last.right, last.bottom};
      win::InvalidateRect(wnd, &r, skinPaint ? win::FALSE : win::TRUE);
    }
  }
  if (section && section->GradientPercent > 0) win::InvalidateRect(wnd, nullptr, win::TRUE);
  m_lastClientRect = {0, 0, clientWidth, clientHeight};
  CallSaved(Message);

  if (SkinChangeAnimating()) return;
  if (!FormShowing()) {
    m_skinData->BGChanged = true;
    return;
  }
  if (CacheOutOfDate() && (!IsIconic() || !CompositionEnabled())) {
    m_rgnChanged = true;
    m_skinData->BGChanged = true;
    m_menuLineCount = -1;
    const cl::TBitmap* cache = m_skinData->CacheBitmap.get();
    const bool needRedraw =
        !cache || (skinPaint && (cache->Width() > m_form->Width() || cache->Height() > m_form->Height()));
    if (m_drawNonClientArea) win::SendMessageA(wnd, win::WM_NCPAINT, 0, 0);
    if (needRedraw && !CompositionEnabled()) win::InvalidateRect(wnd, nullptr, win::FALSE);
  } else if (m_form->FormStyle() == cl::fsMDIForm && skinPaint) {
    win::SendMessageA(wnd, win::WM_NCPAINT, 0, 0);
  } else if (Message.WParam == win::SIZE_MAXIMIZED && IsMDIChild() && IsMaximized()) {
    // The maximized child's caption, icon and buttons are on the MDI form's menu line now.
    if (TsSkinProvider* parent = MDISkinProvider()) parent->FrameImageStale();
    win::RedrawWindow(wnd, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ALLCHILDREN | win::RDW_FRAME);
  }
}

void TsSkinProvider::OnSysCommand(cl::TMessage& Message) {
  const win::WPARAM command = Message.WParam;
  if (command == SC_DRAGMOVE) m_form->Repaint();
  if (m_resizeMode == rmBorder && !BorderDrag().Dragging) {
    if ((command & 0xFFF0) == win::SC_MOVE) PrepareBorderDrag(*m_form, true);
    if ((command & 0xFFF0) == win::SC_SIZE) PrepareBorderDrag(*m_form, false);
    // The drag this provider starts itself follows the mouse with its own frame; the system's move
    // loop would take the mouse first and move the window itself.
    if (m_startingBorderDrag) return;
  }
  if (IsMDIChild()) return OnMDIChildSysCommand(Message);
  CallSaved(Message);
  if (m_form->FormStyle() == cl::fsMDIForm) return AfterMDIFormSysCommand(command);
  // The whole command counts: a maximize from a caption double click ($F032) is no SC_MAXIMIZE.
  switch (command) {
    case win::SC_MINIMIZE:
      if (m_skinData->CacheBitmap) m_skinData->CacheBitmap->SetSize(0, 0);
      return;
    case win::SC_KEYMENU:
      if (win::LOWORD(Message.LParam) == ' ' && m_systemMenu && m_systemMenu->VisibleClose() && IsBorderedForm())
        DropSystemMenuUnderIcon();
      return;
    case win::SC_MAXIMIZE:
    case win::SC_RESTORE:
      if (m_systemMenu && m_systemMenu->VisibleMax()) {
        m_currentButton = win::HTMAXBUTTON;
        SetHotButton(0, true);
      }
      if (command != win::SC_RESTORE) return;
      m_skinData->BGChanged = true;
      if (!IsBorderedForm())
        win::SetWindowRgn(m_form->Handle(), nullptr, win::TRUE);
      else
        win::RedrawWindow(m_form->Handle(), nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_FRAME);
      return;
  }
}

void TsSkinProvider::NoteBorderDragCode(int Code) {
  TBorderDrag& drag = BorderDrag();
  if (drag.HitCode == 0 && (Code == win::HTCAPTION || IsEdgeCode(Code))) drag.HitCode = Code;
}

void TsSkinProvider::StartBorderDrag(cl::TMessage& Message) {
  const auto code = static_cast<int>(Message.WParam);
  const bool move = !IsEdgeCode(code);
  {
    // The move command of the saved procedure's caption press included.
    const win::TemporaryChange<bool> starting(m_startingBorderDrag, true);
    if (code == win::HTCAPTION) CallSaved(Message);
    win::SendMessageA(m_form->Handle(), win::WM_SYSCOMMAND, move ? win::SC_MOVE : win::SC_SIZE, 0);
  }
  const int x = win::GET_X_LPARAM(Message.LParam), y = win::GET_Y_LPARAM(Message.LParam);
  BeginBorderDrag(*m_form, x, y, 0, 0, {});
  if (move) return;
  // The size command forgot the edge, and no hit test comes while the form holds the mouse: the edge
  // pressed follows the mouse, from the point where it was pressed.
  TBorderDrag& drag = BorderDrag();
  drag.HitCode = code;
  drag.LastX = x;
  drag.LastY = y;
  drag.WaitFirstMove = false;
}

void TsSkinProvider::FollowBorderDrag(cl::TMessage& Message) {
  win::POINT p{win::GET_X_LPARAM(Message.LParam), win::GET_Y_LPARAM(Message.LParam)};
  win::ClientToScreen(m_form->Handle(), &p);
  skin::FollowBorderDrag(*m_form, p);
}

bool TsSkinProvider::EndBorderDragOnRelease() {
  if (m_resizeMode != rmBorder || !BorderDrag().Dragging) return false;
  EndBorderDrag(*m_form);
  return true;
}

}  // namespace skin
