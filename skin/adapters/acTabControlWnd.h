#pragma once
// TacTabControlWnd: a tab control painted from the skin. The body comes from a page-control section
// chosen by the side of the tabs, each tab from a tab section; the selected tab is painted last and
// larger, straight onto the window. The scroll arrows of a single-row strip (an up-down child) get a
// spin adapter, kept as long as the same child is there.
#include <string>

#include "skin/adapters/TabGeometry.h"
#include "skin/adapters/TabSections.h"
#include "skin/adapters/acMainWnd.h"
#include "skin/adapters/acSpinWnd.h"

namespace cl {
class TBitmap;
}

namespace skin {

struct CacheRef;

class TacTabControlWnd : public TacMainWnd {
  CL_CLASS(TacTabControlWnd, TacMainWnd)
 public:
  void Destroy() override;
  void AdapterWndProc(cl::TMessage& Message) override;
  // The display area of the pages, in client coordinates.
  virtual cl::TRect PageRect();
  // The body's rectangle: the window less the strip.
  virtual cl::TRect FrameRect();

  void PaintTabControl(cl::TMessage& Message);
  void PaintTabs(const CacheRef& Ref);
  void DrawTab(int Index, int State, cl::TPoint Pos, cl::TBitmap& Bmp);
  void DrawActiveTab(int Index, int State, win::HDC DC);
  // Index's painted rectangle; empty for no such tab, no tabs or no selection.
  cl::TRect TabRect(int Index, bool Active);
  cl::TRect TabsRect();
  int TabRow(int Index);
  // Hooks the first up-down child, or frees the spin adapter when there is none.
  void UpdateSpinChild();
  TabSide Side() const;
  TabKind Kind() const;

  TacAdapterPtr<TacSpinWnd> SpinAdapter;

 protected:
  // Skin commands; true when the message was answered here.
  bool HandleTabSkinCommand(cl::TMessage& Message);

 private:
  int TabCount() const;
  int Selection() const;
  // The body and the strip; both the whole window without tabs.
  TabAreas Areas();
  void AfterBaseProcedure(const cl::TMessage& Message);
  TabSkin CurrentTabSkin() const;
  // What the cached body and strip show besides the skin state's BGChanged (the parent's background,
  // the skin, the texts, images and font of the tabs): a cache of another look is painted again.
  struct PaintedLook {
    cl::TPoint Size, ParentPos;
    int Count = -1, Selection = -1;
    cl::TRect FirstTab;  // where the strip is scrolled to and how its rows lie
    bool operator==(const PaintedLook&) const = default;
  };
  PaintedLook LookNow();
  void RenderCache(const std::string& Frame);
  // The look last painted; shrinking below its size repaints the whole window.
  PaintedLook m_painted;
};

}  // namespace skin
