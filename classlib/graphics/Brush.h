#pragma once
// TBrush: the fill of shapes and text backgrounds. A clear brush fills nothing and makes text
// backgrounds transparent.
#include "classlib/graphics/Colors.h"
#include "classlib/graphics/GdiHandle.h"
#include "classlib/graphics/GraphicsObject.h"

namespace cl {

enum TBrushStyle { bsSolid, bsClear };

class TBrush : public TGraphicsObject {
  CL_CLASS(TBrush, TGraphicsObject)
 public:
  TBrush() = default;

  void Assign(const TPersistent* source) override;

  // A solid brush of the colour, or the stock hollow brush for bsClear; made on first use.
  win::HBRUSH Handle();
  // Takes the handle over and reads colour and style from it.
  void SetHandle(win::HBRUSH handle);
  bool HandleAllocated() const { return static_cast<bool>(m_handle); }

  TColor Color() const { return m_color; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return m_style; }
  void SetStyle(TBrushStyle style);

 private:
  void HandleChanged();

  TGdiHandle<win::HBRUSH> m_handle;
  TColor m_color = clWhite;
  TBrushStyle m_style = bsSolid;
};

}  // namespace cl
