// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/display/x11/XEventWait.h"
#include "platform/display/x11/XTopLevelWindow.h"
#include "platform/display/x11/XWindowDirectory.h"
#include "platform/display/x11/XWindowMessenger.h"
#include "tests/e2e/support/XDisplayTest.h"

namespace {

using namespace std::chrono_literals;
using win::x11::XConnection;
using win::x11::XIncomingMessage;
using win::x11::XTopLevelOptions;
using win::x11::XTopLevelWindow;
using win::x11::XWindowMessenger;

// Another client of the display with a top-level window, answering messages on its own thread the
// way another process would. Answers `answer` + wParam to sent messages, or nothing when mute.
class OtherClient {
 public:
  // Opens a connection of its own, so messages really cross between clients. The window is made
  // and synced before the thread starts: once the constructor returns, the server knows the window
  // and others can find it, and from then on Run handles the connection's events.
  OtherClient(const std::string& className, const std::u16string& title, bool mute)
      : m_x(XConnection::Open()), m_messenger(*m_x), m_mute(mute) {
    XTopLevelOptions options;
    options.className = className;
    options.title = title;
    m_window = std::make_unique<XTopLevelWindow>(*m_x, options);
    XSync(m_x->Get(), False);
    m_thread = std::thread([this] { Run(); });
  }
  // The thread must end before any member goes, as it uses the connection, the messenger and the
  // list; destroying a joinable std::thread would also end the program.
  ~OtherClient() {
    m_stop = true;
    m_thread.join();
  }
  Window Id() const { return m_window->Id(); }
  // Hands out a copy, so the caller can look at it while Run goes on adding.
  std::vector<XIncomingMessage> Received() {
    std::lock_guard lock(m_mutex);
    return m_received;
  }

 private:
  void Run() {
    while (!m_stop) {
      // The 20 ms limit is what lets the loop notice m_stop when no events come.
      if (!win::x11::WaitForEvents(*m_x, 20)) continue;
      XEvent event;
      XNextEvent(m_x->Get(), &event);
      XIncomingMessage incoming;
      if (!m_messenger.Decode(event, incoming)) continue;
      {
        // Recorded before the answer goes out, so a sender that has its answer can count on
        // finding the message in Received.
        std::lock_guard lock(m_mutex);
        m_received.push_back(incoming);
      }
      // Messages that were only posted pass here too, with a replyTo of 0.
      if (!m_mute) m_messenger.Reply(incoming, 1000 + static_cast<win::LRESULT>(incoming.wParam));
      XFlush(m_x->Get());
    }
  }

  // First, because the messenger and the window are built on this connection. Members are
  // destroyed in reverse order, so it also outlives them.
  std::unique_ptr<XConnection> m_x;
  XWindowMessenger m_messenger;
  std::unique_ptr<XTopLevelWindow> m_window;
  bool m_mute;
  std::atomic<bool> m_stop{false};
  // Guards m_received, which Run fills on its thread and the test reads on another.
  std::mutex m_mutex;
  std::vector<XIncomingMessage> m_received;
  std::thread m_thread;
};

using XWindowMessengerTest = e2e::XDisplayTest;

TEST_F(XWindowMessengerTest, FindsTopLevelWindowsOfOtherClientsByClassAndTitle) {
  OtherClient buddy("YahooBuddyMain", u"Buddy List", false);
  OtherClient feed("TFeedForm", u"Vesperine", false);
  // Has none of the properties our windows carry, and no case may return it.
  const Window plain = XCreateSimpleWindow(X().Get(), X().Root(), 0, 0, 5, 5, 0, 0, 0);  // not one of ours
  XSync(X().Get(), False);

  struct Case {
    const char* className;
    const char16_t* title;
    std::vector<Window> expected;
  };
  const std::string anyClass;
  const Case cases[] = {
      {"YahooBuddyMain", nullptr, {buddy.Id()}},
      {"yahoobuddymain", nullptr, {buddy.Id()}},  // class names ignore case
      {"YahooBuddyMain", u"Buddy List", {buddy.Id()}},
      {"YahooBuddyMain", u"buddy list", {}},  // titles don't
      {"YahooBuddy", nullptr, {}},
      {nullptr, u"Vesperine", {feed.Id()}},
  };
  for (const Case& c : cases) {
    const std::string className = c.className ? c.className : "";
    const std::u16string title = c.title ? c.title : u"";
    // A null field is passed as a null pointer and puts no condition on the match. The whole list
    // is compared, so an extra window fails as much as a missing one.
    EXPECT_EQ(win::x11::FindTopLevelWindows(X(), c.className ? &className : nullptr, c.title ? &title : nullptr),
              c.expected)
        << (c.className ? c.className : "(any class)");
  }
  XDestroyWindow(X().Get(), plain);
}

TEST_F(XWindowMessengerTest, PostedAndSentMessagesArriveAndSendsGetTheAnswer) {
  OtherClient buddy("YahooBuddyMain", u"", false);
  XWindowMessenger messenger(X());
  EXPECT_TRUE(messenger.Post(buddy.Id(), 0x0111, 388, 0));
  // Both messages travel over one connection and keep their order, so the answer to this one
  // proves the posted one arrived as well. That is why Received needs no waiting below.
  const auto answer = messenger.Send(buddy.Id(), 0x0111, 389, -5, 5s);
  ASSERT_TRUE(answer.has_value());
  // OtherClient answers 1000 + wParam: 1000 + 389.
  EXPECT_EQ(*answer, 1389);
  const auto received = buddy.Received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].message, 0x0111u);
  EXPECT_EQ(received[0].wParam, 388u);
  EXPECT_EQ(received[0].lParam, 0);
  EXPECT_EQ(received[0].replyTo, 0u) << "a posted message wants no answer";
  EXPECT_EQ(received[1].wParam, 389u);
  // A negative value must come through with its sign.
  EXPECT_EQ(received[1].lParam, -5);
}

TEST_F(XWindowMessengerTest, SendGivesUpOnSilentOrVanishedReceivers) {
  OtherClient mute("YahooBuddyMain", u"", true);
  XWindowMessenger messenger(X());
  // The receiver is alive but never answers, so only the 200 ms limit ends this call. The message
  // itself still arrives, as the next check shows.
  EXPECT_FALSE(messenger.Send(mute.Id(), 0x0111, 388, 0, 200ms).has_value());
  EXPECT_EQ(mute.Received().size(), 1u);

  Window gone;
  {
    // Lives only for this block. Its destructor stops the thread and destroys the window, leaving
    // just the old id to send to.
    OtherClient vanished("YahooBuddyMain", u"", false);
    gone = vanished.Id();
  }
  XSync(X().Get(), False);
  EXPECT_FALSE(messenger.Post(gone, 0x0111, 388, 0));
  EXPECT_FALSE(messenger.Send(gone, 0x0111, 388, 0, 5s).has_value());
}

}  // namespace
