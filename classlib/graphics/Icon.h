#pragma once
// TIcon: an icon picture. It owns its icon handle and, when it was read from a file, the file's
// bytes, which it writes back unchanged. An icon is always drawn transparently, scaled to the rectangle.
#include <vector>

#include "classlib/graphics/Graphic.h"

namespace cl {

class TIcon : public TGraphic {
  CL_CLASS(TIcon, TGraphic)
 public:
  TIcon();
  ~TIcon() override;
  std::unique_ptr<TGraphic> NewInstance() const override { return std::make_unique<TIcon>(); }

  // A copy of another icon (nil: empty).
  void Assign(const TPersistent* source) override;

  bool Empty() const override { return m_handle == nullptr; }
  int Width() const override { return m_width; }
  int Height() const override { return m_height; }
  // The size to pick from an icon file; EInvalidGraphicOperation "Cannot change the size of an icon"
  // once there is an icon.
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  bool Transparent() const override { return true; }

  win::HICON Handle() const { return m_handle; }
  // Takes the icon over (it is destroyed with this object).
  void SetHandle(win::HICON handle);
  // Gives the icon away; this object is empty afterwards.
  win::HICON ReleaseHandle();

  // An icon file; EInvalidGraphic "Icon image is not valid" when the data is none.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  void Draw(TCanvas* canvas, const TRect& rect) override;

 private:
  void Reset(win::HICON handle, std::vector<Byte> data);

  win::HICON m_handle = nullptr;
  std::vector<Byte> m_data;  // the file the icon came from, when it came from one
  int m_width = 0;
  int m_height = 0;
  int m_requestedSize = 0;
};

}  // namespace cl
