/*
 * Paints a picture in a control without a window of its own. Property changes and the picture's
 * OnChange meet in PictureChanged, which settles transparency, size and opacity before asking for
 * a repaint; Paint then stretches the graphic into the rectangle from DestRect.
 */
#include "classlib/extctrls/Image.h"

#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/Picture.h"

namespace cl {

TImage::TImage(TComponent* owner) : TGraphicControl(owner), m_picture(std::make_unique<TPicture>()) {
  SetControlStyle(ControlStyle() | csReplicatable);
  SetBounds(0, 0, 105, 105);
  m_picture->OnChange = [this](TObject*) { PictureChanged(); };
}

TImage::~TImage() = default;

void TImage::SetPicture(const TPicture* picture) { m_picture->Assign(picture); }

void TImage::SetAutoSize(bool value) {
  if (value == m_autoSize) return;
  m_autoSize = value;
  PictureChanged();
}

void TImage::SetStretch(bool value) {
  if (value == m_stretch) return;
  m_stretch = value;
  PictureChanged();
}

void TImage::SetCenter(bool value) {
  if (value == m_center) return;
  m_center = value;
  PictureChanged();
}

void TImage::SetTransparent(bool value) {
  if (value == m_transparent) return;
  m_transparent = value;
  PictureChanged();
}

void TImage::PictureChanged() {
  TGraphic* graphic = m_picture->Graphic();
  if (graphic) {
    // Comparing first ends any recursion: if the graphic reports this change through OnChange, the
    // nested call finds nothing left to set.
    if (graphic->Transparent() != m_transparent) graphic->SetTransparent(m_transparent);
    if (m_autoSize && graphic->Width() > 0 && graphic->Height() > 0)
      SetBounds(Left(), Top(), graphic->Width(), graphic->Height());
  }
  // An opaque picture that covers the whole control needs nothing of the parent behind it.
  const bool covers =
      graphic && !m_transparent && (m_stretch || (graphic->Width() >= Width() && graphic->Height() >= Height()));
  // Decided after AutoSize has set the final size. Unstretched, a 100 by 100 picture in a 105 by
  // 105 control does not cover it.
  SetControlStyle(covers ? ControlStyle() | csOpaque : ControlStyle() & ~csOpaque);
  Invalidate();
}

TRect TImage::DestRect() {
  TGraphic* graphic = m_picture->Graphic();
  const int width = graphic->Width();
  const int height = graphic->Height();
  if (m_stretch) return ClientRect();
  TRect r{0, 0, width, height};
  if (m_center) {
    // A picture 32 wide in a control of 105 starts at 73 / 2 = 36; a wider picture gets a negative
    // offset and overhangs both sides.
    const int dx = (Width() - width) / 2;
    const int dy = (Height() - height) / 2;
    r = {dx, dy, dx + width, dy + height};
  }
  return r;
}

void TImage::Paint() {
  TGraphic* graphic = m_picture->Graphic();
  if (!graphic || graphic->Empty()) return;
  const TRect r = DestRect();
  Canvas()->StretchDraw(r, graphic);
}

}  // namespace cl
