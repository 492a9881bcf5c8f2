// The skinned statics: texts, link texts, icons and bitmaps on the skinned background, and the statics
// that keep their own look.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Api.h"
#include "platform/controls/Static.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/SysColors.h"
#include "skin/adapters/acIconWnd.h"
#include "skin/adapters/acLinkWnd.h"
#include "skin/adapters/acStaticWnd.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/PaintBitmaps.h"
#include "tests/skin/adapters/BackdropFixture.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"

namespace skin::test {
namespace {

using painttest::PixelAt;

// Checks the adapters for static controls: TacStaticWnd for texts, TacLinkWnd for link texts and
// TacIconWnd for images. A skinned static is painted while it is erased, so WM_PAINT is left with
// validating; one with a style the skin cannot draw gets its messages as if it had no adapter.
// StaticLook repeats the picture test for each project skin. The statics of that test overlap on
// the backdrop, so they are shown and hidden in turn.
class StaticWndTest : public BackdropTest {
 protected:
  // T picks the adapter class. The recorder is hooked in before it and so sees what the adapter
  // passes on.
  template <class T = TacStaticWnd>
  win::HWND MakeStatic(const char* text, win::DWORD style, win::RECT r = {20, 30, 140, 46}, win::DWORD exStyle = 0) {
    const win::HWND wnd = MakeWindow("Static", text, style, r, exStyle);
    RecordWhatReaches(wnd);
    Adapt<T>(wnd, "CHECKBOX");
    win::UpdateWindow(wnd);  // nothing left to erase when a message of the table paints
    Reached().clear();
    return wnd;
  }
};

using StaticLook = vesp::test::OnEachSkin<StaticWndTest>;

TEST_F(StaticWndTest, MessageTable) {
  using namespace win;
  static char text[] = "Other";
  const HWND wnd = MakeStatic("Label", SS_LEFT);
  CheckMessageRows(
      wnd, Reached(),
      {
          {"erasing paints the static; the adapter prepares its cache through the window",
           WM_ERASEBKGND,
           0,
           {SM_ALPHACMD},
           1},
          {"painting only validates", WM_PAINT, 0, {}, 0},
          {"a new text reaches the static once", WM_SETTEXT, 0, {WM_SETTEXT}, TRUE, reinterpret_cast<LPARAM>(text)},
          {"a move reaches it once", WM_MOVE, 0, {WM_MOVE}},
          {"the frame reaches it once", WM_NCPAINT, 1, {WM_NCPAINT}},
          {"enabling goes on", WM_ENABLE, 1, {WM_ENABLE}},
          {"the skin command is answered", SM_ALPHACMD, SkinCommandWParam(CmdIsHandled), {}, 1},
      });
  // The same WM_ERASEBKGND that the adapter answered above now goes through to the static, because
  // nothing of it shows.
  ShowWindow(wnd, SW_HIDE);
  CheckMessageRows(wnd, Reached(),
                   {
                       {"a hidden static's erasing goes on", WM_ERASEBKGND, 0, {WM_ERASEBKGND}},
                   });
}

TEST_F(StaticWndTest, StaticsTheSkinCannotDrawKeepTheirOwnLook) {
  using namespace win;
  const struct {
    const char* name;
    DWORD style, exStyle;
  } cases[] = {
      {"tab stop", SS_LEFT | WS_TABSTOP, 0},
      {"static edge", SS_LEFT, WS_EX_STATICEDGE},
      {"black frame", SS_BLACKFRAME, 0},
      {"enhanced metafile", SS_ENHMETAFILE, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND wnd = MakeStatic<TacIconWnd>("", c.style, {20, 30, 60, 50}, c.exStyle);
    // Each message arrives unchanged. CmdIsHandled gives 0 here and 1 for a skinned static, which
    // is how a caller can tell the two apart.
    CheckMessageRows(
        wnd, Reached(),
        {
            {"erasing", WM_ERASEBKGND, 0, {WM_ERASEBKGND}},
            {"painting", WM_PAINT, 0, {WM_PAINT}},
            {"the skin command is not answered", SM_ALPHACMD, SkinCommandWParam(CmdIsHandled), {SM_ALPHACMD}, 0},
        });
    // Destroyed with the adapter still in place. The adapter object stays in the fixture's list,
    // so it can still be asked whether it let go, and WM_NCDESTROY must have reached the static
    // exactly once.
    DestroyWindow(wnd);
    EXPECT_TRUE(adapters.back()->Detached) << "the window's end still lets the adapter go";
    EXPECT_EQ(TimesReached(WM_NCDESTROY), 1);
  }
}

// Texts left, centred and right (the first two with "&&" shown as one ampersand, the last without
// prefixes), a link text, an icon, a bitmap, and a black frame that keeps its own look.
TEST_P(StaticLook, Pictures) {
  using namespace win;
  std::vector<std::uint32_t> red(16 * 16, 0xFFE00000u);
  // A zero bit in an icon's mask means opaque, so the whole red square shows.
  const std::vector<std::uint8_t> opaque(16 * 4, 0);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = CreateBitmap(16, 16, 1, 32, red.data());
  info.hbmMask = CreateBitmap(16, 16, 1, 1, opaque.data());
  const HICON icon = CreateIconIndirect(&info);
  std::vector<std::uint32_t> stripes(12 * 8);
  // Columns 0 to 5 are green and 6 to 11 blue: i = 26 is column 2 of row 2, 26 % 12 = 2, hence
  // green.
  for (int i = 0; i < 12 * 8; ++i) stripes[i] = (i % 12) < 6 ? 0xFF00A000u : 0xFF0000C0u;
  const HBITMAP bitmap = CreateBitmap(12, 8, 1, 32, stripes.data());

  const struct {
    HWND wnd;
  } rows[] = {
      {MakeStatic("Left && text", SS_LEFT)},
      {MakeStatic("Centred && text", SS_CENTER)},
      {MakeStatic("Right && text", SS_RIGHT | SS_NOPREFIX)},
      {MakeStatic<TacLinkWnd>("See <A>our page</A>", SS_LEFT)},
  };
  const HWND iconStatic = MakeStatic<TacIconWnd>("", SS_ICON, {20, 30, 60, 50});
  SendMessageA(iconStatic, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  const HWND bitmapStatic = MakeStatic<TacIconWnd>("", SS_BITMAP, {20, 30, 60, 50});
  SendMessageA(bitmapStatic, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  const HWND frame = MakeStatic<TacIconWnd>("", SS_BLACKFRAME, {20, 30, 60, 50});

  // Four text rows of 16 pixels and a strip of 20 below them make 120 x 84; the strip holds three
  // image cells of 40 x 20.
  auto sheet = NewBitmap24(120, 4 * 16 + 20);
  int y = 0;
  for (const auto& row : rows) {
    // The four texts share one rectangle, so just one of them is shown at a time.
    for (const auto& other : rows) ShowWindow(other.wnd, other.wnd == row.wnd ? SW_SHOW : SW_HIDE);
    Pump();
    const auto picture = OnScreen(row.wnd);
    BitBlt(sheet->Canvas()->Handle(), 0, y, 120, 16, picture->Canvas()->Handle(), 0, 0, SRCCOPY);
    y += 16;
  }
  // The images lie over the same corner as the texts, so the texts are hidden before the images
  // are pictured.
  for (const auto& row : rows) ShowWindow(row.wnd, SW_HIDE);
  int x = 0;
  for (const HWND image : {iconStatic, bitmapStatic, frame}) {
    for (const HWND other : {iconStatic, bitmapStatic, frame}) ShowWindow(other, other == image ? SW_SHOW : SW_HIDE);
    Pump();  // the backdrop shows again where a hidden one was
    const auto picture = OnScreen(image);
    BitBlt(sheet->Canvas()->Handle(), x, y, 40, 20, picture->Canvas()->Handle(), 0, 0, SRCCOPY);
    x += 40;
  }
  // After four text rows y is 64, so this reads (80, 64), the top-left corner of the third cell.
  // The next two checks read (42, 66), in the green half of the bitmap, and (8, 72), inside the
  // icon.
  EXPECT_EQ(PixelAt(*sheet, 80, y), static_cast<cl::TColor>(GetSysColor(COLOR_WINDOWFRAME))) << "the frame is kept";
  EXPECT_EQ(PixelAt(*sheet, 40 + 2, y + 2), painttest::Rgb(0, 0xA0, 0)) << "the bitmap is shown";
  EXPECT_EQ(PixelAt(*sheet, 8, y + 8), painttest::Rgb(0xE0, 0, 0)) << "the icon is shown";
  EXPECT_TRUE(vesp::test::MatchesGolden(sheet->Handle(), Golden("skin/adapters/statics.png")));
  // The test made the icon and the bitmap and destroys them itself, after the last picture that
  // needs them.
  DestroyIcon(icon);
  DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(AllSkins, StaticLook, testing::ValuesIn(vesp::test::ProjectSkins()), vesp::test::SkinTestName);

}  // namespace
}  // namespace skin::test
