#pragma once
// TacListViewWnd: a list view on top of the edit adapter. It gives the list the skin's colours,
// turns the skinned thumb's drags into list scrolling, and in report view subclasses the column
// header and paints its columns from "COLHEADER" (or "BUTTON") with hot and pressed looks, sort
// arrows and column images.
#include <memory>

#include "skin/adapters/HeaderItemLayout.h"
#include "skin/adapters/acEditWnd.h"

namespace skin {

struct TacHookEntry;

class TacListViewWnd : public TacEditWnd {
  CL_CLASS(TacListViewWnd, TacEditWnd)
 public:
  void Create(const TacCreateParams& Params) override;
  void SaveStandardColors() override;
  void RestoreStandardColors() override;
  void ApplySkinColors() override;
  void AdapterWndProc(cl::TMessage& Message) override;

  // The header's window procedure while it is subclassed.
  void HeaderWndProc(cl::TMessage& Message);
  // Every column and the area right of them; DC nil paints on the header's own DC.
  void PaintHeader(win::HDC DC);
  void PaintHeaderItem(const cl::TRect& R, int Index, win::HDC DC);
  // The rectangle of the column shown at display position Position, and that column.
  cl::TRect GetHeaderItemRect(int Position, int* Column = nullptr) const;
  // The column under a point in screen coordinates; NoHeaderColumn when none.
  int HeaderItemAtPoint(cl::TPoint Point) const;
  // vsIcon 0, vsSmallIcon 1, vsList 2, vsReport 3.
  int GetListViewStyle() const;

  win::HWND Header = nullptr;
  int PressedColumn = NoHeaderColumn;
  int HotColumn = NoHeaderColumn;

 private:
  void HookHeader(win::HWND Wnd);
  void UnhookHeader();
  win::LRESULT PassToHeader(cl::TMessage& Message);
  void OnThumbTrack(cl::TMessage& Message, bool Vertical);
  void AfterEditProcedure(const cl::TMessage& Message);

  std::shared_ptr<TacHookEntry> m_headerHook;
};

}  // namespace skin
