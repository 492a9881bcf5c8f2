#pragma once
// The edit-family adapters under test: the adapter hung on a control of the class library as the
// child-control adapter hangs it, and pictures of a part of the form as the screen shows it.
#include <cstring>
#include <initializer_list>
#include <string>

#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "platform/display/Surface.h"
#include "platform/gdi/Gdi.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/ControlKinds.h"
#include "skin/paint/PaintBitmaps.h"
#include "tests/skin/adapters/AdapterFixture.h"
#include "tests/skin/adapters/MessageTable.h"

namespace skin::test {

namespace edittest {

using namespace adaptertest;

class EditAdapterTest : public AdapterTest {
 protected:
  // The control's skin state, owned by the test as an adapter item owns it.
  TsCommonData* ItemSkinData(cl::TWinControl* Control) {
    itemData = std::make_unique<TsCommonData>(Control, true);
    itemData->ControlKind = KindChildAdapterItem;
    return itemData.get();
  }
  template <class Adapter>
  TacAdapterPtr<Adapter> Hang(cl::TWinControl* Control, const char* Section = "EDIT") {
    return CreateAdapter<Adapter>({Control->Handle(), ItemSkinData(Control), manager, Section, true});
  }
  // What the screen shows of R (form client coordinates; the form has no frame), with the popup
  // windows over it.
  std::unique_ptr<cl::TBitmap> Shot(const cl::TRect& R, std::initializer_list<win::HWND> Popups = {}) {
    Pump();
    auto bmp = NewBitmap24(R.right - R.left, R.bottom - R.top);
    win::POINT origin{R.left, R.top};
    win::ClientToScreen(form->Handle(), &origin);
    CopySurface(*bmp, form->Handle(), origin);
    for (win::HWND popup : Popups) CopySurface(*bmp, popup, origin);
    return bmp;
  }
  // The top-level window's surface into Bmp, whose top-left is the screen point Origin.
  void CopySurface(cl::TBitmap& Bmp, win::HWND TopLevel, win::POINT Origin) {
    const win::Surface* surface = screen->GetSurface(TopLevel);
    if (!surface) return;
    win::RECT placed{};
    win::GetWindowRect(TopLevel, &placed);
    for (int y = 0; y < Bmp.Height(); ++y) {
      const int sy = Origin.y + y - placed.top;
      if (sy < 0 || sy >= surface->height) continue;
      auto* out = static_cast<std::uint8_t*>(Bmp.ScanLine(y));
      for (int x = 0; x < Bmp.Width(); ++x) {
        const int sx = Origin.x + x - placed.left;
        if (sx < 0 || sx >= surface->width) continue;
        const std::uint8_t* in = surface->Row(sy) + 4 * sx;
        out[3 * x] = in[0], out[3 * x + 1] = in[1], out[3 * x + 2] = in[2];
      }
    }
  }
  static cl::TColor PixelOf(cl::TBitmap& Bmp, int X, int Y) {
    return static_cast<cl::TColor>(win::GetPixel(Bmp.Canvas()->Handle(), X, Y));
  }
  static bool SamePixels(cl::TBitmap& A, cl::TBitmap& B) {
    if (A.Width() != B.Width() || A.Height() != B.Height()) return false;
    for (int y = 0; y < A.Height(); ++y)
      if (std::memcmp(A.ScanLine(y), B.ScanLine(y), static_cast<std::size_t>(A.Width()) * 3) != 0) return false;
    return true;
  }
  const TsGeneralData& Section(const char* Name) {
    return manager->Skin().gd[static_cast<std::size_t>(manager->Skin().FindSectionIndex(Name))];
  }

  std::unique_ptr<TsCommonData> itemData;
};

}  // namespace edittest

}  // namespace skin::test
