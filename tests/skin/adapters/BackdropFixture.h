#pragma once
// The window adapters under test: a shown form whose default skin manager holds the program's own
// skin, and on it a backdrop that paints a gradient and answers its children's background queries
// with it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "classlib/controls/CustomControl.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/adapters/acMainWnd.h"
#include "skin/data/sSkinManager.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/skin/adapters/MessageTable.h"
#include "tests/support/ProjectSkins.h"

namespace skin::test {

// A windowed parent with a picture of its own that it shows and hands to its children as their
// background (or paints into the DC a query brings), its client origin at the picture's origin.
class TBackdrop : public cl::TCustomControl {
  CL_CLASS(TBackdrop, cl::TCustomControl)
 public:
  explicit TBackdrop(cl::TComponent* owner);
  ~TBackdrop() override;
  cl::TBitmap& Picture() const { return *m_picture; }
  // The picture's pixel (colour $00BBGGRR) at a point of the client area.
  cl::TColor PixelAt(int x, int y) const;

 protected:
  void WndProc(cl::TMessage& message) override;
  void PaintWindow(win::HDC dc) override;

 private:
  std::unique_ptr<cl::TBitmap> m_picture;
};

class BackdropTest : public cl::test::ControlTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A child window of the backdrop with its client rectangle at R (backdrop coordinates).
  win::HWND MakeWindow(const char* cls, const char* text, win::DWORD style, win::RECT r, win::DWORD exStyle = 0);
  // Puts a log between the window and its own procedure, noting from now on what reaches it.
  void RecordWhatReaches(win::HWND wnd) { logs.push_back(std::make_unique<ProcLog>(wnd)); }
  // What reached the window recorded last.
  MessageLog& Reached() { return logs.back()->Log; }
  int TimesReached(win::UINT msg) { return static_cast<int>(std::count(Reached().begin(), Reached().end(), msg)); }
  // The window's picture as it prints itself (WM_PRINT with its client) into a fresh 24-bit bitmap
  // that first holds the backdrop behind it.
  std::unique_ptr<cl::TBitmap> Printed(win::HWND wnd);
  // What the screen shows of the window after it was made to repaint itself (erased) at once.
  std::unique_ptr<cl::TBitmap> OnScreen(win::HWND wnd);
  // An adapter of class T with a skin state of its own on Wnd; it goes before the windows do.
  template <class T>
  T& Adapt(win::HWND wnd, const char* section) {
    adapters.push_back(CreateAdapter<T>({wnd, nullptr, manager, section, true}));
    return static_cast<T&>(*adapters.back());
  }

  // Loads one of the skins the program has, for a picture on each of them.
  void UseSkin(const vesp::test::ProjectSkin& Skin) {
    manager->SetSkinDirectory(vesp::test::ProgramSkinDirectory);
    manager->SetSkinName(Skin.Name);
    Pump();
  }

  vesp::test::ScopedSkinFolder skinFolder;
  cl::TOwned<cl::TForm> form;
  TsSkinManager* manager = nullptr;
  TBackdrop* backdrop = nullptr;
  std::vector<TacAdapterPtr<TacMainWnd>> adapters;
  std::vector<std::unique_ptr<ProcLog>> logs;
};

}  // namespace skin::test
