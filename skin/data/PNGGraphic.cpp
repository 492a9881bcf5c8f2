#include "skin/data/PNGGraphic.h"

#include "classlib/graphics/Picture.h"
#include "skin/data/BitmapPngTarget.h"
#include "skin/data/ColorManager.h"
#include "skin/data/PngDrawing.h"

namespace skin {

namespace {

// Any program that can make a PNG picture can also open ".png" files through the picture class.
struct PngFileFormat {
  PngFileFormat() {
    cl::TPicture::RegisterFileFormat("png", "Portable network graphics", cl::GraphicClassOf<TPNGGraphic>());
  }
  ~PngFileFormat() { cl::TPicture::UnregisterGraphicClass(TPNGGraphic::StaticClass()); }
};
const PngFileFormat registration;

}  // namespace

TPNGGraphic::TPNGGraphic() : m_colorManager(std::make_unique<TColorManager>()) {}

TPNGGraphic::~TPNGGraphic() = default;

void TPNGGraphic::LoadFromStream(cl::TStream& stream) {
  PngStreamInput input(stream);
  LoadFromStream(input);
}

void TPNGGraphic::LoadFromStream(PngInput& stream) {
  // Every picture starts from a fresh colour manager: gamma and target options of an earlier
  // picture must not change how this one looks.
  m_colorManager = std::make_unique<TColorManager>();
  BitmapPngTarget target(*this);
  ProgressHandler progress;
  if (OnProgress)
    progress = [this](cl::TProgressStage stage, int percent, bool redraw, const win::RECT& rect,
                      const std::string& message) {
      Progress(this, stage, static_cast<cl::Byte>(percent), redraw, rect, message);
    };
  PngReader reader(stream, target, *m_colorManager, m_properties, progress);
  reader.Load();
}

void TPNGGraphic::Assign(const cl::TPersistent* source) {
  if (source == this) return;
  if (const auto* png = dynamic_cast<const TPNGGraphic*>(source)) m_properties = png->m_properties;
  cl::TBitmap::Assign(source);
}

void TPNGGraphic::Draw(cl::TCanvas* canvas, const cl::TRect& rect) { DrawAlphaPicture(*this, canvas, rect); }

}  // namespace skin
