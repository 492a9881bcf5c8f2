/*
 * Shows a drag frame as a topmost form whose window region is cut to a thin ring. The first Place
 * creates the form and hooks its window procedure; later calls move it and cut a new ring only
 * when the size changes. The destructor undoes the hook before it lets the form go.
 */
#include "skin/forms/DragFrameWindow.h"

#include <utility>

#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/graphics/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "platform/region/RegionApi.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"
#include "skin/forms/AuxWindowTag.h"

namespace skin {

namespace {

constexpr int RingWidth = 2;

}  // namespace

TDragFrameWindow::~TDragFrameWindow() {
  if (!m_form) return;
  // The hook captures this object, so the form gets its own procedure back first. Clearing m_form
  // next makes a late Paint return at once.
  m_form->SetWindowProc(m_savedProc);
  cl::TForm* form = std::exchange(m_form, nullptr);
  form->Owner()->RemoveComponent(form);
}

void TDragFrameWindow::Place(const win::RECT& Bounds) {
  if (!m_form) {
    m_form = cl::NewComponent<cl::TForm>(cl::Application);
    m_form->SetTag(AuxWindowTag);
    m_form->SetBorderStyle(cl::bsNone);
    m_form->SetFormStyle(cl::fsStayOnTop);
    m_form->OnPaint = [this](cl::TObject*) { Paint(); };
    m_savedProc = m_form->WindowProc();
    m_form->SetWindowProc([this](cl::TMessage& Message) {
      // The mouse that drags the frame belongs to the form below.
      if (Message.Msg == win::WM_NCHITTEST) {
        Message.Result = win::HTTRANSPARENT;
        return;
      }
      m_savedProc(Message);
    });
  }
  const int w = Bounds.right - Bounds.left, h = Bounds.bottom - Bounds.top;
  // Compared before SetWindowPos, which changes the size.
  const bool resized = m_form->Width() != w || m_form->Height() != h;
  win::SetWindowPos(m_form->Handle(), win::HWND_TOPMOST, Bounds.left, Bounds.top, w, h,
                    win::SWP_NOACTIVATE | win::SWP_SHOWWINDOW | win::SWP_NOOWNERZORDER);
  if (!resized) return;
  const win::HRGN ring = win::CreateRectRgn(0, 0, w, h);
  // For 100 by 50 the inner region runs from 2,2 to 98,48, which leaves two pixels on each side.
  const win::HRGN inside = win::CreateRectRgn(RingWidth, RingWidth, w - RingWidth, h - RingWidth);
  win::CombineRgn(ring, ring, inside, win::RGN_DIFF);
  win::DeleteObject(inside);
  // The system owns the region after this call, so only the inner one is deleted here.
  win::SetWindowRgn(m_form->Handle(), ring, win::TRUE);
}

void TDragFrameWindow::Paint() {
  if (!m_form || m_form->HasState(cl::csDestroying)) return;
  cl::TCanvas* canvas = m_form->Canvas();
  const int w = m_form->Width(), h = m_form->Height();
  canvas->Brush()->SetColor(cl::clBlack);
  canvas->FillRect({0, 0, w, h});
  canvas->Brush()->SetColor(cl::clWhite);
  canvas->FillRect({1, 1, w - 1, h - 1});
}

}  // namespace skin
