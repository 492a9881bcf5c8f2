/*
 * Holds one graphic of varying class and passes its change and progress events on as the picture's
 * own. The graphic is a copy of another, is loaded from a file whose extension picks the class in
 * a shared table, or is made empty by Bitmap or Icon. Each replacement goes through Adopt, which
 * destroys the old graphic, so pointers fetched earlier from Graphic, Bitmap or Icon then dangle.
 */
#include "classlib/graphics/Picture.h"

#include "classlib/Exceptions.h"
#include "classlib/FileUtils.h"
#include "classlib/Format.h"
#include "classlib/SysUtils.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Icon.h"
#include "classlib/graphics/JPEGImage.h"

namespace cl {
namespace {

struct FileFormat {
  String extension;  // lower case, no dot
  String description;
  TGraphicClass graphicClass;
};

std::vector<FileFormat>& FileFormats() {
  static std::vector<FileFormat> formats = {
      {"bmp", "Bitmaps", GraphicClassOf<TBitmap>()},
      {"ico", "Icons", GraphicClassOf<TIcon>()},
      {"jpeg", "JPEG Image File", GraphicClassOf<TJPEGImage>()},
      {"jpg", "JPEG Image File", GraphicClassOf<TJPEGImage>()},
  };
  return formats;
}

}  // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::RegisterFileFormat(const String& extension, const String& description, TGraphicClass graphicClass) {
  FileFormats().push_back(FileFormat{LowerCase(extension), description, graphicClass});
}

void TPicture::UnregisterGraphicClass(const TClassInfo& graphicClass) {
  std::erase_if(FileFormats(), [&](const FileFormat& format) {
    return format.graphicClass.Info && format.graphicClass.Info->InheritsFrom(graphicClass);
  });
}

TGraphicClass TPicture::FileFormatClass(const String& extension) {
  const String wanted = LowerCase(extension);
  const auto& formats = FileFormats();
  // Searches newest first, so a later entry hides an older one without removing it.
  for (auto it = formats.rbegin(); it != formats.rend(); ++it) {
    if (it->extension == wanted) return it->graphicClass;
  }
  return {};
}

void TPicture::Adopt(std::unique_ptr<TGraphic> graphic) {
  if (graphic) {
    graphic->OnChange = [this](TObject*) { Changed(); };
    graphic->OnProgress = [this](TObject* sender, TProgressStage stage, Byte percent, bool redraw, const TRect& r,
                                 const String& msg) { CallEvent(OnProgress, sender, stage, percent, redraw, r, msg); };
  }
  m_graphic = std::move(graphic);
  Changed();
}

void TPicture::SetGraphic(const TGraphic* graphic) {
  std::unique_ptr<TGraphic> copy;
  if (graphic) {
    copy = graphic->NewInstance();
    // The copy is finished before Adopt frees the old graphic, so passing the picture's own
    // graphic works and a throwing Assign changes nothing.
    copy->Assign(graphic);
  }
  Adopt(std::move(copy));
}

template <typename T>
T* TPicture::ForceType() {
  // A subclass of T passes the cast and is kept. Otherwise the old content is lost and OnChange
  // fires, though the caller only asked for a pointer.
  if (!dynamic_cast<T*>(m_graphic.get())) Adopt(std::make_unique<T>());
  return static_cast<T*>(m_graphic.get());
}

TBitmap* TPicture::Bitmap() { return ForceType<TBitmap>(); }

TIcon* TPicture::Icon() { return ForceType<TIcon>(); }

int TPicture::Width() const { return m_graphic ? m_graphic->Width() : 0; }

int TPicture::Height() const { return m_graphic ? m_graphic->Height() : 0; }

void TPicture::LoadFromFile(const String& fileName) {
  String extension = ExtractFileExt(fileName);
  // ExtractFileExt includes the dot: "photo.JPG" gives ".JPG", then "JPG", which FileFormatClass
  // lowers to "jpg".
  if (!extension.empty()) extension.erase(0, 1);
  const TGraphicClass graphicClass = FileFormatClass(extension);
  if (!graphicClass.Create) throw EInvalidGraphic(Format(SUnknownExtension, {extension}));
  std::unique_ptr<TGraphic> graphic = graphicClass.Create();
  // Hooked up before loading, so progress is reported while the file is read; OnChange waits for
  // Adopt, once loading has succeeded.
  graphic->OnProgress = [this](TObject* sender, TProgressStage stage, Byte percent, bool redraw, const TRect& r,
                               const String& msg) { CallEvent(OnProgress, sender, stage, percent, redraw, r, msg); };
  graphic->LoadFromFile(fileName);
  Adopt(std::move(graphic));
}

void TPicture::SaveToFile(const String& fileName) const {
  if (m_graphic) m_graphic->SaveToFile(fileName);
}

void TPicture::Assign(const TPersistent* source) {
  if (!source) {
    SetGraphic(nullptr);
  } else if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
    if (picture != this) SetGraphic(picture->Graphic());
  } else if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
    SetGraphic(graphic);
  } else {
    TPersistent::Assign(source);
  }
}

void TPicture::AssignTo(TPersistent* dest) const {
  // Holds when dest's class is the graphic's own or an ancestor: a TBitmap graphic fills a
  // TBitmap, while a TJPEGImage goes to the base method.
  if (m_graphic && dest && m_graphic->InheritsFrom(dest->ClassType())) {
    dest->Assign(m_graphic.get());
  } else {
    TPersistent::AssignTo(dest);
  }
}

}  // namespace cl
