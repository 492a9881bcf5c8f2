// Edits, memos, list boxes and combo boxes paint in their own Color and Font colour, not the system's window
// colours, and take a new colour at once.
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Edit.h"
#include "classlib/stdctrls/ListBox.h"
#include "classlib/stdctrls/Memo.h"
#include "platform/display/Surface.h"
#include "tests/classlib/controls/ControlFixture.h"

namespace cl::test {
namespace {

class EditColoursTest : public ShownFormTest {
 protected:
  // The screen's pixel at the control's client point (x, y).
  win::COLORREF PixelOf(TWinControl& control, int x, int y) {
    Pump();
    win::POINT at{x, y};
    win::ClientToScreen(control.Handle(), &at);
    win::RECT placed{};
    win::GetWindowRect(form->Handle(), &placed);
    const std::uint8_t* p = screen->GetSurface(form->Handle())->Row(at.y - placed.top) + 4 * (at.x - placed.left);
    return win::RGB(p[2], p[1], p[0]);
  }
  template <class T>
  T* Place(int top) {
    auto* control = NewComponent<T>(form.get());
    control->SetParent(form.get());
    control->SetBounds(10, top, 120, 40);
    return control;
  }
};

TEST_F(EditColoursTest, TheControlsColourFillsItAndANewOneShowsAtOnce) {
  TWinControl* controls[] = {Place<TEdit>(10), Place<TMemo>(60), Place<TListBox>(110), Place<TComboBox>(160)};
  for (TWinControl* control : controls) {
    SCOPED_TRACE(control->ClassName());
    control->SetColor(static_cast<TColor>(win::RGB(40, 50, 60)));
    EXPECT_EQ(PixelOf(*control, 30, 8), win::RGB(40, 50, 60));
    control->SetColor(static_cast<TColor>(win::RGB(200, 30, 90)));
    EXPECT_EQ(PixelOf(*control, 30, 8), win::RGB(200, 30, 90));
  }
}

TEST_F(EditColoursTest, TheTextIsDrawnInTheFontsColour) {
  auto* edit = Place<TEdit>(10);
  edit->SetColor(static_cast<TColor>(win::RGB(0, 0, 0)));
  edit->Font()->SetColor(static_cast<TColor>(win::RGB(0, 255, 0)));
  edit->SetText("WWWW");
  Pump();
  bool green = false;
  for (int y = 2; y < 20 && !green; ++y)
    for (int x = 2; x < 40 && !green; ++x) green = PixelOf(*edit, x, y) == win::RGB(0, 255, 0);
  EXPECT_TRUE(green);
}

}  // namespace
}  // namespace cl::test
