/*
 * Checks the helpers that answer questions about a tree of controls and its windows, and the one
 * that turns an alignment into text flags. The tests build small trees under a shown form and
 * compare the answers with values worked out by hand. Owner and parent are separate links here:
 * NewComponent takes the owner, and SetParent places the control. Where real windows matter,
 * Pump() runs after the changes and before the helpers are asked.
 */
#include "platform/gdi/text/TextConstants.h"
#include "skin/paint/ControlTree.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace skin::test {

namespace {

using namespace cl;
using cl::test::TTestPanel;
using cl::test::TTestShape;

class ControlTree : public cl::test::ControlTest {};

TEST_F(ControlTree, OwnerFormIsTheFirstFormUpTheOwnerChain) {
  auto form = MakeShownForm();
  // No parent is set in this test, so the answers can come from the owner chain alone. A form is
  // its own owner form, and a chain without a form gives null.
  auto* panel = NewComponent<TTestPanel>(form.get());
  auto* owned = NewComponent<TTestShape>(panel);
  auto loose = MakeComponent<TTestPanel>();
  EXPECT_EQ(GetOwnerForm(form.get()), form.get());
  EXPECT_EQ(GetOwnerForm(panel), form.get());
  EXPECT_EQ(GetOwnerForm(owned), form.get());
  EXPECT_EQ(GetOwnerForm(loose.get()), nullptr);
  EXPECT_EQ(GetOwnerForm(nullptr), nullptr);
}

TEST_F(ControlTree, ReadyControls) {
  auto form = MakeShownForm();
  auto* panel = NewComponent<TTestPanel>(form.get());
  panel->SetParent(form.get());
  auto* shape = NewComponent<TTestShape>(form.get());
  shape->SetParent(form.get());
  // Owned by the form but never given a parent, which alone makes it not ready.
  auto* orphan = NewComponent<TTestShape>(form.get());
  Pump();
  EXPECT_TRUE(ControlIsReady(panel));
  EXPECT_TRUE(ControlIsReady(shape));
  EXPECT_FALSE(ControlIsReady(orphan)) << "no parent";
  EXPECT_FALSE(ControlIsReady(nullptr));
  // The flag is added to the current state, so the shape differs from its ready self in this one
  // bit.
  shape->SetControlState(shape->ControlState() | csReadingState);
  EXPECT_FALSE(ControlIsReady(shape)) << "reading";
  // A windowed control loses its readiness with its handle, whereas the shape was ready without a
  // window of its own.
  panel->DestroyHandle();
  EXPECT_FALSE(ControlIsReady(panel)) << "no window";
}

TEST_F(ControlTree, AlignedSizesSumTheVisibleChildrenOfOneAlignment) {
  auto form = MakeShownForm(0, 0, 400, 300);
  auto add = [&](TControl* c, TAlign align, int w, int h, bool visible = true) {
    c->SetParent(form.get());
    c->SetBounds(0, 0, w, h);
    c->SetAlign(align);
    c->SetVisible(visible);
  };
  add(NewComponent<TTestPanel>(form.get()), alTop, 50, 10);
  add(NewComponent<TTestPanel>(form.get()), alTop, 50, 20);
  add(NewComponent<TTestShape>(form.get()), alTop, 50, 4);
  add(NewComponent<TTestPanel>(form.get()), alTop, 50, 100, false);
  add(NewComponent<TTestPanel>(form.get()), alLeft, 7, 50);
  add(NewComponent<TTestShape>(form.get()), alLeft, 3, 50);
  // For alTop the heights count: 10 + 20 = 30, and the graphic shape's 4 makes 34. For alLeft the
  // widths count: 7, then 7 + 3 = 10. The hidden panel's 100 never enters, and an alignment
  // without children gives 0.
  const struct {
    TAlign align;
    bool withGraphic;
    int want;
  } cases[] = {{alTop, false, 30}, {alTop, true, 34}, {alLeft, false, 7}, {alLeft, true, 10}, {alBottom, true, 0}};
  for (const auto& c : cases) EXPECT_EQ(SumAlignedSizes(form.get(), c.align, c.withGraphic), c.want) << c.align;
}

TEST_F(ControlTree, WindowsAndTheirClientAreas) {
  auto form = MakeShownForm();
  auto* outer = NewComponent<TTestPanel>(form.get());
  outer->SetParent(form.get());
  auto* inner = NewComponent<TTestPanel>(form.get());
  inner->SetParent(outer);
  Pump();
  const win::HWND top = GetTopParentWindow(form->Handle());
  EXPECT_EQ(GetTopParentWindow(inner->Handle()), top);
  EXPECT_EQ(GetTopParentWindow(top), top);
  // A window without a frame has its client area at its origin; a framed one inside its borders.
  EXPECT_EQ(GetClientRectInWindow(form->Handle()), (TRect{0, 0, 200, 150}));
  form->SetBorderStyle(bsSingle);
  Pump();
  win::RECT window{}, client{};
  win::GetWindowRect(form->Handle(), &window);
  win::GetClientRect(form->Handle(), &client);
  // Handle() is read again after the border change, so the check holds even if the form got a new
  // window. The client rectangle starts at (0, 0), so its right and bottom are its size.
  const TRect r = GetClientRectInWindow(form->Handle());
  EXPECT_GT(r.left, 0);
  EXPECT_GT(r.top, 0);
  EXPECT_EQ(r.right - r.left, client.right);
  EXPECT_EQ(r.bottom - r.top, client.bottom);
  EXPECT_LE(r.right, window.right - window.left);
  EXPECT_LE(r.bottom, window.bottom - window.top);
}

TEST_F(ControlTree, TextFlagsFollowTheAlignmentCentredVerticallyWithTabs) {
  auto form = MakeShownForm();
  const struct {
    TAlignment alignment;
    // DT_LEFT is 0, so the left case expects the two common flags alone. DT_SINGLELINE is not
    // among them, and DrawText centres vertically only with it, so a caller has to add it.
    win::UINT horizontal;
  } cases[] = {{taLeftJustify, win::DT_LEFT}, {taRightJustify, win::DT_RIGHT}, {taCenter, win::DT_CENTER}};
  for (const auto& c : cases)
    EXPECT_EQ(AlignToTextFlags(form.get(), c.alignment), c.horizontal | win::DT_VCENTER | win::DT_EXPANDTABS)
        << c.alignment;
}

}  // namespace

}  // namespace skin::test
