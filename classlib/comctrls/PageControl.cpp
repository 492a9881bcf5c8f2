/*
 * Keeps a list of sheets in step with the tabs of a tab control window, where a sheet's position
 * in m_pages is its tab's index. A sheet enters and leaves through its own SetParent or its
 * destructor, which call InsertPage and RemovePage; those two also set and clear the sheet's back
 * pointer. Code and user both switch pages through SetActivePage, and a new window gets its tabs
 * again in CreateWnd.
 */
#include "classlib/comctrls/PageControl.h"

#include <algorithm>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "platform/Api.h"
#include "platform/commctrl/TabControl.h"

namespace cl {

// ---- TTabSheet

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks);
  // A sheet starts hidden and is shown when SetActivePage picks it.
  SetVisible(false);
  SetParentColor(true);
}

TTabSheet::~TTabSheet() {
  // m_pages holds plain pointers, so a dying sheet has to take itself out.
  if (m_pageControl) m_pageControl->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* control) { SetParent(control); }

int TTabSheet::PageIndex() const {
  if (!m_pageControl) return -1;
  const auto& pages = m_pageControl->m_pages;
  return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetParent(TWinControl* parent) {
  // Leaves the old page control before the parent changes and joins the new one after it. Setting
  // the same parent again does neither, so a sheet is not listed twice; a parent of another kind,
  // or null, leaves it without a page control.
  if (m_pageControl && parent != m_pageControl) m_pageControl->RemovePage(this);
  TWinControl::SetParent(parent);
  auto* control = dynamic_cast<TPageControl*>(parent);
  if (control && control != m_pageControl) control->InsertPage(this);
}

void TTabSheet::WndProc(TMessage& message) {
  TWinControl::WndProc(message);
  if (message.Msg == CM_TEXTCHANGED && m_pageControl) m_pageControl->UpdateTab(this);
}

// ---- TPageControl

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
  SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csDoubleClicks);
  SetBounds(0, 0, 289, 193);
  SetTabStop(true);
  SetParentColor(true);
}

TPageControl::~TPageControl() {
  // The list does not own the sheets. Without this, a sheet destroyed later would call RemovePage
  // on a control that is gone.
  for (TTabSheet* page : m_pages) page->m_pageControl = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) throw EListError(Format(SListIndexError, {index}));
  return m_pages[static_cast<std::size_t>(index)];
}

void TPageControl::InsertPage(TTabSheet* page) {
  m_pages.push_back(page);
  page->m_pageControl = this;
  if (HandleAllocated()) {
    String text = page->Caption();
    win::TCITEMA item;
    item.mask = win::TCIF_TEXT;
    item.pszText = text.data();
    win::SendMessageA(Handle(), win::TCM_INSERTITEMA, m_pages.size() - 1, reinterpret_cast<win::LPARAM>(&item));
  }
  // The first sheet to join becomes the active one; later ones stay in the background.
  if (!m_activePage) SetActivePage(page);
}

void TPageControl::RemovePage(TTabSheet* page) {
  const auto found = std::find(m_pages.begin(), m_pages.end(), page);
  if (found == m_pages.end()) return;
  // Taken before the erase, since the window still numbers its tabs by the old positions.
  const auto index = static_cast<win::WPARAM>(found - m_pages.begin());
  m_pages.erase(found);
  page->m_pageControl = nullptr;
  if (HandleAllocated() && !HasState(csDestroying)) win::SendMessageA(Handle(), win::TCM_DELETEITEM, index, 0);
  if (m_activePage == page) {
    // Cleared first, so that SetActivePage sees no old page and does not hide the one that is
    // leaving. The page that moved into the gap follows, or the last one: of A, B, C, removing an
    // active B (index 1) activates C, and removing an active C (index 2) gives min(2, 1) = 1,
    // which is B.
    m_activePage = nullptr;
    if (!m_pages.empty() && !HasState(csDestroying))
      SetActivePage(m_pages[std::min<std::size_t>(index, m_pages.size() - 1)]);
  }
}

