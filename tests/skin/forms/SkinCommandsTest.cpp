#include "skin/data/SkinCommands.h"
#include "skin/paint/SkinCommandSenders.h"
#include "tests/skin/forms/ProviderFixture.h"

namespace skin::test {
namespace {

using namespace cl;

win::LRESULT Ask(TCustomForm& f, win::WORD code) {
  return win::SendMessageA(f.Handle(), SM_ALPHACMD, SkinCommandWParam(code), 0);
}

TEST_F(ProviderTest, AnswersOfTheSkinnedForm) {
  TSkinnedTestForm& f = ShowForm();
  const int frame = win::GetSystemMetrics(win::SM_CXFIXEDFRAME);
  const int caption = win::GetSystemMetrics(win::SM_CYCAPTION);
  EXPECT_EQ(Ask(f, CmdIsHandled), 1);
  EXPECT_EQ(Ask(f, CmdGetProvider), reinterpret_cast<win::LRESULT>(static_cast<TObject*>(f.Provider)));
  EXPECT_EQ(Ask(f, CmdGetClientOffset), win::MAKELONG(frame, frame + caption));
  EXPECT_EQ(ReadColorAnswer(Ask(f, CmdGetBgColor)), f.Provider->SkinData()->Section()->HotColor) << "active";
  EXPECT_EQ(Ask(f, CmdGetApplication), reinterpret_cast<win::LRESULT>(Application));
  // A code the skinned provider does not know answers 0 and goes no further; unskinned it does.
  EXPECT_EQ(Ask(f, 999), 0);
  EXPECT_TRUE(f.ownSkinCommands.empty());
  f.Manager->SetActive(false);
  f.ownSkinCommands.clear();
  Ask(f, 999);
  EXPECT_EQ(f.ownSkinCommands, std::vector<int>{999});
  EXPECT_EQ(Ask(f, CmdGetClientOffset), win::MAKELONG(frame, frame + caption)) << "answered unskinned too";
}

TEST_F(ProviderTest, NonClientSizeIsTheSystemsButTheAnswerStaysZero) {
  TSkinnedTestForm& f = ShowForm();
  f.ncCalcSizeAnswer = 0x300;  // the valid-rectangle flags
  win::RECT r{100, 100, 389, 210};
  win::NCCALCSIZE_PARAMS params{};
  params.rgrc[0] = r;
  EXPECT_EQ(win::SendMessageA(f.Handle(), win::WM_NCCALCSIZE, win::TRUE, reinterpret_cast<win::LPARAM>(&params)), 0);
  const int frame = win::GetSystemMetrics(win::SM_CXFIXEDFRAME);
  EXPECT_EQ(params.rgrc[0].left, r.left + frame);
  EXPECT_EQ(params.rgrc[0].top, r.top + frame + win::GetSystemMetrics(win::SM_CYCAPTION));
}

}  // namespace
}  // namespace skin::test
