/*
 * Keeps one borderless window that shows a piece of a bitmap over a caption. Show makes it on
 * first use and puts a filter before its window procedure, its paint event copies the picture, and
 * Hide restores the procedure and lets the window go. The picture is only pointed to, so it must
 * live until Hide.
 */
#include "skin/forms/CaptionCover.h"

#include <utility>

#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"

namespace skin {

TCaptionCover::~TCaptionCover() { Hide(); }

void TCaptionCover::Show(cl::TBitmap* Picture, const win::RECT& Place, win::HWND After, win::POINT Source) {
  m_picture = Picture;
  m_source = Source;
  if (!m_form) {
    m_form = cl::NewComponent<cl::TForm>(cl::Application);
    if (!m_name.empty()) m_form->SetName(m_name);
    m_form->SetTag(AuxWindowTag);
    m_form->SetBorderStyle(cl::bsNone);
    m_form->OnPaint = [this](cl::TObject*) { Paint(); };
    m_savedProc = m_form->WindowProc();
    m_form->SetWindowProc([this](cl::TMessage& Message) {
      // The picture covers it all; an erased background would flash through.
      if (Message.Msg != win::WM_ERASEBKGND) m_savedProc(Message);
    });
  }
  // The form's own flag is turned off; SWP_SHOWWINDOW below puts the window up, and SWP_NOACTIVATE
  // leaves the activation where it was.
  m_form->SetVisible(false);
  win::SetWindowPos(
      m_form->Handle(), After, Place.left, Place.top, Place.right - Place.left, Place.bottom - Place.top,
      win::SWP_NOREDRAW | win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW | win::SWP_NOOWNERZORDER | win::SWP_NOSENDCHANGING);
}

void TCaptionCover::Hide() {
  if (!m_form) return;
  m_form->SetWindowProc(m_savedProc);
  // Cleared before the removal, so a Paint arriving meanwhile finds no form and returns.
  cl::TForm* form = std::exchange(m_form, nullptr);
  form->Owner()->RemoveComponent(form);
  m_picture = nullptr;
}

void TCaptionCover::Paint() {
  if (!m_form || m_form->HasState(cl::csDestroying) || !m_picture) return;
  win::BitBlt(m_form->Canvas()->Handle(), 0, 0, m_form->Width(), m_form->Height(), m_picture->Canvas()->Handle(),
              m_source.x, m_source.y, win::SRCCOPY);
}

}  // namespace skin
