#include "tests/e2e/app/VesperineFixture.h"

namespace {

using namespace e2e;

TEST_F(VesperineTest, TheMessengerGetsTheFeedItemsInRotationOrder) {
  LocalHttpServer server;
  server.Serve("/feed.xml", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(Feed(4))});
  PrepareStart(server);

  ChildProcess stub({kStub}, ChildProcess::Options{.captureOutput = true});
  ASSERT_EQ(stub.ReadLine(5s), "ready");
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const Window form = MainWindow();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  SettledShot(form);  // the skinned window is shown with an animation; clicks wait for its end

  ClickClient(form, 72, 46);  // "Start"
  // 4 items: the rotation runs over the first three, back and forth.
  for (int item : {0, 1, 2, 1, 0, 1}) EXPECT_EQ(stub.ReadLine(10s), Line(item));
  program.Stop();
  stub.Stop();
}

TEST_F(VesperineTest, MinimisesIntoTheTrayByItsCaptionButtonAndAClickOnTheIconBringsItBack) {
  ASSERT_TRUE(Session().StartTray());
  LocalHttpServer server;
  server.Serve("/feed.xml", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(Feed(4))});
  PrepareStart(server);
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const Window form = MainWindow();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  SettledShot(form);
  ExpectTrayRoundTrip(form, [&] { ClickMinimize(form); });
  program.Stop();
}

// The skinned controls of the started program, each in a state the user brings about; the test output
// keeps a screenshot of each.
TEST_F(VesperineTest, TheSkinnedControlsAnswerTheMouseAndTheKeyboard) {
  LocalHttpServer server;
  server.Serve("/feed.xml", {LocalHttpServer::Behaviour::Answer, LocalHttpServer::Ok(Feed(4))});
  PrepareStart(server);
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const Window form = MainWindow();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  m_form = form;
  const win::Surface started = Settled(form, "started");

  // "Menu": hot under the mouse, then pressed.
  const win::RECT menuButton{8, 34, 48, 59};
  MouseAtClient(form, 28, 46, "mousemove");
  const win::Surface hot = Settled(form, "button-hot");
  MouseAtClient(form, 28, 46, "mousedown");
  EXPECT_TRUE(Eventually([&] { return Differs(form, hot, Shot(form, "button-pressed"), menuButton); }))
      << "a pressed button looks pressed";
  MouseAtClient(form, 28, 46, "mouseup");
  ASSERT_TRUE(Eventually([&] { return PlacementOf(form).height > 150; })) << "Menu expands the window";
  Settled(form, "expanded");
  MoveMouseAway();
  ClickClient(form, 28, 46);  // the other "Menu"
  ASSERT_TRUE(Eventually([&] { return PlacementOf(form).height < 150; })) << "Menu compacts the window";
  MoveMouseAway();
  const win::Surface compact = Settled(form, "compact-again");

  // The feed combo box's arrow drops its skinned list over the buttons below.
  ClickClient(form, 238, 14);
  const win::RECT belowCombo{6, 28, 247, 60};
  EXPECT_TRUE(Eventually([&] { return Differs(form, compact, Shot(form, "combo-dropped"), belowCombo); }))
      << "the list opens below the combo box";
  Xdotool({"key", "Escape"});

  // The checked radio button takes the focus when clicked again and keeps the dot of its glyph.
  ClickClient(form, 140, 70);
  MoveMouseAway();
  const win::Surface radio = Settled(form, "radio-checked");
  EXPECT_TRUE(Differs(form, started, radio, {96, 64, 187, 77})) << "it shows the focus";
  EXPECT_FALSE(Differs(form, started, radio, {102, 70, 104, 72})) << "its glyph keeps the dot";

  // "+" shows the address edit over the combo box; what is typed shows in it.
  const win::RECT edit{8, 4, 245, 25};
  ClickClient(form, 261, 14);
  MoveMouseAway();
  EXPECT_TRUE(Eventually([&] { return Differs(form, compact, Shot(form, "edit-shown"), edit); }));
  ClickClient(form, 120, 14);
  MoveMouseAway();
  const win::Surface shown = Settled(form, "edit-shown");
  Xdotool({"type", "--delay", "20", "news.example"});
  EXPECT_TRUE(Eventually([&] { return Differs(form, shown, Shot(form, "text-typed"), edit); }))
      << "the typed text shows in the skinned edit";
  Settled(form, "text-typed");
  program.Stop();
}

