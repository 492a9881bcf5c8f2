// The adapter of a class-library tool bar on a backdrop: its children's backgrounds come from its
// client area inside its frame, it handles its skin commands as a skinned control does, and with its
// skin off the bar paints itself.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "classlib/comctrls/ToolBar.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "skin/adapters/acToolBarWnd.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/ControlKinds.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/sCommonData.h"
#include "tests/skin/adapters/BackdropFixture.h"
#include "tests/skin/adapters/MessageTable.h"

namespace skin::test {

namespace {

// A tool bar with a client edge, noting what reaches its own procedure.
class TFramedBar : public TNoted<cl::TToolBar> {
  CL_CLASS(TFramedBar, TNoted<cl::TToolBar>)
 public:
  using TNoted<cl::TToolBar>::TNoted;

 protected:
  void CreateParams(cl::TCreateParams& params) override {
    TNoted<cl::TToolBar>::CreateParams(params);
    params.ExStyle |= win::WS_EX_CLIENTEDGE;
  }
};

// The bar with one button on the backdrop, in a see-through section: what it shows is the backdrop.
class ToolBarVCLWnd : public BackdropTest {
 protected:
  void MakeBar() {
    bar = cl::NewComponent<TFramedBar>(form.get());
    bar->SetAlign(cl::alNone);
    bar->SetParent(backdrop);
    bar->SetBounds(20, 30, 220, 44);
    auto* button = cl::NewComponent<cl::TToolButton>(form.get());
    button->SetCaption("Open");
    button->SetToolBar(bar);
    bar->HandleNeeded();
    data = std::make_unique<TsCommonData>(bar, true);
    data->ControlKind = KindChildAdapterItem;
    adapter = CreateAdapter<TacToolBarVCLWnd>({bar->Handle(), data.get(), manager, "GROUPBOX", true});
    ASSERT_TRUE(IsSkinned(data.get(), false));
  }
  void TearDown() override {
    adapter.reset();
    BackdropTest::TearDown();
  }
  win::LRESULT Command(win::WORD Code, win::WORD Arg = 0, win::LPARAM LParam = 0) {
    return win::SendMessageA(bar->Handle(), SM_ALPHACMD, SkinCommandWParam(Code, Arg), LParam);
  }
  bool Reached(win::UINT Msg) const { return std::count(bar->Log.begin(), bar->Log.end(), Msg) > 0; }

  TFramedBar* bar = nullptr;
  std::unique_ptr<TsCommonData> data;
  TacAdapterPtr<TacToolBarVCLWnd> adapter;
};

using ToolBarVCLLook = vesp::test::OnEachSkin<ToolBarVCLWnd>;

// The picture handed to a child at the client's origin is what the bar shows there, not what lies
// under its frame.
TEST_P(ToolBarVCLLook, AChildsBackgroundComesFromTheBarsClientAreaInsideItsFrame) {
  MakeBar();
  const auto shown = OnScreen(bar->Handle());
  win::RECT window{}, client{};
  win::GetWindowRect(bar->Handle(), &window);
  win::GetClientRect(bar->Handle(), &client);
  win::POINT origin{0, 0};
  win::ClientToScreen(bar->Handle(), &origin);
  const int edgeX = origin.x - window.left, edgeY = origin.y - window.top;
  ASSERT_GT(edgeX, 0) << "the bar has a frame";
  BackgroundQuery query;
  Command(CmdGetBackground, 0, reinterpret_cast<win::LPARAM>(&query));
  ASSERT_EQ(query.Kind, BackgroundBitmap);
  const win::HDC answered = query.Bitmap->Canvas()->Handle(), screen = shown->Canvas()->Handle();
  // Across the middle of the client area right of the button, where the section paints no border.
  for (int y = client.bottom / 2 - 3; y <= client.bottom / 2 + 3; ++y)
    for (int x = client.right / 2; x < client.right - 20; x += 3)
      ASSERT_EQ(win::GetPixel(answered, query.OffsetX + x, query.OffsetY + y),
                win::GetPixel(screen, edgeX + x, edgeY + y))
          << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(AllSkins, ToolBarVCLLook, testing::ValuesIn(vesp::test::ProjectSkins()),
                         vesp::test::SkinTestName);

// Skinned, the adapter paints the bar and takes the skin commands of a control; once the skin is
// taken off, the bar's own procedure erases and paints it again.
TEST_F(ToolBarVCLWnd, SkinnedItPaintsTheBarAndWithoutTheSkinTheBarPaintsItself) {
  MakeBar();
  Command(CmdSetUpdating, 1);
  EXPECT_TRUE(data->UpdatingFlag()) << "the bar's skin state follows the control commands";
  Command(CmdSetUpdating, 0);
  struct Row {
    const char* what;
    bool skinned;
  };
  for (const Row& row : {Row{"skinned", true}, Row{"skin removed", false}}) {
    if (!row.skinned) Command(CmdRemoveSkin, 0, reinterpret_cast<win::LPARAM>(manager));
    ASSERT_EQ(IsSkinned(data.get(), false), row.skinned) << row.what;
    bar->Log.clear();
    win::RedrawWindow(bar->Handle(), nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW);
    EXPECT_EQ(Reached(win::WM_ERASEBKGND), !row.skinned) << row.what;
    EXPECT_EQ(Reached(win::WM_PAINT), !row.skinned) << row.what;
  }
}

}  // namespace

}  // namespace skin::test
