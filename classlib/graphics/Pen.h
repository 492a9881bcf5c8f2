#pragma once
// TPen: lines and shape outlines. Mode is the way the pen's colour meets the pixels it draws on.
#include "classlib/graphics/Colors.h"
#include "classlib/graphics/GdiHandle.h"
#include "classlib/graphics/GraphicsObject.h"

namespace cl {

// In the order of the platform's pen styles (psClear draws nothing).
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

enum TPenMode {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor,
};

// The binary raster operation (R2_*) a canvas sets for a pen mode.
int PenModeRop2(TPenMode mode);

class TPen : public TGraphicsObject {
  CL_CLASS(TPen, TGraphicsObject)
 public:
  TPen() = default;

  void Assign(const TPersistent* source) override;

  win::HPEN Handle();
  // Takes the handle over and reads colour, width and style from it.
  void SetHandle(win::HPEN handle);
  bool HandleAllocated() const { return static_cast<bool>(m_handle); }

  TColor Color() const { return m_color; }
  void SetColor(TColor color);
  int Width() const { return m_width; }
  void SetWidth(int width);  // below 1 is ignored
  TPenStyle Style() const { return m_style; }
  void SetStyle(TPenStyle style);
  // The mode lives in the canvas, not in the handle.
  TPenMode Mode() const { return m_mode; }
  void SetMode(TPenMode mode);

 private:
  void HandleChanged();

  TGdiHandle<win::HPEN> m_handle;
  TColor m_color = clBlack;
  int m_width = 1;
  TPenStyle m_style = psSolid;
  TPenMode m_mode = pmCopy;
};

}  // namespace cl