TEST_F(VesperineTest, StartsSkinnedWithCutCornersLivelyButtonsAndACaptionThatDrags) {
  LocalHttpServer server;
  PrepareStart(server);
  std::ofstream("feeds.txt") << "http://news.example/feed.xml\r\n";  // the same window each run
  // A desktop of a colour no skin part has, so that a corner showing it is a cut corner.
  constexpr unsigned long kDesktop = 0x2E8B57;
  auto paintDesktop = [&](unsigned long colour) {
    XSetWindowBackground(X().Get(), X().Root(), colour);
    XClearWindow(X().Get(), X().Root());
    XSync(X().Get(), False);
  };
  paintDesktop(kDesktop);
  win::ScopeGuard blackAgain([&] { paintDesktop(BlackPixel(X().Get(), X().Screen())); });
  ChildProcess stub({kStub}, ChildProcess::Options{.captureOutput = true});
  ASSERT_EQ(stub.ReadLine(5s), "ready");
  ChildProcess program({kProgram}, ChildProcess::Options{});
  const Window form = MainWindow();
  ASSERT_NE(form, 0u) << "the main window never appeared";
  Xdotool({"mousemove", "0", "0"});

  const Placement start = PlacementOf(form);
  const win::COLORREF root = win::RGB(0x2E, 0x8B, 0x57);
  ASSERT_EQ(SurfacePixel(Screenshot(start.left - 1, start.top - 1, 1, 1), 0, 0), root);
  win::Surface started = SettledShot(form);
  Save(started, "e2e/skinned-window-started.png");
  EXPECT_EQ(SurfacePixel(started, 0, 0), root) << "the desktop shows through the cut corner";
  EXPECT_EQ(SurfacePixel(started, started.width - 1, 0), root);
  EXPECT_NE(SurfacePixel(started, started.width / 2, 2), root) << "the caption is there";
  EXPECT_TRUE(vesp::test::MatchesGolden({started.pixels.data(), started.Stride(), started.width, started.height, 32},
                                        "app/started-window.png"));

  const win::POINT min = ButtonCentre(form, Minimise), close = ButtonCentre(form, Close);
  Xdotool({"mousemove", std::to_string(min.x), std::to_string(min.y)});
  ASSERT_TRUE(Eventually([&] { return SettledShot(form).pixels != started.pixels; })) << "the minimise button lights";
  win::Surface hot = SettledShot(form);
  Save(hot, "e2e/skinned-window-minimise-hot.png");
  EXPECT_NE(SurfacePixel(hot, min.x - start.left - 12, min.y - start.top),
            SurfacePixel(started, min.x - start.left - 12, min.y - start.top));

  Xdotool({"mousemove", std::to_string(close.x), std::to_string(close.y), "mousedown", "1"});
  ASSERT_TRUE(Eventually([&] { return SettledShot(form).pixels != hot.pixels; })) << "the close button goes down";
  win::Surface pressed = SettledShot(form);
  Save(pressed, "e2e/skinned-window-close-pressed.png");
  // Dragged off the button and let go over the caption: the window stays.
  const int captionY = start.top + start.border + 8;
  Xdotool({"mousemove", std::to_string(start.left + 120), std::to_string(captionY), "mouseup", "1"});
  ASSERT_TRUE(Eventually([&] { return SettledShot(form).pixels != pressed.pixels; }));
  EXPECT_TRUE(Viewable(form)) << "a press dragged off the close button does not close";

  // A drag on the caption moves the window.
  Xdotool({"mousemove", std::to_string(start.left + 120), std::to_string(captionY), "mousedown", "1"});
  Xdotool({"mousemove", std::to_string(start.left + 150), std::to_string(captionY + 20)});
  Xdotool({"mousemove", std::to_string(start.left + 180), std::to_string(captionY + 40), "mouseup", "1"});
  EXPECT_TRUE(Eventually([&] {
    const Placement now = PlacementOf(form);
    return now.left == start.left + 60 && now.top == start.top + 40;
  })) << "the window follows its caption";
  win::Surface moved = SettledShot(form);
  Save(moved, "e2e/skinned-window-moved.png");
  win::Surface wholeScreen = Screenshot(0, 0, 1024, 768);
  Save(wholeScreen, "e2e/skinned-window-screen.png");
  program.Stop();
  stub.Stop();
}

}  // namespace
