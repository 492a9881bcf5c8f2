#pragma once
// Menu items as the skinned-menu tests make them: owned by a form, and a picture to show beside one.
#include <memory>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/menus/MenuItem.h"

namespace skin::test {

inline cl::TMenuItem* AddMenuItem(cl::TComponent* owner, cl::TMenuItem* parent, const cl::String& caption) {
  auto* item = cl::NewComponent<cl::TMenuItem>(owner);
  item->SetCaption(caption);
  parent->Add(item);
  return item;
}

// 16 x 16: a blue frame (SquarePictureFrame) around a white square of 8 x 8.
inline constexpr cl::TColor SquarePictureFrame = 0x2080E0;
inline std::unique_ptr<cl::TBitmap> SquarePicture() {
  auto picture = std::make_unique<cl::TBitmap>();
  picture->SetSize(16, 16);
  picture->Canvas()->Brush()->SetColor(SquarePictureFrame);
  picture->Canvas()->FillRect({0, 0, 16, 16});
  picture->Canvas()->Brush()->SetColor(0xFFFFFF);
  picture->Canvas()->FillRect({4, 4, 12, 12});
  return picture;
}

}  // namespace skin::test
