/*
 * Captures a control and its children into a bitmap with CaptureControlTree and compares pixels
 * with the colour each control is known to paint. SkinnedLook replaces a control's window
 * procedure for its own lifetime, so its colour in the bitmap proves that the control was drawn
 * through WM_PRINT. Capture starts from a bitmap filled with kUntouched, which tells an unpainted
 * spot from a painted one. The fixture shows a form first, since the panels are owned by it.
 */
#include <algorithm>
#include <vector>

#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/WindowPos.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/CaptureControlTree.h"
#include "skin/paint/PaintBitmaps.h"
#include "tests/classlib/controls/ControlFixture.h"
#include "tests/skin/paint/PaintFixtures.h"

namespace skin::test {

namespace {

using cl::TColor;

// Makes a control skinned: it answers CmdIsHandled with 1 and paints its skinned look, a plain
// colour, when it gets WM_PRINT; every message it gets is noted.
class SkinnedLook {
 public:
  // The old procedure is saved before the new one goes in. The handler holds this, so the object
  // must stay put and end before the control does.
  SkinnedLook(cl::TControl& control, TColor look) : m_control(control), m_saved(control.WindowProc()) {
    control.SetWindowProc([this, look](cl::TMessage& m) {
      // Noted before any answer, so the early returns below leave no gap in the list.
      messages.push_back(m.Msg);
      if (IsSkinCommand(m.Msg) && SkinCommandCode(m.WParam) == CmdIsHandled) {
        m.Result = 1;
        return;
      }
      if (m.Msg == win::WM_PRINT) {
        const win::HBRUSH brush = win::CreateSolidBrush(static_cast<win::COLORREF>(look));
        // Filling from (0, 0) lands at the right place only if the sender has moved the device
        // context's origin to the control.
        const win::RECT all{0, 0, m_control.Width(), m_control.Height()};
        win::FillRect(reinterpret_cast<win::HDC>(m.WParam), &all, brush);
        win::DeleteObject(brush);
        return;
      }
      m_saved(m);
    });
  }
  ~SkinnedLook() { m_control.SetWindowProc(m_saved); }
  SkinnedLook(const SkinnedLook&) = delete;
  SkinnedLook& operator=(const SkinnedLook&) = delete;

  std::vector<win::UINT> messages;

 private:
  cl::TControl& m_control;
  cl::TWndMethod m_saved;
};

constexpr TColor kUntouched = 0x010203;

class CaptureControlTreeTest : public cl::test::ControlTest {
 protected:
  cl::test::TTestPanel* AddPanel(cl::TWinControl* parent, cl::TRect r, TColor colour) {
    auto* p = cl::NewComponent<cl::test::TTestPanel>(form.get());
    p->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    p->SetColor(colour);
    p->SetParent(parent);
    return p;
  }
  std::unique_ptr<cl::TBitmap> Capture(cl::TControl* control) {
    auto bmp = painttest::Make24(control->Width(), control->Height(), [](int, int) { return kUntouched; });
    CaptureControlTree(bmp.get(), control);
    return bmp;
  }

  void SetUp() override {
    ControlTest::SetUp();
    form = MakeShownForm(100, 100, 200, 150);
  }
  void TearDown() override {
    // The form goes while the base fixture is still up.
    form.reset();
    ControlTest::TearDown();
  }

