// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <gtest/gtest.h>

#include "platform/display/x11/XKeyMap.h"
#include "platform/display/x11/XTopLevelWindow.h"
#include "tests/e2e/support/XDisplayTest.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using win::UINT;
using win::WCHAR;

// Checks how X key events and pointer state turn into virtual key codes, characters and mouse
// flags. Key cases make a round trip through the server: XTest fakes the keys, the focused window
// gets them, and the event that comes back is what gets translated, so its modifier state is the
// server's own. The window must therefore be mapped and hold the focus before Press is called. The
// mouse flags need no events and are checked straight from state masks.
class XKeyMapTest : public e2e::XDisplayTest {
 protected:
  // Presses (and releases) `key` with `modifier` held, as a keyboard would, and returns the press.
  XKeyEvent Press(Window window, KeySym modifier, KeySym key) {
    Display* d = X().Get();
    if (modifier != NoSymbol) XTestFakeKeyEvent(d, XKeysymToKeycode(d, modifier), True, CurrentTime);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), True, CurrentTime);
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, key), False, CurrentTime);
    // Let go last, so the key is pressed under the modifier and the next case starts without it.
    if (modifier != NoSymbol) XTestFakeKeyEvent(d, XKeysymToKeycode(d, modifier), False, CurrentTime);
    XFlush(d);
    // Stays zeroed if no matching event comes, which the caller notices as keycode 0.
    XKeyEvent press{};
    // The modifier's own KeyPress arrives first on the same window; comparing keycodes skips it.
    const KeyCode code = XKeysymToKeycode(d, key);
    WaitFor([&](const XEvent& e) {
      if (e.type != KeyPress || e.xkey.window != window || e.xkey.keycode != code) return false;
      press = e.xkey;
      return true;
    });
    return press;
  }
};

TEST_F(XKeyMapTest, KeysGiveVirtualKeyCodesAndTypedCharacters) {
  win::x11::XTopLevelOptions options;
  options.bounds = {0, 0, 50, 50};
  win::x11::XTopLevelWindow window(X(), options);
  window.Show();
  ASSERT_TRUE(WaitMapped(window.Id()));
  // X refuses the focus to a window that is not viewable, hence the wait for mapping before it.
  XSetInputFocus(X().Get(), window.Id(), RevertToParent, CurrentTime);

  struct Case {
    KeySym modifier, key;
    UINT vk;
    WCHAR character;
  };
  const Case cases[] = {
      {NoSymbol, XK_a, 'A', u'a'},     {XK_Shift_L, XK_a, 'A', u'A'},      {XK_Control_L, XK_c, 'C', 3},
      {NoSymbol, XK_5, '5', u'5'},     {NoSymbol, XK_Return, 0x0D, u'\r'}, {NoSymbol, XK_BackSpace, 0x08, 8},
      {NoSymbol, XK_Escape, 0x1B, 27}, {NoSymbol, XK_F5, 0x74, 0},         {NoSymbol, XK_Left, 0x25, 0},
      {NoSymbol, XK_Delete, 0x2E, 0},  {NoSymbol, XK_space, 0x20, u' '},   {NoSymbol, XK_comma, 0xBC, u','},
  };
  for (const Case& c : cases) {
    XKeyEvent press = Press(window.Id(), c.modifier, c.key);
    ASSERT_NE(press.keycode, 0u) << XKeysymToString(c.key);
    // Index 0 is the unshifted keysym, so a and Shift+a both look up XK_a and must give 'A'. Only
    // CharacterOf sees the Shift, giving u'a' and u'A'.
    const KeySym keysym = XLookupKeysym(&press, 0);
    EXPECT_EQ(win::x11::VirtualKeyOf(keysym), c.vk) << XKeysymToString(c.key);
    EXPECT_EQ(win::x11::CharacterOf(press), c.character) << XKeysymToString(c.key);
  }
}

TEST_F(XKeyMapTest, MouseKeyFlags) {
  struct Case {
    unsigned state;
    win::WPARAM keys;
  };
  // In the last row Mod2Mask must add nothing: 0x01 + 0x04 + 0x08 = 0x0D.
  const Case cases[] = {{0, 0},
                        {Button1Mask, 0x01},
                        {Button3Mask, 0x02},
                        {ShiftMask, 0x04},
                        {ControlMask, 0x08},
                        {Button2Mask, 0x10},
                        {Button1Mask | ShiftMask | ControlMask | Mod2Mask, 0x0D}};
  for (const Case& c : cases) EXPECT_EQ(win::x11::MouseKeysOf(c.state), c.keys) << c.state;
}

}  // namespace