void TPageControl::UpdateTab(TTabSheet* page) {
  if (!HandleAllocated()) return;
  String text = page->Caption();
  win::TCITEMA item;
  item.mask = win::TCIF_TEXT;
  item.pszText = text.data();
  win::SendMessageA(Handle(), win::TCM_SETITEMA, static_cast<win::WPARAM>(page->PageIndex()),
                    reinterpret_cast<win::LPARAM>(&item));
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A sheet of another control is ignored; null is accepted and leaves no page active.
  if (page && page->m_pageControl != this) return;
  TTabSheet* old = m_activePage;
  m_activePage = page;
  // This message selects a tab without sending the selection notifications, so OnChanging and
  // OnChange stay silent here. An index of -1 deselects the tabs.
  if (HandleAllocated())
    win::SendMessageA(Handle(), win::TCM_SETCURSEL, static_cast<win::WPARAM>(page ? page->PageIndex() : -1), 0);
  // The new page gets its size before it shows, and the old one is hidden last, so the area is not
  // left bare in between.
  PlacePages();
  if (page) {
    page->Show();
    page->BringToFront();
  }
  if (old && old != page) old->Hide();
}

void TPageControl::SetActivePageIndex(int index) {
  // An index out of range means no active page and is not an error.
  SetActivePage(index >= 0 && index < PageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr);
}

TRect TPageControl::DisplayRect() {
  TRect r = ClientRect();
  // FALSE asks for the display area that belongs to a given window rectangle, leaving out the
  // tabs. Without a window the whole client area is returned.
  if (HandleAllocated())
    win::SendMessageA(Handle(), win::TCM_ADJUSTRECT, win::FALSE, reinterpret_cast<win::LPARAM>(&r));
  return r;
}

void TPageControl::PlacePages() {
  const TRect r = DisplayRect();
  for (TTabSheet* page : m_pages) page->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void TPageControl::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  CreateSubClass(params, "SysTabControl32");
}

void TPageControl::CreateWnd() {
  TWinControl::CreateWnd();
  // Tabs are inserted in list order, so their indexes equal PageIndex(), which the selection below
  // relies on.
  for (std::size_t i = 0; i < m_pages.size(); ++i) {
    String text = m_pages[i]->Caption();
    win::TCITEMA item;
    item.mask = win::TCIF_TEXT;
    item.pszText = text.data();
    win::SendMessageA(Handle(), win::TCM_INSERTITEMA, i, reinterpret_cast<win::LPARAM>(&item));
  }
  if (m_activePage)
    win::SendMessageA(Handle(), win::TCM_SETCURSEL, static_cast<win::WPARAM>(m_activePage->PageIndex()), 0);
  PlacePages();
}

void TPageControl::WndProc(TMessage& message) {
  if (message.Msg == CN_NOTIFY) {
    const auto* header = reinterpret_cast<const win::NMHDR*>(message.LParam);
    if (header && header->code == win::TCN_SELCHANGING) {
      // Starts as true, so the switch goes ahead unless a handler objects. A result of 1 makes the
      // window keep the current tab.
      bool allow = true;
      CallEvent(OnChanging, this, allow);
      message.Result = allow ? 0 : 1;
    } else if (header && header->code == win::TCN_SELCHANGE) {
      // By now the window has already moved its selection. The pages follow first, so an OnChange
      // handler finds the new ActivePage.
      SetActivePageIndex(static_cast<int>(win::SendMessageA(Handle(), win::TCM_GETCURSEL, 0, 0)));
      CallEvent(OnChange, this);
    }
    return;
  }
  TWinControl::WndProc(message);
  // Placed after the base class has handled the new size, because the display area is worked out
  // from the client rectangle.
  if (message.Msg == win::WM_SIZE) PlacePages();
}

}  // namespace cl
