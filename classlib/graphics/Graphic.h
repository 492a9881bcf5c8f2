#pragma once
// TGraphic: the abstract picture (bitmap, icon, JPEG picture, ...). A picture paints itself into a
// rectangle of a canvas, reads and writes its own file format, and tells its owner of changes.
#include <memory>
#include <type_traits>

#include "classlib/Persistent.h"

namespace cl {

class TCanvas;
class TStream;

enum TProgressStage { psStarting, psRunning, psEnding };
using TProgressEvent = TEvent<void(TObject* Sender, TProgressStage Stage, Byte PercentDone, bool RedrawNow,
                                   const TRect& R, const String& Msg)>;

class TGraphic : public TPersistent {
  CL_CLASS(TGraphic, TPersistent)
 public:
  // A new, empty picture of this one's class (the picture class copies graphics through it).
  virtual std::unique_ptr<TGraphic> NewInstance() const = 0;

  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual void SetWidth(int width) = 0;
  virtual int Height() const = 0;
  virtual void SetHeight(int height) = 0;
  virtual bool Transparent() const { return m_transparent; }
  virtual void SetTransparent(bool transparent);
  bool Modified() const { return m_modified; }
  void SetModified(bool modified);

  // Reads one picture from the stream's position, or raises the class library's exception for the
  // format (EInvalidGraphic and kin); the stream then stands after the picture.
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) = 0;
  virtual void LoadFromFile(const String& fileName);
  virtual void SaveToFile(const String& fileName);

  // Paints the picture into rect of the canvas, scaled when rect has another size. TCanvas::Draw
  // and StretchDraw come here.
  virtual void Draw(TCanvas* canvas, const TRect& rect) = 0;

  TNotifyEvent OnChange;
  TProgressEvent OnProgress;

 protected:
  TGraphic() = default;
  // The picture changed: marks it modified and fires OnChange.
  virtual void Changed(TObject* sender);
  void Progress(TObject* sender, TProgressStage stage, Byte percentDone, bool redrawNow, const TRect& r,
                const String& msg);

 private:
  bool m_transparent = false;
  bool m_modified = false;
};

// A graphic class as the picture class's registry keeps it: its class and how to make one.
struct TGraphicClass {
  const TClassInfo* Info = nullptr;
  std::unique_ptr<TGraphic> (*Create)() = nullptr;
};

template <typename T>
TGraphicClass GraphicClassOf() {
  static_assert(std::is_base_of_v<TGraphic, T>);
  return TGraphicClass{&T::StaticClass(), []() -> std::unique_ptr<TGraphic> { return std::make_unique<T>(); }};
}

}  // namespace cl
