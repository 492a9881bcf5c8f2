#include "skin/data/PNGGraphic.h"

#include "classlib/graphics/Bitmap.h"
#include "skin/data/PngDrawing.h"

TPNGGraphic::TPNGGraphic() : m_colorManager(std::make_unique<TColorManager>()) {}

TPNGGraphic::~TPNGGraphic() = default;

void TPNGGraphic::LoadFromStream(PngInput& stream) {
  // Every picture starts from a fresh colour manager: gamma and target options of an earlier
  // picture must not change how this one looks.
  m_colorManager = std::make_unique<TColorManager>();
  PngReader reader(stream, *this, *m_colorManager, m_properties, OnProgress);
  reader.Load();
}

void TPNGGraphic::Assign(const TPNGGraphic& source) {
  if (&source == this) return;
  m_properties = source.m_properties;
  PngBitmap::operator=(source);
}

void TPNGGraphic::Draw(cl::TCanvas* canvas, const win::RECT& rect) const {
  cl::TBitmap picture;
  PngToBitmap(*this, picture);
  DrawAlphaPicture(picture, canvas, rect);
}
