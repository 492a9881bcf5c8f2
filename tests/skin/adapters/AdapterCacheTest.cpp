/*
 * Compares pixels to check how an adapter's cache bitmap is built: the backdrop copied into the
 * see-through corners, and the whole cache prepared in skinned or flat look. In the first fixture
 * Adapt creates and measures a window, PlainCache sizes the cache from that measurement, and only
 * then does the code under test run. The static Backdrop() answers decide what the parent window
 * reports as its background. The CornerMasks fixture replaces the loaded skin with a tiny
 * hand-made one, so that the outcome of single mask pixels can be predicted.
 */
#include "classlib/graphics/Colors.h"
#include "skin/adapters/AdapterCache.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/data/LoadedSkin.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/MasterBitmap.h"
#include "tests/skin/adapters/AdapterFixture.h"
#include "tests/skin/paint/PaintFixtures.h"
#include "tests/support/Golden.h"

namespace skin::test {

namespace {

using namespace adaptertest;
using painttest::Grey;
using painttest::Make24;
using painttest::Pattern;
using painttest::PixelAt;
using painttest::Rgb;

// Marks untouched pixels: where the cache still has this colour, nothing was drawn.
constexpr cl::TColor kCache = 0x282828;

// A backdrop window on the form with an adapted child window at (8, 6) inside it.
class AdapterCache : public AdapterTest {
 protected:
  // The base goes first: it registers the backdrop's window class, clears the Backdrop() answers
  // and creates the form used as parent.
  void SetUp() override {
    AdapterTest::SetUp();
    // Diagonal bands four pixels wide, so that a copy from the wrong offset shows. At (8, 6) the
    // sum is 14, and 14 / 4 = 3 is odd, which gives the yellow band.
    backdropBitmap =
        Make24(120, 70, [](int x, int y) { return (x + y) / 4 % 2 ? Rgb(250, 200, 40) : Rgb(40, 160, 220); });
    Backdrop().Bitmap = backdropBitmap.get();
    backdrop = MakeChildWindow(BackdropClassName, form->Handle(), {10, 10, 130, 80});
  }
  void TearDown() override {
    // The adapter goes while its window still exists; the base then destroys the form and the
    // windows inside it.
    adapter.reset();
    AdapterTest::TearDown();
  }
  // Puts a new adapted window on the backdrop, 60 x 26 by default. The reference holds until the
  // next call or TearDown, as both replace or drop the adapter.
  TacMainWnd& Adapt(const char* section, cl::TRect r = {8, 6, 68, 32}) {
    const win::HWND wnd = MakeChildWindow(RawClassName, backdrop, r);
    adapter = CreateAdapter<TacMainWnd>({wnd, nullptr, nullptr, section, false});
    // The measured fields must be filled before PlainCache, which takes the bitmap's size from
    // WndSize.
    GetParentOffset(wnd, adapter->ParentWnd, adapter->WndRect, adapter->ParentPos, adapter->WndSize,
                    adapter->ParentRect);
    return *adapter;
  }
  // The cache of the adapter's size in one colour.
  cl::TBitmap& PlainCache() {
    TsCommonData& data = *adapter->SkinData;
    data.PrepareCacheBitmap();
    data.CacheBitmap->SetWidth(adapter->WndSize.x);
    data.CacheBitmap->SetHeight(adapter->WndSize.y);
    painttest::Fill(*data.CacheBitmap, [](int, int) { return kCache; });
    return *data.CacheBitmap;
  }