  cl::TOwned<cl::TForm> form;
};

TEST_F(CaptureControlTreeTest, EachControlPaintsAtItsPlace) {
  auto* root = AddPanel(form.get(), {10, 10, 110, 90}, 0x0000A0);
  AddPanel(root, {5, 5, 25, 25}, 0x00A000);                       // plain child
  // In the root's coordinates this panel covers (40, 5) to (60, 25) and its child (50, 15) to (70,
  // 35), so (55, 20) shows the child and (55, 27) falls below the cut.
  auto* grandParent = AddPanel(root, {40, 5, 60, 25}, 0xA00000);  // its child pokes out
  AddPanel(grandParent, {10, 10, 30, 30}, 0xA0A000);
  auto* hidden = AddPanel(root, {5, 40, 25, 60}, 0x00A0A0);
  hidden->Hide();
  auto* skinned = AddPanel(root, {40, 40, 60, 60}, 0xA000A0);  // own colour never shows
  SkinnedLook skin(*skinned, 0x505050);
  Pump();
  const auto bmp = Capture(root);
  const struct {
    const char* name;
    int x, y;
    TColor want;
  } cases[] = {
      {"the control itself", 2, 2, 0x0000A0},
      {"a plain child at its position", 5, 5, 0x00A000},
      {"the plain child's last pixel", 24, 24, 0x00A000},
      {"a grandchild inside its parent", 55, 20, 0xA0A000},
      {"a grandchild clipped to its parent", 55, 27, 0x0000A0},
      {"a hidden child is not painted", 10, 45, 0x0000A0},
      {"a skinned child paints its skinned look", 45, 45, 0x505050},
  };
  for (const auto& c : cases) EXPECT_EQ(painttest::PixelAt(*bmp, c.x, c.y), c.want) << c.name;
  EXPECT_NE(std::find(skin.messages.begin(), skin.messages.end(), win::WM_PRINT), skin.messages.end());
}

TEST_F(CaptureControlTreeTest, WindowlessAndHiddenControls) {
  auto* shape = cl::NewComponent<cl::test::TTestShape>(form.get());
  shape->SetColor(0x00A000);
  shape->SetParent(form.get());
  Pump();
  {
    // The block ends this look before the second one is set up, so the second saves the shape's
    // real procedure.
    SkinnedLook skin(*shape, 0x505050);
    const auto bmp = Capture(shape);
    // A windowless control gets WM_PRINT and nothing more: not even the question whether it is skinned.
    EXPECT_EQ(skin.messages, std::vector<win::UINT>{win::WM_PRINT});
    EXPECT_EQ(painttest::PixelAt(*bmp, 3, 3), 0x505050);
  }
  const int paints = shape->paints;
  // Hiding comes before the new look, so messages caused by it are not in the list checked below.
  shape->Hide();
  SkinnedLook skin(*shape, 0x505050);
  const auto bmp = Capture(shape);
  EXPECT_TRUE(skin.messages.empty());
  EXPECT_EQ(shape->paints, paints);
  EXPECT_EQ(painttest::PixelAt(*bmp, 3, 3), kUntouched);
}

TEST_F(CaptureControlTreeTest, AnMDIFormsChildrenLieWhereTheyAreInItsWindowOverItsClient) {
  cl::TForm* mdi = nullptr;
  cl::Application->CreateForm(mdi);
  mdi->SetFormStyle(cl::fsMDIForm);
  mdi->SetBounds(20, 20, 300, 220);
  mdi->Show();
  cl::TForm* child = nullptr;
  cl::Application->CreateForm(child);
  child->SetBounds(30, 25, 100, 80);
  child->SetFormStyle(cl::fsMDIChild);
  Pump();
  SkinnedLook frame(*mdi, 0x0000A0);
  SkinnedLook document(*child, 0x505050);
  const auto bmp = Capture(mdi);
  // Both rectangles are in screen coordinates, so their difference is the child's place in the
  // bitmap of the whole window, borders and caption included.
  win::RECT outer{}, inner{};
  win::GetWindowRect(mdi->Handle(), &outer);
  win::GetWindowRect(child->Handle(), &inner);
  const int x = inner.left - outer.left, y = inner.top - outer.top;
  ASSERT_GT(x, 30);  // the client's place in the form's window counts
  EXPECT_EQ(painttest::PixelAt(*bmp, x + 1, y + 1), 0x505050);
  // The child is 100 x 80: (98, 78) lies just inside its far corner, (102, 82) just outside.
  EXPECT_EQ(painttest::PixelAt(*bmp, x + 98, y + 78), 0x505050);
  EXPECT_EQ(painttest::PixelAt(*bmp, x - 2, y - 2), 0x0000A0);
  EXPECT_EQ(painttest::PixelAt(*bmp, x + 102, y + 82), 0x0000A0);
}

}  // namespace

}  // namespace skin::test
