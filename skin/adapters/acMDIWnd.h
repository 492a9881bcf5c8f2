#pragma once
// TacMDIWnd: the adapter of a skinned MDI form's client window. It paints the client's background
// and edge from the form's window image, gives the client skinned scroll bars, holds the client's
// drawing while those bars scroll the children, and tells the form's provider when the children are
// arranged or the MDI menu changes. While a child is maximized it paints nothing: the child covers it.
#include "skin/adapters/acBaseWnd.h"

namespace cl {
class TCustomForm;
}

namespace skin {

class TacMDIFrameLink;

class TacMDIWnd : public TacBaseWnd {
  CL_CLASS(TacMDIWnd, TacBaseWnd)
 public:
  void AdapterWndProc(cl::TMessage& Message) override;
  // The bars' transparent parts come from the form's image where the client lies in it.
  void AdjustBackgroundOffset(BackgroundQuery& Query) const override;

  // The client's background from the form image, at the client's place in the form's coordinates
  // (InFormCoords) or in the client's own.
  void PaintMDIBackground(win::HDC DC, bool InFormCoords);
  // The client's two-pixel edge, on its window DC.
  void PaintMDIEdge(win::HDC DC);

  cl::TCustomForm* Form = nullptr;
  TsCommonData* ProviderSkinData = nullptr;
  TacMDIFrameLink* SkinProvider = nullptr;

 private:
  // Where the client window lies in the form's image and how wide its client edge is.
  struct Geometry {
    int X, Y, W, H, Edge;
  };
  Geometry ClientGeometry() const;
  bool MaximizedChild() const;
  bool Skinned() const;
  void OnNcPaint(cl::TMessage& Message);
  void OnEraseBkgnd(cl::TMessage& Message);
  void OnPrint(cl::TMessage& Message);
  void OnArrange(cl::TMessage& Message);
  void AfterDefault(cl::TMessage& Message);
};

}  // namespace skin
