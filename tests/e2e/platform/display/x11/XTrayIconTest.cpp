// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/x11/XTrayIcon.h"
#include "platform/display/x11/XTrayOwnerWatch.h"
#include "tests/e2e/support/XDisplayTest.h"

#include <X11/extensions/XTest.h>

namespace {

using win::UINT;
using win::x11::XTrayIcon;
using win::x11::XTrayOwnerWatch;

// Runs a tray icon and a tray owner watch against a real tray that the session can start and kill.
// Both live on the fixture's connection and see nothing unless PumpUntil hands them its events, so
// each step acts first and then pumps until the result shows. Clicks are faked with XTest and come
// back through the icon's callback during that pumping. What the watch reports is collected in
// m_changes, where Saw looks it up.
class XTrayIconTest : public e2e::XDisplayTest {
 protected:
  // Tells whether the icon is embedded: a tray takes it as a child, otherwise its parent is the
  // root. Xlib allocates the child list even though only the parent is wanted.
  Window ParentOf(Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(X().Get(), window, &root, &parent, &children, &count);
    if (children) XFree(children);
    return parent;
  }
  // IsViewable needs the window and all its ancestors mapped, so an icon inside a hidden tray does
  // not count.
  bool Viewable(Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(X().Get(), window, &attributes) && attributes.map_state == IsViewable;
  }
  // Pumps events into the icon and the watch until `done` holds.
  bool PumpUntil(XTrayIcon& icon, XTrayOwnerWatch& watch, const std::function<bool()>& done) {
    // The condition may already hold with no further event on its way, and waiting would then run
    // into the ten seconds.
    if (done()) return true;
    return WaitFor(
        [&](const XEvent& event) {
          // Both get every event, since either may need it.
          icon.HandleEvent(event);
          m_changes.push_back(watch.HandleEvent(event));
          return done();
        },
        std::chrono::seconds(10));
  }
  void Click(Window window, unsigned button) {
    int x = 0, y = 0;
    Window child = 0;
    // XTest moves the pointer in root coordinates, so the window's (5, 5) is translated first,
    // wherever the tray has put it.
    XTranslateCoordinates(X().Get(), window, X().Root(), 5, 5, &x, &y, &child);
    XTestFakeMotionEvent(X().Get(), X().Screen(), x, y, CurrentTime);
    XTestFakeButtonEvent(X().Get(), button, True, CurrentTime);
    XTestFakeButtonEvent(X().Get(), button, False, CurrentTime);
    XFlush(X().Get());
  }
  bool Saw(XTrayOwnerWatch::Change change) {
    return std::find(m_changes.begin(), m_changes.end(), change) != m_changes.end();
  }

  // Never cleared, so Saw answers for the whole test so far.
  std::vector<XTrayOwnerWatch::Change> m_changes;
};

TEST_F(XTrayIconTest, NoTrayOwnerMeansNoDock) {
  XTrayOwnerWatch watch(X());
  XTrayIcon icon(X(), 500, nullptr);
  EXPECT_EQ(watch.Owner(), static_cast<Window>(None));
  EXPECT_FALSE(icon.Dock(watch.Owner()));
}

TEST_F(XTrayIconTest, DocksReportsClicksAndFollowsARestartedTray) {
  // Started before the watch exists, so the watch has to find an owner that is already there.
  ASSERT_TRUE(Session().StartTray());
  XTrayOwnerWatch watch(X());
  ASSERT_NE(watch.Owner(), static_cast<Window>(None));
  std::vector<UINT> messages;
  // Called from within HandleEvent, which is why messages grows while PumpUntil runs.
  XTrayIcon icon(X(), 500, [&](UINT message, int, int) {
    if (message != 0x0200) messages.push_back(message);  // moves don't matter here
  });
  std::vector<std::uint32_t> red(16 * 16, 0xFFFF0000u);
  icon.SetIcon(16, 16, red);
  icon.SetTip(u"Vesperine - Click to restore");
  ASSERT_TRUE(icon.Dock(watch.Owner()));
  // Dock only asks; the tray embeds the icon in its own time.
  ASSERT_TRUE(PumpUntil(icon, watch, [&] { return ParentOf(icon.Id()) != X().Root() && Viewable(icon.Id()); }))
      << "the tray never embedded the icon";

  Click(icon.Id(), Button1);
  ASSERT_TRUE(PumpUntil(icon, watch, [&] { return messages.size() >= 2; }));
  EXPECT_EQ(messages, (std::vector<UINT>{0x0201, 0x0202}));
  messages.clear();
  Click(icon.Id(), Button3);
  Click(icon.Id(), Button3);
  ASSERT_TRUE(PumpUntil(icon, watch, [&] { return messages.size() >= 4; }));
  // The second press follows closely and arrives as 0x0206 in place of 0x0204, while its release
  // stays 0x0205.
  EXPECT_EQ(messages, (std::vector<UINT>{0x0204, 0x0205, 0x0206, 0x0205}));

  // The icon shows its red pixels somewhere in its window.
  int x = 0, y = 0;
  Window child = 0;
  XWindowAttributes attributes{};
  XGetWindowAttributes(X().Get(), icon.Id(), &attributes);
  XTranslateCoordinates(X().Get(), icon.Id(), X().Root(), 0, 0, &x, &y, &child);
  const win::Surface shot = Screenshot(x, y, attributes.width, attributes.height);
  // The tray decides the size, so the middle is looked at. Pixels are B, G, R: byte 2 is red, byte
  // 1 green.
  const std::uint8_t* centre = shot.Row(attributes.height / 2) + (attributes.width / 2) * 4;
  EXPECT_EQ(centre[2], 0xFF);
  EXPECT_EQ(centre[1], 0);

  Session().KillTray();
  ASSERT_TRUE(PumpUntil(icon, watch, [&] { return Saw(XTrayOwnerWatch::Change::Vanished); }));
  EXPECT_EQ(watch.Owner(), static_cast<Window>(None));
  ASSERT_TRUE(PumpUntil(icon, watch, [&] { return ParentOf(icon.Id()) == X().Root(); }));
  XSync(X().Get(), False);
  // The result is not checked here because the expectation below reports the failure with its
  // reason.
  PumpUntil(icon, watch, [&] { return !Viewable(icon.Id()); });
  EXPECT_FALSE(Viewable(icon.Id())) << "a tray that died must not leave the icon as a stray window";

  ASSERT_TRUE(Session().StartTray());
  ASSERT_TRUE(PumpUntil(icon, watch, [&] { return Saw(XTrayOwnerWatch::Change::Appeared); }));
  EXPECT_NE(watch.Owner(), static_cast<Window>(None));
}

}  // namespace
