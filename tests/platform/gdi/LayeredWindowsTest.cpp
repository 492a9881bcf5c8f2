/*
 * Draws a two-pixel bitmap into layered windows with UpdateLayeredWindow and reads the result back
 * from the window's surface. The fixture sets up the bitmap, a direct pointer to its pixels and
 * the source DC it is selected into; the picture test writes through the pointer and then passes
 * the DC. Other tests cover moving and sizing, refused calls, and lookup by name in user32.dll.
 */
#include "platform/display/Surface.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/LayeredWindows.h"
#include "platform/system/LastError.h"
#include "platform/system/Modules.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

class LayeredWindows : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    BITMAPINFO info{};
    info.bmiHeader.biWidth = 2;
    // A negative height makes rows run top-down; at 32 bits the two pixels are exactly pixels[0]
    // and pixels[1].
    info.bmiHeader.biHeight = -1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels = static_cast<std::uint32_t*>(bits);
    source = CreateCompatibleDC(nullptr);
    SelectObject(source, bitmap);
  }
  void TearDown() override {
    // The DC goes first: a bitmap cannot be deleted while it is selected into one.
    DeleteDC(source);
    DeleteObject(bitmap);
    WindowTest::TearDown();
  }
  std::uint32_t Shown(HWND hwnd, int x) {
    return reinterpret_cast<const std::uint32_t*>(screen->GetSurface(hwnd)->Row(0))[x];
  }

  HBITMAP bitmap = nullptr;
  std::uint32_t* pixels = nullptr;
  HDC source = nullptr;
};

TEST_F(LayeredWindows, ThePictureComesFromTheBitmapUnderTheFlags) {
  struct Case {
    const char* name;
    DWORD flags;
    BLENDFUNCTION blend;
    std::uint32_t left, right;  // premultiplied B, G, R, A as shown
  };
  // Half strength scales every channel by 128/255: 0x80 becomes 0x40, 0x40 becomes 0x20 and 0xFF
  // becomes 0x80. The colour key and opaque modes ignore the source alpha, so 0x80400000 shows as
  // 0xFF400000, and the key colour turns fully transparent under ULW_COLORKEY alone.
  const Case cases[] = {
      {"alpha", ULW_ALPHA, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA}, 0x80400000u, 0xFF00FF00u},
      {"alpha at half strength", ULW_ALPHA, {AC_SRC_OVER, 0, 128, AC_SRC_ALPHA}, 0x40200000u, 0x80008000u},
      {"colour key", ULW_COLORKEY, {}, 0xFF400000u, 0x00000000u},
      {"opaque", ULW_OPAQUE, {}, 0xFF400000u, 0xFF00FF00u},
  };
  for (const Case& c : cases) {
    const HWND hwnd = MakeTop(WS_POPUP, {10, 10, 12, 11}, WS_EX_LAYERED);
    pixels[0] = 0x80400000u;  // half-transparent dark red, premultiplied
    pixels[1] = 0xFF00FF00u;  // opaque green, the colour key
    SIZE size{2, 1};
    POINT origin{0, 0};
    // Copied because the call takes a non-const pointer and the case is const.
    BLENDFUNCTION blend = c.blend;
    ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, nullptr, &size, source, &origin, RGB(0, 255, 0), &blend, c.flags))
        << c.name;
    EXPECT_EQ(Shown(hwnd, 0), c.left) << c.name;
    EXPECT_EQ(Shown(hwnd, 1), c.right) << c.name;
    DestroyWindow(hwnd);
  }
}

TEST_F(LayeredWindows, MovesAndSizesTheWindowAndRefusesWindowsThatAreNotLayeredTopLevels) {
  const HWND hwnd = MakeTop(WS_POPUP, {0, 0, 5, 5}, WS_EX_LAYERED);
  POINT to{30, 40};
  SIZE size{2, 1};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, &to, &size, source, nullptr, 0, &blend, ULW_ALPHA));
  RECT r{};
  GetWindowRect(hwnd, &r);
  EXPECT_EQ(r, (RECT{30, 40, 32, 41}));

  const HWND plain = MakeTop(WS_POPUP, {0, 0, 2, 1});
  EXPECT_FALSE(UpdateLayeredWindow(plain, nullptr, nullptr, &size, source, nullptr, 0, &blend, ULW_ALPHA));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // This one has the layered style but is a child, so the refusal tests its parentage and not its
  // style.
  const HWND child =
      CreateWindowExW(WS_EX_LAYERED, u"Recorder", u"", WS_CHILD, 0, 0, 2, 1, hwnd, nullptr, nullptr, nullptr);
  EXPECT_FALSE(UpdateLayeredWindow(child, nullptr, nullptr, &size, source, nullptr, 0, &blend, ULW_ALPHA));
  EXPECT_FALSE(UpdateLayeredWindow(hwnd, nullptr, nullptr, nullptr, source, nullptr, 0, &blend, ULW_ALPHA))
      << "a picture needs its size";
}

TEST_F(LayeredWindows, ProgramsFindItInUser32) {
  const HMODULE user32 = LoadLibraryA("user32.dll");
  ASSERT_TRUE(user32);
  EXPECT_EQ(GetProcAddress(user32, "UpdateLayeredWindow"), reinterpret_cast<FARPROC>(&UpdateLayeredWindow));
  FreeLibrary(user32);
}

}  // namespace
}  // namespace win::test