  std::unique_ptr<cl::TBitmap> backdropBitmap;
  win::HWND backdrop = nullptr;
  TacAdapterPtr<TacMainWnd> adapter;
};

using AdapterCacheLook = vesp::test::OnEachSkin<AdapterCache>;

TEST_P(AdapterCacheLook, CornersOfTheEditBorderShowTheBackdrop) {
  TacMainWnd& edit = Adapt("EDIT");
  ASSERT_NE(edit.SkinData->BorderMask(), nullptr);
  cl::TBitmap& cache = PlainCache();
  FillTransparentCorners(*edit.SkinData, 0, edit);
  EXPECT_TRUE(vesp::test::MatchesGolden(cache.Handle(), Golden("skin/adapters/transparent-corners-edit.png")));
  EXPECT_EQ(PixelAt(cache, 30, 13), kCache) << "the middle is not a corner";
}

// The window's size is the one last read (a hidden window may have been resized since); the pieces go
// to the corners of the cache as it was prepared.
TEST_F(AdapterCache, CornersGoToTheCornersOfTheCache) {
  TacMainWnd& edit = Adapt("EDIT");
  cl::TBitmap& cache = PlainCache();
  FillTransparentCorners(*edit.SkinData, 0, edit);
  const cl::TColor topLeft = PixelAt(cache, 0, 0), bottomRight = PixelAt(cache, 59, 25);
  ASSERT_NE(bottomRight, kCache) << "the corner shows the backdrop";
  // Refilled while WndSize is still 60 x 26. After the next line the cache would become 80 x 40
  // and the test would no longer tell the two sizes apart.
  PlainCache();
  edit.WndSize = {80, 40};
  FillTransparentCorners(*edit.SkinData, 0, edit);
  // Pieces placed by the new WndSize would aim at (79, 39), outside the bitmap, and leave this
  // pixel in the marker colour.
  EXPECT_EQ(PixelAt(cache, 59, 25), bottomRight);
  EXPECT_EQ(PixelAt(cache, 0, 0), topLeft);
}

TEST_F(AdapterCache, CornersStayAsTheyAreWhereNothingShowsThrough) {
  const struct {
    const char* name;
    bool foreignDialog;
    cl::TPoint size;
    bool keyColouredParent;
  } cases[] = {
      {"child of a foreign dialog", true, {60, 26}, false},
      {"narrower than 2", false, {1, 26}, false},
      {"lower than 2", false, {60, 1}, false},
      {"parent of the key colour", false, {60, 26}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new adapter for each case, so that the fields changed below do not carry over.
    TacMainWnd& edit = Adapt("EDIT");
    cl::TBitmap& cache = PlainCache();
    edit.ForeignDialog = c.foreignDialog;
    // Changed after the cache was made, so the bitmap stays 60 x 26 and pixel (59, 25) exists even
    // in the cases with a size of 1.
    edit.WndSize = c.size;
    // Without a bitmap the backdrop answers with its colour; with one, the colour set below is not
    // what it offers as background.
    Backdrop().Bitmap = c.keyColouredParent ? nullptr : backdropBitmap.get();
    Backdrop().Colour = TransparentKeyColor;
    FillTransparentCorners(*edit.SkinData, 0, edit);
    EXPECT_EQ(PixelAt(cache, 0, 0), kCache);
    EXPECT_EQ(PixelAt(cache, 59, 25), kCache);
  }
  // The same window over a plain parent takes its colour.
  TacMainWnd& edit = Adapt("EDIT");
  cl::TBitmap& cache = PlainCache();
  Backdrop().Bitmap = nullptr;
  Backdrop().Colour = Rgb(0, 128, 0);
  FillTransparentCorners(*edit.SkinData, 0, edit);
  // Shows that the corners do get filled once none of the four conditions holds, so the unchanged
  // pixels above are due to those conditions.
  EXPECT_EQ(PixelAt(cache, 0, 0), Rgb(0, 128, 0));
}

TEST_P(AdapterCacheLook, PreparedCacheIsTheSectionOverTheBackdrop) {
  TacMainWnd& edit = Adapt("EDIT");
  PrepareAdapterCache(edit.SkinData, edit.Handle, false);
  EXPECT_FALSE(edit.SkinData->BGChanged);
  EXPECT_TRUE(
      vesp::test::MatchesGolden(edit.SkinData->CacheBitmap->Handle(), Golden("skin/adapters/prepared-cache-edit.png")));
  // Nothing more while the cache is fresh.
  painttest::Fill(*edit.SkinData->CacheBitmap, [](int, int) { return kCache; });
  // BGChanged is false by now, so the marker colour painted over the cache has to survive this
  // call.
  PrepareAdapterCache(edit.SkinData, edit.Handle, false);
  EXPECT_EQ(PixelAt(*edit.SkinData->CacheBitmap, 30, 13), kCache);
}

TEST_F(AdapterCache, FlatCacheIsTheWindowColourFramedInTheSkinsBorderColour) {
  TacMainWnd& edit = Adapt("EDIT");
  PrepareAdapterCache(edit.SkinData, edit.Handle, true);
  cl::TBitmap& cache = *edit.SkinData->CacheBitmap;
  ASSERT_EQ(cache.Width(), 60);
  ASSERT_EQ(cache.Height(), 26);
  const cl::TColor border = manager->Skin().SkinData.BorderColor;
  // The four corners and the middle of the bottom edge. Together with (1, 1) below, which already
  // has the window colour, they show a frame one pixel wide.
  for (const cl::TPoint p : {cl::TPoint{0, 0}, cl::TPoint{59, 0}, cl::TPoint{0, 25}, cl::TPoint{59, 25}, {30, 25}})
    EXPECT_EQ(PixelAt(cache, p.x, p.y), border);
  EXPECT_EQ(PixelAt(cache, 1, 1), cl::ColorToRGB(cl::clWindow));
  EXPECT_EQ(PixelAt(cache, 30, 13), cl::ColorToRGB(cl::clWindow));
}

TEST_F(AdapterCache, WindowWithoutParentKeepsItsCacheStale) {
  const win::HWND top =
      win::CreateWindowExA(0, RawClassName, "", win::WS_POPUP, 0, 0, 40, 20, nullptr, nullptr, nullptr, nullptr);
  adapter = CreateAdapter<TacMainWnd>({top, nullptr, nullptr, "EDIT", false});
  PrepareAdapterCache(adapter->SkinData, top, false);
  EXPECT_TRUE(adapter->SkinData->BGChanged);
  // The popup is not a child of the form, so destroying the form would not take it along.
  win::DestroyWindow(top);
}

TEST_F(AdapterCache, DisabledOwnerControlIsAskedToPaintItsDisabledLook) {
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    TLoggedPanel* panel = MakePanel();
    TsCommonData data(panel, true);
    data.SetSkinSection("PANEL");
    // Declared after data, so it is destroyed first and never outlives the skin state it points
    // to.
    auto panelAdapter = CreateAdapter<TacMainWnd>({panel->Handle(), &data, nullptr, "PANEL", false});
    panel->SetEnabled(enabled);
    // Drops whatever creation and SetEnabled sent, so that the log holds just the commands sent by
    // PrepareAdapterCache.
    panel->Commands.clear();
    PrepareAdapterCache(&data, panel->Handle(), false);
    EXPECT_EQ(panel->Commands, enabled ? std::vector<win::WORD>{} : std::vector<win::WORD>{CmdPaintDisabled});
  }
}

TEST_F(AdapterCache, ParentOffsetCountsFromTheClientOriginOfAParentThatTellsIt) {
  for (const win::LRESULT clientOffset : {win::LRESULT{0}, win::LRESULT{win::MAKELONG(3, 20)}}) {
    SCOPED_TRACE(clientOffset);
    // Set before Adapt, because the parent is asked for its offset while the window is being
    // measured there.
    Backdrop().ClientOffset = clientOffset;
    TacMainWnd& edit = Adapt("EDIT", {8, 6, 68, 32});
    EXPECT_EQ(edit.ParentWnd, backdrop);
    // The borderless form is at (100, 100) and the backdrop at (10, 10) in it, so the backdrop
    // starts at (110, 110) on screen and the window at (118, 116).
    EXPECT_EQ(edit.WndRect, (cl::TRect{118, 116, 178, 142}));
    EXPECT_EQ(edit.ParentRect, (cl::TRect{110, 110, 230, 180}));
    EXPECT_EQ(edit.WndSize, (cl::TPoint{60, 26}));
    // The packed offset has 3 in the low word and 20 in the high word: 8 - 3 = 5 and 6 - 20 = -14.
    EXPECT_EQ(edit.ParentPos, (clientOffset ? cl::TPoint{5, -14} : cl::TPoint{8, 6}));
  }
}

// A skin of hand-made masks: three 8 x 8 images side by side, corner widths 3; only the third image
// has key pixels, at the outermost pixel of each corner.
class CornerMasks : public cl::test::ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    classes = std::make_unique<TestWindowClasses>();
    s_skin = std::make_unique<TsLoadedSkin>();
    s_skin->SkinData.Active = true;
    // Key pixels are at (16, 0), (23, 0), (16, 7) and (23, 7); the rest of the bitmap is one grey.
    s_skin->MasterBitmap = std::shared_ptr<cl::TBitmap>(Make24(24, 8, [](int x, int y) {
                                                          const int ix = x % 8;
                                                          const bool outer = (ix == 0 || ix == 7) && (y == 0 || y == 7);
                                                          return x >= 16 && outer ? TransparentKeyColor : Grey(90);
                                                        }).release());
    SetManagerLink({[] { return painttest::FakeManager(0); },
                    [](const TsSkinManager*) -> const TsLoadedSkin* { return s_skin.get(); }});
    SetMasterBitmapLookup([](const TsSkinManager*) { return s_skin->MasterBitmap.get(); });
    TsGeneralData section;
    section.ClassName = "SECTION";
    s_skin->gd.push_back(section);
    form = MakeShownForm();
    backdrop = MakeChildWindow(BackdropClassName, form->Handle(), {0, 0, 100, 60});
    parent = Make24(100, 60, Pattern);
    Backdrop().Bitmap = parent.get();
    wnd = MakeChildWindow(RawClassName, backdrop, {5, 4, 25, 18});
  }
  void TearDown() override {
    // The lookups read s_skin, so they are removed first and the skin is freed last, after the
    // form and its windows.
    SetManagerLink({});
    SetMasterBitmapLookup(nullptr);
    form.reset();
    classes.reset();
    ControlTest::TearDown();
    s_skin.reset();
  }
  // Adds a border mask to the section and returns its index in the skin's mask list, for use as
  // BorderIndex. The images lie side by side in r: a width of 24 with 3 images gives columns of 8.
  int AddBorder(cl::TRect r, int images) {
    TsMaskData m;
    m.ClassName = "SECTION";
    m.PropertyName = "BORDERSMASK";
    m.R = r;
    m.ImageCount = static_cast<std::uint16_t>(images);
    m.WL = m.WT = m.WR = m.WB = 3;
    m.Manager = painttest::FakeManager(0);
    s_skin->ma.push_back(m);
    return static_cast<int>(s_skin->ma.size()) - 1;
  }

