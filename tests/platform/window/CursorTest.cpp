// The cursor a window shows through the default answer to WM_SETCURSOR.
#include "platform/gdi/Icons.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

class Cursors : public WindowTest {};

TEST_F(Cursors, StandardCursorsAreSharedHandlesAndOthersAreNone) {
  const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
  // The pointer carries a number and not text, so the narrow constant can be cast for the wide
  // call and must lead to the same handle.
  EXPECT_EQ(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)), arrow);
  EXPECT_NE(LoadCursorA(nullptr, IDC_HAND), arrow);
  // Neither a number outside the standard set nor a name finds a cursor when no module is given.
  EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_EQ(LoadCursorA(nullptr, "Arrow"), nullptr);
  // The call reports success although the shared cursor stays; loading it again must give the same
  // handle.
  EXPECT_TRUE(DestroyIcon(arrow));
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow) << "destroying a shared cursor leaves it alive";
}

TEST_F(Cursors, SetCursorAnswersThePreviousAndTheScreenShowsTheCurrent) {
  const HCURSOR hand = LoadCursorA(nullptr, IDC_HAND), wait = LoadCursorA(nullptr, IDC_WAIT);
  // The answer is ignored here, since it depends on what was shown before; the next call checks
  // its own answer against `hand`.
  SetCursor(hand);
  EXPECT_EQ(SetCursor(wait), hand);
  EXPECT_EQ(GetCursor(), wait);
  EXPECT_EQ(screen->CursorShape(), IDC_WAIT_ID);
  SetCursor(nullptr);
  EXPECT_EQ(screen->CursorShape(), 0) << "no cursor";
}

struct WhereCase {
  const char* name;
  POINT at;  // on the screen; (0, 0) stands for the middle of the edit
  WORD cursor;
};

void PrintTo(const WhereCase& c, std::ostream* out) { *out << c.name; }

class CursorWhereTheMouseIs : public Cursors, public ::testing::WithParamInterface<WhereCase> {};

// A sizeable window at (100, 100)-(400, 300) with an edit at client (10, 10)-(110, 40).
TEST_P(CursorWhereTheMouseIs, ShowsTheFramePartsOrTheClassCursor) {
  const HWND top = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND edit = CreateWindowExW(0, u"Edit", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 30, top, nullptr,
                                    nullptr, nullptr);
  Pump();
  // A marker that no frame part or edit in the table uses: if it is still shown after the move,
  // the window left the cursor alone, which is what the client case expects.
  SetCursor(LoadCursorA(nullptr, IDC_NO));
  POINT at = GetParam().at;
  // Only x is tested, so a real point in the table must not have x = 0.
  if (at.x == 0) {
    RECT r;
    // Asked for at run time, because the edit's place on the screen depends on the frame and
    // caption sizes.
    GetWindowRect(edit, &r);
    at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  screen->MoveMouse(at.x, at.y);
  Pump();
  EXPECT_EQ(screen->CursorShape(), GetParam().cursor);
}

// With the window at (100, 100) to (400, 300), this gives x = 102 on the left border and y = 298
// on the bottom one.
const int kFrame = 2;  // inside the sizing border

INSTANTIATE_TEST_SUITE_P(Table, CursorWhereTheMouseIs,
                         ::testing::Values(WhereCase{"LeftBorder", {100 + kFrame, 200}, IDC_SIZEWE_ID},
                                           WhereCase{"BottomBorder", {250, 300 - kFrame}, IDC_SIZENS_ID},
                                           WhereCase{"TopLeftCorner", {100 + kFrame, 100 + kFrame}, IDC_SIZENWSE_ID},
                                           WhereCase{"BottomLeftCorner", {100 + kFrame, 300 - kFrame}, IDC_SIZENESW_ID},
                                           WhereCase{"Caption", {250, 100 + 10}, IDC_ARROW_ID},
                                           // The recorder class has no cursor: the client area leaves the one before.
                                           WhereCase{"ClientWithoutClassCursor", {300, 250}, IDC_NO_ID},
                                           WhereCase{"Edit", {0, 0}, IDC_IBEAM_ID}),
                         [](const ::testing::TestParamInfo<WhereCase>& info) { return std::string(info.param.name); });

TEST_F(Cursors, AParentThatAnswersWmSetCursorDecidesForItsChildren) {
  const HWND top = MakeTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND edit =
      CreateWindowExW(0, u"Edit", u"", WS_CHILD | WS_VISIBLE, 10, 10, 100, 30, top, nullptr, nullptr, nullptr);
  Pump();
  // The edit's default procedure offers WM_SETCURSOR to the parent first. TRUE from the parent
  // ends the matter, so the edit never sets its I-beam; the empty answer lets all other messages
  // take their usual way.
  log.handler = [top](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd != top || msg != WM_SETCURSOR) return std::nullopt;
    SetCursor(LoadCursorA(nullptr, IDC_CROSS));
    return TRUE;
  };
  RECT r;
  GetWindowRect(edit, &r);
  // Five pixels inside the edit, where the table above expects the I-beam when the parent does not
  // step in.
  screen->MoveMouse(r.left + 5, r.top + 5);
  Pump();
  log.handler = nullptr;
  EXPECT_EQ(screen->CursorShape(), IDC_CROSS_ID);
}

}  // namespace
}  // namespace win::test
