#pragma once
// A bitmap that decodes PNG pictures. Once loaded it is an ordinary bitmap: pixel format, palette,
// transparent colour and scan lines.
#include <memory>

#include "skin/data/ColorManager.h"
#include "skin/data/PngBitmap.h"
#include "skin/data/PngInput.h"
#include "skin/data/PngReader.h"

namespace cl {
class TCanvas;
}

class TPNGGraphic : public PngBitmap {
 public:
  TPNGGraphic();
  ~TPNGGraphic() override;

  // Decodes one picture from the stream's position; raises EInvalidGraphic, EGraphicCompression,
  // EColorConversionError or EReadError with their fixed texts. The bitmap keeps the rows written
  // before a failure.
  void LoadFromStream(PngInput& stream);
  void Assign(const TPNGGraphic& source);
  // Paints the picture into rect of the canvas: by its alpha when it is 32-bit, scaled when rect
  // has another size.
  void Draw(cl::TCanvas* canvas, const win::RECT& rect) const;

  const PngImageProperties& ImageProperties() const { return m_properties; }
  const TColorManager& ColorManager() const { return *m_colorManager; }
  ProgressHandler OnProgress;

 private:
  std::unique_ptr<TColorManager> m_colorManager;
  PngImageProperties m_properties;
};