  // Static because the lookup lambdas installed in SetUp capture nothing and still have to reach
  // it.
  static inline std::unique_ptr<TsLoadedSkin> s_skin;
  std::unique_ptr<TestWindowClasses> classes;
  cl::TOwned<cl::TForm> form;
  std::unique_ptr<cl::TBitmap> parent;
  win::HWND backdrop = nullptr, wnd = nullptr;
};

// State 2 reads the column from x = 16, the one with key pixels, and state 7 falls back to that
// last column. The countless border covers just that column, so its state 0 is filled as well.
TEST_F(CornerMasks, PiecesComeFromTheStatesColumnAndACountOf0IsOneImage) {
  const int threeStates = AddBorder({0, 0, 24, 8}, 3), countless = AddBorder({16, 0, 24, 8}, 0);
  const struct {
    const char* name;
    int border, state;
    bool filled;
  } cases[] = {
      {"state 0", threeStates, 0, false},
      {"state 2: the third column", threeStates, 2, true},
      {"state past the last", threeStates, 7, true},
      {"image count 0", countless, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TsCommonData data(nullptr, true);
    auto adapter = CreateAdapter<TacMainWnd>({wnd, &data, nullptr, "SECTION", false});
    data.BorderIndex = c.border;
    GetParentOffset(wnd, adapter->ParentWnd, adapter->WndRect, adapter->ParentPos, adapter->WndSize,
                    adapter->ParentRect);
    data.CacheBitmap = Make24(20, 14, [](int, int) { return kCache; });
    FillTransparentCorners(data, c.state, *adapter);
    const struct { int x, y; } outer[] = {{0, 0}, {19, 0}, {0, 13}, {19, 13}};
    // The window sits at (5, 4) in its parent, so the cache pixel (19, 13) must show the parent's
    // pixel (24, 17).
    for (const auto& p : outer)
      EXPECT_EQ(PixelAt(*data.CacheBitmap, p.x, p.y), c.filled ? Pattern(p.x + 5, p.y + 4) : kCache)
          << p.x << "," << p.y;
    // Inside the 3-pixel corner piece but grey in the mask, so this pixel keeps the cache's
    // colour.
    EXPECT_EQ(PixelAt(*data.CacheBitmap, 1, 0), kCache);
    EXPECT_EQ(PixelAt(*data.CacheBitmap, 18, 13), kCache);
  }
}

// Runs the TEST_P cases once for each project skin; the TEST_F cases stay with the fixture's own
// skin.
INSTANTIATE_TEST_SUITE_P(AllSkins, AdapterCacheLook, testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

}  // namespace

}  // namespace skin::test
