#pragma once
// A bitmap that decodes PNG pictures. Once loaded it is an ordinary class-library bitmap (pixel
// format, colour table, transparent colour, scan lines); the picture class opens ".png" files
// through it. There is no PNG writer.
#include <memory>

#include "classlib/graphics/Bitmap.h"
#include "skin/data/PngInput.h"
#include "skin/data/PngReader.h"

namespace skin {

class TColorManager;

class TPNGGraphic : public cl::TBitmap {
  CL_CLASS(TPNGGraphic, cl::TBitmap)
 public:
  TPNGGraphic();
  ~TPNGGraphic() override;
  std::unique_ptr<cl::TGraphic> NewInstance() const override { return std::make_unique<TPNGGraphic>(); }

  // Decodes one picture from the stream's position; raises EInvalidGraphic, EGraphicCompression,
  // EColorConversionError or EReadError with their fixed texts. The bitmap keeps the rows written
  // before a failure. On success the stream stands after IEND's CRC.
  void LoadFromStream(cl::TStream& stream) override;
  void LoadFromStream(PngInput& stream);
  // A PNG picture takes the other's header record too; any bitmap's image is copied.
  void Assign(const cl::TPersistent* source) override;
  // A 32-bit picture is blended by its alpha over what the canvas holds (colour and alpha stretched
  // separately when rect has another size); the other formats draw as plain bitmaps.
  void Draw(cl::TCanvas* canvas, const cl::TRect& rect) override;

  const PngImageProperties& ImageProperties() const { return m_properties; }
  const TColorManager& ColorManager() const { return *m_colorManager; }

 private:
  std::unique_ptr<TColorManager> m_colorManager;
  PngImageProperties m_properties;
};

}  // namespace skin
