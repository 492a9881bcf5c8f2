#pragma once
// TPicture: holds one graphic of any registered class. Files are opened by the graphic class
// registered for their extension; the PNG decoder and the JPEG picture add theirs this way.
#include <memory>
#include <vector>

#include "classlib/graphics/Graphic.h"

namespace cl {

class TBitmap;
class TIcon;

class TPicture : public TPersistent {
  CL_CLASS(TPicture, TPersistent)
 public:
  TPicture();
  ~TPicture() override;

  // Copies a picture's or a graphic's contents into a graphic of the same class; nil empties.
  void Assign(const TPersistent* source) override;

  TGraphic* Graphic() const { return m_graphic.get(); }
  // Holds a copy of the graphic (nil: none).
  void SetGraphic(const TGraphic* graphic);
  // The graphic as a bitmap (or bitmap subclass); any other graphic is replaced by an empty bitmap.
  TBitmap* Bitmap();
  TIcon* Icon();
  int Width() const;
  int Height() const;

  // The class registered for the file's extension reads it; EInvalidGraphic "Unknown picture file
  // extension (.%s)" when there is none. A file that fails to load leaves the picture as it was.
  void LoadFromFile(const String& fileName);
  void SaveToFile(const String& fileName) const;

  // Extensions are compared without regard to case and without the dot; the latest registration
  // of an extension wins.
  static void RegisterFileFormat(const String& extension, const String& description, TGraphicClass graphicClass);
  // Removes every registration of the class and of the classes derived from it.
  static void UnregisterGraphicClass(const TClassInfo& graphicClass);
  // The class registered for an extension (without dot); Create is null when none is.
  static TGraphicClass FileFormatClass(const String& extension);

  TNotifyEvent OnChange;
  TProgressEvent OnProgress;

 protected:
  void AssignTo(TPersistent* dest) const override;

 private:
  template <typename T>
  T* ForceType();
  void Adopt(std::unique_ptr<TGraphic> graphic);
  void Changed() { CallEvent(OnChange, this); }

  std::unique_ptr<TGraphic> m_graphic;
};

}  // namespace cl
