/*
 * Checks how a skinned control's state answers skin commands, reacts to control messages and finds
 * its background and font through its parents. The tests build forms with nested skinned panels,
 * then call the handlers directly on a control's SkinData or send the message to the control
 * itself, and compare the return value, the message result and the changed state. Expected colours
 * and bitmaps depend on named skin sections such as GRADIENT and HALF, which some tests rewrite in
 * place. The rows of a table share one set of controls, so a change made by one row is still there
 * for the next.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "classlib/forms/Application.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlGlow.h"
#include "skin/paint/SkinCommandHandling.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/skin/paint/CommonDataFixture.h"

namespace skin::test {

namespace {

using namespace statetest;

// The result starts at 0, so a 0 afterwards can mean no answer or an answer of 0; the handler's
// return value has to be checked beside it.
cl::TMessage SkinMessage(win::WORD code, win::WORD arg = 0, win::LPARAM lParam = 0) {
  return {SM_ALPHACMD, SkinCommandWParam(code, arg), lParam, 0};
}

// A form holds a host with one plain colour, and the host holds a half see-through child. Most
// questions go to the child, whose answers depend on what the host shows behind it.
class SkinCommandHandling : public SkinStateTest {
 protected:
  void SetUp() override {
    SkinStateTest::SetUp();
    form = MakeShownForm();
    host = Add<TSkinnedPanel>(form.get(), "GRADIENT", {0, 0, 180, 140});
    child = Add<TSkinnedPanel>(host, "HALF", {20, 30, 60, 50});
    Pump();
  }
  cl::TOwned<cl::TForm> form;
  TSkinnedPanel* host = nullptr;
  TSkinnedPanel* child = nullptr;
};

// Commands that set something are carried out and still return false, while the questions answered
// here return true. CmdGetApplication stands between them: it fills the result but returns false.
// All rows work on the same data in the order given, so "clear updating" undoes what "set
// updating" did just before.
TEST_F(SkinCommandHandling, CommandTable) {
  TsCommonData& data = *child->SkinData;
  using Check = std::function<bool(const TsCommonData&)>;
  // For rows where the return value and the result already say everything.
  const Check none = [](const TsCommonData&) { return true; };
  const struct {
    const char* name;
    win::WORD code, arg;
    win::LPARAM lParam;
    // Prepares the state where a row needs it, for instance clearing BGChanged so that a later
    // true can come from the command alone. Null runs the row on whatever the rows above have
    // left.
    std::function<void(TsCommonData&)> before;
    bool handled;
    win::LRESULT result;
    Check after;
  } cases[] = {
      {"is handled", CmdIsHandled, 0, 0, nullptr, true, 1, none},
      {"set updating", CmdSetUpdating, 1, 0, nullptr, false, 0, [](auto& d) { return d.UpdatingFlag(); }},
      {"clear updating", CmdSetUpdating, 0, 0, nullptr, false, 0, [](auto& d) { return !d.UpdatingFlag(); }},
      {"use parent bg", CmdSetUseParentBg, 1, 0, nullptr, false, 0, [](auto& d) { return d.UseParentBg; }},
      {"get updating, stale", CmdGetUpdating, 0, 0, [](auto& d) { d.BGChanged = true; }, true, 1, none},
      {"get updating, fresh", CmdGetUpdating, 0, 0,
       [](auto& d) {
         // The row above gets 1 from a stale background alone, with the updating flag already
         // cleared. Both therefore have to be off before the answer can be 0.
         d.BGChanged = false;
         d.SetUpdating(false);
       },
       true, 0, none},
      {"child paint pending", CmdGetChildPaintPending, 0, 0, nullptr, true, 1, none},
      {"parent bg changed, see-through", CmdParentBgChanged, 1, 0, [](auto& d) { d.BGChanged = false; }, false, 0,
       [](auto& d) { return d.BGChanged; }},
      {"parent bg changed, low word 0", CmdParentBgChanged, 0, 0, [](auto& d) { d.BGChanged = false; }, false, 0,
       [](auto& d) { return !d.BGChanged; }},
      {"set bg changed", CmdSetBGChanged, 0, 0, [](auto& d) { d.BGChanged = false; }, false, 0,
       [](auto& d) { return d.BGChanged; }},
      {"complex bg over a plain parent", CmdHasComplexBg, 0, 0, [](auto& d) { d.UseParentBg = false; }, true, 0, none},
      {"background colour", CmdGetBgColor, 0, 0, nullptr, true, ColorAnswer(Grey(45)), none},
      {"set child paint pending", CmdSetChildPaintPending, 0, 0, [](auto& d) { d.ChildPaintPending = false; }, false, 0,
       [](auto& d) { return d.ChildPaintPending; }},
      {"skin index", CmdGetSkinIndex, 0, 0, nullptr, true, Index("HALF") + 1, none},
      {"bg flags", CmdGetBgFlags, 0, 0, [](auto& d) { d.BgFlags = 1; }, true, 1, none},
      {"bg flags recomputed", CmdGetBgFlags, 0, 1, [](auto& d) { d.BgFlags = 1; }, true, 0,
       [](auto& d) { return d.BgFlags == 0; }},
      {"application", CmdGetApplication, 0, 0, nullptr, false, reinterpret_cast<win::LRESULT>(cl::Application), none},
      {"a code beyond 60", 61, 0, 0, nullptr, false, 0, none},
      {"a code without handling", CmdChildPaint, 0, 0, nullptr, false, 0, none},
  };
  // The host's plain colour lies behind the child: half of grey 90 over black.
  for (const auto& c : cases) {
    if (c.before) c.before(data);
    // Each row gets a new message, because the handler writes into Result and, for
    // CmdHasComplexBg, into LParam as well.
    cl::TMessage m = SkinMessage(c.code, c.arg, c.lParam);
    EXPECT_EQ(HandleSkinCommand(m, &data), c.handled) << c.name;
    EXPECT_EQ(m.Result, c.result) << c.name;
    EXPECT_TRUE(c.after(data)) << c.name;
  }
  // A message that is no skin command is turned down even with valid data.
  cl::TMessage plain{win::WM_PAINT, 0, 0, 0};
  EXPECT_FALSE(HandleSkinCommand(plain, &data));
  // Without data even the question that every row of this test's control could answer with 1 is
  // not handled.
  cl::TMessage m = SkinMessage(CmdIsHandled);
  EXPECT_FALSE(HandleSkinCommand(m, nullptr));
}

// Asks the same question while the surroundings change. A parent of one colour counts as plain, a
// gradient makes the answer 1, and a fully see-through control takes over whatever its parent is.
TEST_F(SkinCommandHandling, ComplexBackgroundAnswers) {
  TsCommonData& data = *child->SkinData;
  auto ask = [&] {
    cl::TMessage m = SkinMessage(CmdHasComplexBg);
    const bool handled = HandleSkinCommand(m, &data);
    EXPECT_EQ(m.LParam, m.Result);  // the answer is written into LParam too
    return std::pair{handled, m.Result};
  };
  // The child being half see-through does not make its background complex as long as the host
  // behind it has one colour.
  EXPECT_EQ(ask(), (std::pair<bool, win::LRESULT>{true, 0}));
  Skin().gd[Index("GRADIENT")].GradientPercent = 30;  // the host's look is no plain colour any more
  EXPECT_EQ(ask(), (std::pair<bool, win::LRESULT>{true, 1}));
  data.SetSkinSection("TRANSPARENT");  // fully see-through: the parent decides
  Skin().gd[Index("GRADIENT")].GradientPercent = 0;
  EXPECT_EQ(ask(), (std::pair<bool, win::LRESULT>{true, 0}));
  // With a section that does not exist the command is refused, which differs from the handled
  // answer of 0 just above.
  data.SetSkinSection("missing");
  EXPECT_EQ(ask(), (std::pair<bool, win::LRESULT>{false, 0}));
}

// form (opaque) -> see-through panel -> child: the child's background comes from the form.
class BackgroundChain : public SkinStateTest {
 protected:
  void SetUp() override {
    SkinStateTest::SetUp();
    form = MakeShownForm();
    top = Add<TSkinnedPanel>(form.get(), "GRADIENT", {0, 0, 200, 150});
    panel = Add<TSkinnedPanel>(top, "TRANSPARENT", {20, 30, 120, 90});
    child = Add<TSkinnedPanel>(panel, "HALF", {5, 6, 45, 26});
    Pump();
    // The top's cache is prepared up front, since the bitmap answers below are compared with this
    // very bitmap.
    top->SkinData->PrepareCacheBitmap();
  }
  cl::TOwned<cl::TForm> form;
  TSkinnedPanel* top = nullptr;
  TSkinnedPanel* panel = nullptr;
  TSkinnedPanel* child = nullptr;
};

// The query starts at the panel and climbs until a control can answer for itself. A control that
// passes it on adds its own position, so the panel at 20, 30 turns the top's 0, 0 into 20, 30. A
// panel that answers with its own cache leaves the offset at 0, 0.
TEST_F(BackgroundChain, BackgroundQueryTable) {
  TsGeneralData& topSection = Skin().gd[Index("GRADIENT")];
  const struct {
    const char* name;
    const char* panelSection;
    int topGradient;
    std::uint8_t kind;
    int cacheOf;  // 0 the top panel's cache, 1 the see-through panel's own, -1 no bitmap
    int offsetX, offsetY;
    cl::TColor colour;
  } cases[] = {
      {"see-through panel passes the query on and adds its place", "TRANSPARENT", 30, BackgroundBitmap, 0, 20, 30, 0},
      {"a plain opaque top answers its colour", "TRANSPARENT", 0, BackgroundColor, -1, 0, 0, Grey(90)},
      {"a thick border answers the panel's own cache", "THICK", 30, BackgroundBitmap, 1, 0, 0, 0},
      {"a half see-through panel answers its own cache", "HALF", 30, BackgroundBitmap, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The gradient and the panel's section are both set for each row, so no row relies on the
    // settings of the one before.
    topSection.GradientPercent = c.topGradient;
    panel->SkinData->SetSkinSection(c.panelSection);
    BackgroundQuery q;
    // A marker that is none of the expected colours, so a colour row passes just when the query
    // really wrote its answer.
    q.Color = 0x123456;
    EXPECT_TRUE(QueryParentBackground(q, panel, false)) << c.name;
    EXPECT_EQ(q.Kind, c.kind) << c.name;
    // Only the fields that belong to the answered kind are compared; a bitmap answer makes no
    // promise here about Color.
    if (c.kind == BackgroundBitmap) {
      EXPECT_EQ(q.Bitmap, (c.cacheOf == 0 ? top : panel)->SkinData->CacheBitmap.get()) << c.name;
      EXPECT_EQ(q.OffsetX, c.offsetX) << c.name;
      EXPECT_EQ(q.OffsetY, c.offsetY) << c.name;
    } else {
      EXPECT_EQ(q.Color, c.colour) << c.name;
    }
  }
  // A border of 12 + 12 is thin: the query goes on to the top.
  Skin().ma[0].WL = Skin().ma[0].WR = 12;
  // The top needs its gradient, as a plain top would answer with a colour and there would be no
  // bitmap to compare.
  topSection.GradientPercent = 30;
  panel->SkinData->SetSkinSection("THICK");
  BackgroundQuery q;
  QueryParentBackground(q, panel, false);
  EXPECT_EQ(q.Bitmap, top->SkinData->CacheBitmap.get());
  EXPECT_EQ(q.OffsetX, 20);
}

// The colour can be had by a command to the control or by calling GetControlBgColor, and both must
// agree. Mixing twice would show at once: 90 gives 45 the first time, but a second halving would
// bring it down to 22.
TEST_F(BackgroundChain, ColourQueriesMixOnceWithTheParentsWeight) {
  // Half of the top's grey 90 over black, to the nearest even: 45 in every byte.
  EXPECT_EQ(ReadColorAnswer(AskControl(child, CmdGetBgColor)), Grey(45));
  EXPECT_EQ(GetControlBgColor(*child->SkinData, false, nullptr), Grey(45));
  // A parent of white gives 127.5, which goes to 128, in both answers.
  Skin().gd[Index("GRADIENT")].Color = Grey(255);
  EXPECT_EQ(ReadColorAnswer(AskControl(child, CmdGetBgColor)), Grey(128));
  EXPECT_EQ(GetControlBgColor(*child->SkinData, false, nullptr), Grey(128));
  // The see-through panel answers the top's colour.
  EXPECT_EQ(ReadColorAnswer(AskControl(panel, CmdGetBgColor)), Grey(255));
  // Black is a colour answer, not silence.
  Skin().gd[Index("GRADIENT")].Color = 0;
  // A black parent gives a result whose colour part is 0, so the answer has to be told from
  // silence by something other than its colour. ReadColorAnswer must still return 0 here.
  EXPECT_EQ(ReadColorAnswer(AskControl(panel, CmdGetBgColor)), cl::TColor{0});
  EXPECT_EQ(ReadColorAnswer(AskControl(child, CmdGetBgColor)), cl::TColor{0});
}

// A see-through answer is a request to look further up and must never be mixed as if it were a
// real colour. Half of the top's grey 200 over black gives 100, whereas mixing the marker would
// give a purple.
TEST_F(BackgroundChain, SeeThroughAnswerAsksFurtherUp) {
  Skin().gd[Index("GRADIENT")].Color = Grey(200);
  // The panel's window says "see-through" ($FF00FF): the child asks past it and mixes the top's grey.
  const cl::TWndMethod old = panel->WindowProc();
  // The replacement holds old by reference, so it may not stay installed after this test's scope
  // ends. Commands other than the colour question, and all ordinary messages, still reach the old
  // procedure.
  panel->SetWindowProc([&old](cl::TMessage& m) {
    if (IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdGetBgColor) {
      m.Result = ColorAnswer(0xFF00FF);
      return;
    }
    old(m);
  });
  EXPECT_EQ(ReadColorAnswer(AskControl(child, CmdGetBgColor)), Grey(100));
  // Put back while old still exists, because the form is destroyed later and its controls go on
  // receiving messages until then.
  panel->SetWindowProc(old);
}

// A system colour is an index with a flag in its high byte and holds no red, green and blue of its
// own. It has to be resolved with ColorToRGB before its bytes can be weighted.
TEST_F(BackgroundChain, HotColourOfTheSystemIsMixedAsRgb) {
  Skin().gd[Index("HALF")].HotColor = cl::clBtnFace;
  // Black behind the child adds nothing to the mix, which leaves exactly half of the hot colour.
  Skin().gd[Index("GRADIENT")].Color = Grey(0);
  const cl::TColor face = cl::ColorToRGB(cl::clBtnFace);
  // Half of each byte of the face colour over black, halves to the even neighbour.
  auto half = [&](int shift) { return static_cast<int>(std::nearbyint((face >> shift & 0xFF) * 0.5)) << shift; };
  EXPECT_EQ(GetControlBgColor(*child->SkinData, true, nullptr), half(0) | half(8) | half(16));
}

// A control with a custom colour answers with that colour instead of passing the query on. Once
// the flag is off and the section is missing, the same colour comes back through the command, now
// because the control has no skin to take one from.
TEST_F(BackgroundChain, CustomColourAndUnskinnedAnswers) {
  child->SetColor(0x102030);
  child->SkinData->SetCustomColor(true);
  BackgroundQuery q;
  QueryParentBackground(q, child, false);
  EXPECT_EQ(q.Kind, BackgroundColor);
  EXPECT_EQ(q.Color, 0x102030);
  child->SkinData->SetCustomColor(false);
  child->SkinData->SetSkinSection("missing");
  EXPECT_EQ(ReadColorAnswer(AskControl(child, CmdGetBgColor)), cl::TColor{0x102030});
}

// The search begins at the parent of the given control and never uses that control's own section.
// A parent that gives a font ends it with its index, an ordinary opaque parent ends it with the
// fallback, and a mostly see-through one hands it to the next parent.
TEST_F(BackgroundChain, FontSkinIndexTable) {
  constexpr int fallback = 99;
  auto orphan = cl::MakeComponent<TSkinnedPanel>();
  EXPECT_EQ(GetFontSkinIndex(nullptr, fallback, nullptr), fallback);
  EXPECT_EQ(GetFontSkinIndex(orphan.get(), fallback, nullptr), fallback);  // no parent: the default
  const struct {
    const char* panelSection;
    const char* topSection;
    int want;
  } cases[] = {
      {"FONTGIVER", "PANEL", Index("FONTGIVER")},
      {"PANEL", "FONTGIVER", fallback},
      {"FADED", "FONTGIVER", Index("FONTGIVER")},  // mostly see-through: its parent's font
      {"FADED", "PANEL", fallback},
  };
  // The second row is the telling one: the top could give a font, but the opaque PANEL in between
  // stops the search before it gets there.
  for (const auto& c : cases) {
    panel->SkinData->SetSkinSection(c.panelSection);
    top->SkinData->SetSkinSection(c.topSection);
    EXPECT_EQ(GetFontSkinIndex(child, fallback, nullptr), c.want) << c.panelSection << " in " << c.topSection;
  }
}

// The glow module's side as the skin state sees it: handles with a generation, cleared all at once.
struct GlowRecord {
  // Static members, because the functions passed to SetGlowLink capture nothing and have no object
  // to reach. The texts in calls keep the order in which the skin state used the glow module.
  static inline std::vector<std::string> calls;
  static inline std::uint32_t generation = 1;
  static inline int next = 0;
  static void Install() {
    calls.clear();
    SetGlowLink(
        {[](const cl::TRect&, const cl::TRect&, const std::string& section, TsSkinManager*, win::HWND, int) {
           calls.push_back("show " + section);
           // Slots are numbered from 0 within a generation. After a clear the first glow is slot 0
           // again, so {0, 1} and {0, 2} name the same slot at different times.
           return TGlowHandle{next++, generation};
         },
         [](TGlowHandle h) { calls.push_back("hide " + std::to_string(h.Index) + "/" + std::to_string(h.Generation)); },
         [] {
           calls.push_back("clear");
           ++generation;
           next = 0;
         }});
  }
};

// Leaving the control clears all glows at once instead of hiding one, so the list holds "clear"
// and no "hide" for the first glow. The handle planted in the host shows what happens to one that
// outlived such a clear: it is passed on with its old generation and then forgotten.
TEST_F(SkinCommandHandling, GlowFollowsTheMouseAndClearedHandlesAreDropped) {
  GlowRecord::Install();
  child->SkinData->SetSkinSection("SHINY");
  child->SkinData->ControlKind = 300;
  child->Perform(cl::CM_MOUSEENTER, 0, 0);
  EXPECT_TRUE(child->SkinData->MouseOver);
  EXPECT_EQ(hotWindow, child->Handle());
  EXPECT_EQ(child->SkinData->Glow, (TGlowHandle{0, 1}));
  child->Perform(cl::CM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(child->SkinData->MouseOver);
  EXPECT_TRUE(child->SkinData->Glow.Empty());
  // A handle kept by another control from before the clearing is left to the glow module, which
  // sees its old generation; hiding it never reaches the glow shown in its slot since.
  host->SkinData->Glow = {0, 1};
  child->Perform(cl::CM_MOUSEENTER, 0, 0);
  EXPECT_EQ(child->SkinData->Glow, (TGlowHandle{0, 2}));
  // A size message makes the host drop the glow handle it holds, which yields the "hide 0/1" at
  // the end of the list.
  host->Perform(win::WM_SIZE, 0, 0);
  EXPECT_EQ(GlowRecord::calls, (std::vector<std::string>{"show SHINY", "clear", "show SHINY", "hide 0/1"}));
  EXPECT_TRUE(host->SkinData->Glow.Empty());
  // A panel (kind 51) never glows and never looks hot; disabling a glowing control hides its glow.
  host->SkinData->ControlKind = 51;
  host->Perform(cl::CM_MOUSEENTER, 0, 0);
  EXPECT_FALSE(host->SkinData->MouseOver);
  child->SetEnabled(false);
  // Slot 0 of generation 2 is the glow from the second mouse enter, still shown until now.
  EXPECT_EQ(GlowRecord::calls.back(), "hide 0/2");
  // The state that goes hides the glow it holds.
  child->SkinData->Glow = {3, 2};
  child->SkinData.reset();
  EXPECT_EQ(GlowRecord::calls.back(), "hide 3/2");
}

// Each row first puts the state into the opposite of what the message should bring about. The
// handler then does its part and returns false, so the message still goes on to the control.
TEST_F(SkinCommandHandling, ControlMessagesTable) {
  TsCommonData& data = *child->SkinData;
  const struct {
    const char* name;
    win::UINT msg;
    win::WPARAM wParam;
    std::function<void()> before;
    std::function<bool()> after;
  } cases[] = {
      {"hidden: the cache goes", cl::CM_VISIBLECHANGED, 0, [&] { data.CacheBitmap->SetSize(10, 10); },
       [&] { return data.CacheBitmap->Width() == 0; }},
      {"shown: stale and no longer updating", cl::CM_VISIBLECHANGED, 1,
       [&] {
         // Both are set against the expected outcome: showing the control has to end the updating
         // state and also mark the cache as stale.
         data.SetUpdating(true);
         data.BGChanged = false;
       },
       [&] { return !data.UpdatingFlag() && data.BGChanged; }},
      {"size: stale", win::WM_SIZE, 0, [&] { data.BGChanged = false; }, [&] { return data.BGChanged; }},
      {"font change: neither hot nor focused", win::WM_FONTCHANGE, 0, [&] { data.MouseOver = data.Focused = true; },
       [&] { return !data.MouseOver && !data.Focused; }},
      {"move over a plain parent: still fresh", win::WM_MOVE, 0, [&] { data.BGChanged = false; },
       [&] { return !data.BGChanged; }},
      {"move of a see-through control over a gradient: stale", win::WM_MOVE, 0,
       [&] {
         // The gradient makes the picture behind the child depend on its position, so moving it
         // makes the cache stale. It stays on after this row, and a row added below would run over
         // a gradient host too.
         Skin().gd[Index("GRADIENT")].GradientPercent = 30;
         data.BGChanged = false;
       },
       [&] { return data.BGChanged; }},
  };
  for (const auto& c : cases) {
    c.before();
    cl::TMessage m{c.msg, c.wParam, 0, 0};
    EXPECT_FALSE(HandleControlMessage(m, &data)) << c.name;
    EXPECT_TRUE(c.after()) << c.name;
  }
  // A skinned control swallows WM_UPDATEUISTATE.
  cl::TMessage ui{win::WM_UPDATEUISTATE, 0, 0, 0};
  EXPECT_TRUE(HandleControlMessage(ui, &data));
  // The same message is let through once the control has no valid section, so swallowing it
  // depends on being skinned.
  data.SetSkinSection("missing");
  EXPECT_FALSE(HandleControlMessage(ui, &data));
}

// Refreshing and removing a skin write colours into the edit itself, and the custom flags protect
// colour and font separately. The form's window procedure is wrapped to catch the CmdAddControl
// sent during a refresh.
TEST_F(SkinCommandHandling, EditsTakeTheSkinsColoursUnlessTheyKeepTheirOwn) {
  auto* edit = Add<TSkinnedEdit>(host, "EDIT", {10, 100, 90, 120});
  TsCommonData& data = *edit->SkinData;
  std::vector<win::LPARAM> added;
  const cl::TWndMethod formProc = form->WindowProc();
  form->SetWindowProc([&](cl::TMessage& m) {
    if (IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdAddControl) added.push_back(m.LParam);
    // Recorded and then passed on, so the form still behaves as usual.
    formProc(m);
  });
  const TsGeneralData& section = Skin().gd[Index("EDIT")];
  const struct {
    const char* name;
    win::WORD code;
    bool customColor, customFont;
    cl::TColor colour, font;
  } cases[] = {
      {"refresh: the section's colours", CmdRefresh, false, false, section.Color, section.FontColor[0]},
      {"removal: the system's window colours", CmdRemoveSkin, false, false, cl::clWindow, cl::clWindowText},
      {"refresh keeps a custom colour", CmdRefresh, true, false, 0x123456, section.FontColor[0]},
      {"removal keeps a custom font", CmdRemoveSkin, false, true, cl::clWindow, 0x654321},
  };
  for (const auto& c : cases) {
    // The skin is given again for every row, because a row with CmdRemoveSkin takes it away and
    // the next refresh would have none to work with.
    cl::TMessage newSkin = SkinMessage(CmdSetNewSkin, 0, reinterpret_cast<win::LPARAM>(FakeManager(0)));
    HandleSkinCommand(newSkin, &data);
    data.SetCustomColor(c.customColor);
    data.SetCustomFont(c.customFont);
    // Marker colours set after the new skin and before the command. Finding them afterwards proves
    // that the command left them alone.
    edit->SetColor(0x123456);
    edit->Font()->SetColor(0x654321);
    // Drops whatever the preparation above sent to the form, so only the tested command counts.
    added.clear();
    cl::TMessage m = SkinMessage(c.code, 0, reinterpret_cast<win::LPARAM>(FakeManager(0)));
    EXPECT_FALSE(HandleSkinCommand(m, &data)) << c.name;
    EXPECT_EQ(edit->Color(), c.colour) << c.name;
    EXPECT_EQ(edit->Font()->Color(), c.font) << c.name;
    // A refreshed windowed control is handed to its form's adapter.
    EXPECT_EQ(added, c.code == CmdRefresh ? std::vector<win::LPARAM>{reinterpret_cast<win::LPARAM>(edit)}
                                          : std::vector<win::LPARAM>{})
        << c.name;
  }
  // The wrapper refers to locals of this test and must be gone before they are.
  form->SetWindowProc(formProc);
}

// The handler is called directly and the host keeps its size, so the children get no size messages
// of their own. Whatever becomes stale does so through the host's handling.
TEST_F(SkinCommandHandling, SizeOfAGradientParentRechecksOnlyTopLeftChildren) {
  Skin().gd[Index("GRADIENT")].GradientPercent = 40;
  auto* pinned = Add<TSkinnedPanel>(host, "HALF", {70, 30, 90, 50});
  // The added right anchor is what sets this control apart from child, which keeps its default
  // anchors.
  pinned->SetAnchors(cl::akLeft | cl::akTop | cl::akRight);
  Pump();
  // Both start fresh after the painting done by Pump, so a true afterwards comes from the message
  // below.
  child->SkinData->BGChanged = pinned->SkinData->BGChanged = false;
  cl::TMessage m{win::WM_SIZE, 0, 0, 0};
  HandleControlMessage(m, host->SkinData.get());
  EXPECT_TRUE(child->SkinData->BGChanged);
  EXPECT_FALSE(pinned->SkinData->BGChanged);
}

}  // namespace

}  // namespace skin::test
