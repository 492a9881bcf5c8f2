// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/x11/XTopLevelWindow.h"
#include "platform/display/x11/XWindowHints.h"
#include "tests/e2e/support/XDisplayTest.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

namespace {

using win::RECT;
using win::x11::XTopLevelOptions;
using win::x11::XTopLevelWindow;

// Creates top-level windows and checks them from the outside, through the properties, attributes
// and shape the server holds and through screenshots of the root. The helpers read properties back
// into plain values, so a test can compare them with what the options asked for. Tests that look
// at pixels first show the window and wait until it is mapped, then present a surface and take the
// screenshot. All of it goes over the fixture's one connection, so a read sees the requests made
// before it.
class XTopLevelWindowTest : public e2e::XDisplayTest {
 protected:
  // For 32-bit properties only: Xlib hands those back as an array of long, even where long has 64
  // bits, and count is in such items. A missing property gives an empty vector.
  std::vector<long> LongProperty(Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    // The length limit is in 32-bit units, so up to 256 KiB is read.
    if (XGetWindowProperty(X().Get(), window, X().Intern(name), 0, 1 << 16, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
      values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
      XFree(data);
    }
    return values;
  }
  // For 8-bit properties, where count is the number of bytes. The text is taken by length and not
  // up to a NUL; a missing property gives an empty string.
  std::string StringProperty(Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(X().Get(), window, X().Intern(name), 0, 1 << 16, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
      text.assign(reinterpret_cast<char*>(data), count);
      XFree(data);
    }
    return text;
  }
  bool HasAtom(const std::vector<long>& atoms, const char* name) {
    return std::find(atoms.begin(), atoms.end(), static_cast<long>(X().Intern(name))) != atoms.end();
  }
};

TEST_F(XTopLevelWindowTest, TellsTheWindowManagerWhatTheWindowIs) {
  XTopLevelOptions options;
  options.bounds = {10, 20, 110, 70};
  options.className = "TFeedForm";
  options.title = u"Vesperine \u2013 caf\u00e9";
  options.topmost = true;
  options.toolWindow = true;
  XTopLevelWindow window(X(), options);

  EXPECT_EQ(LongProperty(window.Id(), "_MOTIF_WM_HINTS"), (std::vector<long>{2, 0, 0, 0, 0}));
  // The same title in two encodings. UTF-8 holds both special characters: the dash is E2 80 93 and
  // the accented e is C3 A9. WM_NAME is Latin-1, where the e is the single byte E9 and the dash
  // has no code, so it becomes '?'.
  EXPECT_EQ(StringProperty(window.Id(), "_NET_WM_NAME"), "Vesperine \xE2\x80\x93 caf\xC3\xA9");
  EXPECT_EQ(StringProperty(window.Id(), "WM_NAME"), "Vesperine ? caf\xE9");
  EXPECT_EQ(StringProperty(window.Id(), "_VESP_WINDOW_CLASS"), "TFeedForm");
  // The class hint is the same program name whatever className says; that one goes into its own
  // property. Xlib allocates both strings, and the caller frees them.
  XClassHint hint{};
  ASSERT_TRUE(XGetClassHint(X().Get(), window.Id(), &hint));
  EXPECT_STREQ(hint.res_class, "Vesperine");
  XFree(hint.res_name);
  XFree(hint.res_class);
  const auto states = LongProperty(window.Id(), "_NET_WM_STATE");
  EXPECT_TRUE(HasAtom(states, "_NET_WM_STATE_ABOVE"));
  EXPECT_TRUE(HasAtom(states, "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_TRUE(HasAtom(LongProperty(window.Id(), "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_UTILITY"));
  EXPECT_EQ(LongProperty(window.Id(), "_NET_WM_PID"), std::vector<long>{getpid()});

  // Only the ABOVE state may go. Rewriting the property without the other states would put the
  // tool window back on the taskbar.
  window.SetTopmost(false);
  EXPECT_FALSE(HasAtom(LongProperty(window.Id(), "_NET_WM_STATE"), "_NET_WM_STATE_ABOVE"));
  EXPECT_TRUE(HasAtom(LongProperty(window.Id(), "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));

  // The property is width, height, then the ARGB pixels, so two pixels make four values.
  win::x11::SetWindowIcon(X(), window.Id(), 2, 1, {0xFF112233u, 0x80FFFFFFu});
  std::vector<std::uint32_t> icon;  // 32 bits on the wire, whatever Xlib widens them to
  for (long value : LongProperty(window.Id(), "_NET_WM_ICON")) icon.push_back(static_cast<std::uint32_t>(value));
  EXPECT_EQ(icon, (std::vector<std::uint32_t>{2, 1, 0xFF112233u, 0x80FFFFFFu}));
}

TEST_F(XTopLevelWindowTest, OverrideRedirectOnlyWhenAsked) {
  for (bool overrideRedirect : {false, true}) {
    XTopLevelOptions options;
    options.bounds = {0, 0, 40, 30};
    options.overrideRedirect = overrideRedirect;
    XTopLevelWindow window(X(), options);
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(X().Get(), window.Id(), &attributes));
    EXPECT_EQ(attributes.override_redirect != 0, overrideRedirect);
    EXPECT_EQ(attributes.x, 0);
    EXPECT_EQ(attributes.width, 40);
  }
}

TEST_F(XTopLevelWindowTest, RegionShapesTheWindowOnScreen) {
  XTopLevelOptions options;
  options.bounds = {100, 100, 140, 130};
  XTopLevelWindow window(X(), options);
  window.Show();
  ASSERT_TRUE(WaitMapped(window.Id()));
  win::Surface white;
  white.Resize(40, 30);
  std::fill(white.pixels.begin(), white.pixels.end(), 0xFF);
  // The rectangle less its top-left corner pixel row, as a skin cuts round corners.
  const RECT region[] = {{3, 0, 40, 1}, {0, 1, 40, 30}};
  // Row 0 keeps x from 3 to 39, which is 37 pixels; the 29 rows below keep all 40.
  window.SetShape(region);
  const RECT whole{0, 0, 40, 30};
  window.Present(win::x11::PixelView::Of(white), {&whole, 1});

  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(X().Get(), window.Id(), ShapeBounding, &count, &ordering);
  ASSERT_TRUE(rects);
  int area = 0;
  // The server may cut the region into other rectangles than it was given, so the total area is
  // compared: 37 + 1160 = 1197.
  for (int i = 0; i < count; ++i) area += rects[i].width * rects[i].height;
  XFree(rects);
  EXPECT_EQ(area, 37 + 40 * 29);

  const win::Surface shot = Screenshot(100, 100, 40, 30);
  // One channel is enough to tell the white surface, 255, from the black root, 0.
  auto blue = [&](int x, int y) { return shot.Row(y)[x * 4]; };
  EXPECT_EQ(blue(0, 0), 0) << "the cut corner shows the black root";
  // x = 2 is the last pixel cut away and x = 3 the first one kept, which pins the edge exactly.
  EXPECT_EQ(blue(2, 0), 0);
  EXPECT_EQ(blue(3, 0), 0xFF);
  EXPECT_EQ(blue(0, 1), 0xFF);

  window.ClearShape();
  // The corner was outside the shape at the last Present, so it has no picture until the surface
  // is sent again.
  window.Present(win::x11::PixelView::Of(white), {&whole, 1});
  EXPECT_EQ(Screenshot(100, 100, 1, 1).Row(0)[0], 0xFF);
}

TEST_F(XTopLevelWindowTest, LayeredPictureWithoutCompositorIsBlendedOverTheScreen) {
  // With a compositor running the blending would not be the window's own work, and the sums below
  // would test something else.
  ASSERT_FALSE(win::x11::CompositorRunning(X()));
  // Something to blend over: an opaque window of a known colour.
  XTopLevelOptions backOptions;
  backOptions.bounds = {200, 200, 260, 240};
  XTopLevelWindow back(X(), backOptions);
  back.Show();
  ASSERT_TRUE(WaitMapped(back.Id()));
  win::Surface grey;
  grey.Resize(60, 40);
  std::fill(grey.pixels.begin(), grey.pixels.end(), 100);
  const RECT all{0, 0, 60, 40};
  back.Present(win::x11::PixelView::Of(grey), {&all, 1});

  XTopLevelOptions options;
  // Four pixels in one row, wholly over the grey window, so each one has 100 behind it in every
  // channel.
  options.bounds = {210, 210, 214, 211};
  options.layered = true;
  options.overrideRedirect = true;
  XTopLevelWindow glow(X(), options);
  // Premultiplied BGRA: opaque red, half white, transparent, opaque blue.
  const std::uint8_t picture[] = {0, 0, 255, 255, 128, 128, 128, 128, 0, 0, 0, 0, 255, 0, 0, 255};
  // The view is data, width, height and bytes per row: 4 pixels of 4 bytes make 16.
  glow.PresentLayered({picture, 4, 1, 16});
  glow.Show();
  ASSERT_TRUE(WaitMapped(glow.Id()));
  // Sent again because X does not keep what is drawn into an unmapped window.
  glow.PresentLayered({picture, 4, 1, 16});

  const win::Surface shot = Screenshot(210, 210, 4, 1);
  const std::uint8_t* p = shot.Row(0);
  // The colour is premultiplied, so its 128 is added unscaled to the background's share, 255 - 128
  // = 127. Adding 127 before dividing rounds to nearest: (12700 + 127) / 255 = 50, so half is 178.
  const int half = 128 + (100 * 127 + 127) / 255;
  // In B, G, R order. The transparent pixel must leave the 100 behind it untouched.
  const int expected[4][3] = {{0, 0, 255}, {half, half, half}, {100, 100, 100}, {255, 0, 0}};
  for (int x = 0; x < 4; ++x) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(p[x * 4 + c], expected[x][c]) << "pixel " << x << " channel " << c;
  }
}

}  // namespace
