#pragma once
// TPageControl over the "SysTabControl32" window class, and its pages (TTabSheet). A sheet joins
// the control by taking it as parent; its caption is its tab's text. Only the active page shows,
// filling the tab control's display area. Choosing a tab raises OnChanging (which may refuse),
// then OnChange; setting ActivePage by code raises neither.
#include <vector>

#include "classlib/controls/WinControl.h"

namespace cl {

class TPageControl;

class TTabSheet : public TWinControl {
  CL_CLASS(TTabSheet, TWinControl)
 public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;

  TPageControl* PageControl() const { return m_pageControl; }
  void SetPageControl(TPageControl* control);
  int PageIndex() const;
  void SetParent(TWinControl* parent) override;

 protected:
  void WndProc(TMessage& message) override;

 private:
  friend class TPageControl;
  TPageControl* m_pageControl = nullptr;
};

class TPageControl : public TWinControl {
  CL_CLASS(TPageControl, TWinControl)
 public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(m_pages.size()); }
  // EListError outside 0..PageCount - 1.
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const { return m_activePage; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const { return m_activePage ? m_activePage->PageIndex() : -1; }
  void SetActivePageIndex(int index);
  // The area a page fills, in client coordinates.
  TRect DisplayRect();

  TNotifyEvent OnChange;
  TEvent<void(TObject* Sender, bool& AllowChange)> OnChanging;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void UpdateTab(TTabSheet* page);
  void PlacePages();

  std::vector<TTabSheet*> m_pages;
  TTabSheet* m_activePage = nullptr;
};

}  // namespace cl
