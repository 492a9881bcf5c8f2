// The main window's components beyond the handlers: the off-window holders and the document in
// stream order, and the banner with its click.
#include "app/rssTreeAddresses.h"
#include "classlib/comctrls/ListView.h"
#include "classlib/comctrls/PageControl.h"
#include "classlib/extctrls/Image.h"
#include "classlib/extctrls/Timer.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Canvas.h"
#include "classlib/graphics/JPEGImage.h"
#include "classlib/graphics/Picture.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/Button.h"
#include "classlib/stdctrls/CheckBox.h"
#include "classlib/xml/XMLDocument.h"
#include "tests/app/AppFixture.h"
#include "unicode/UniStdCtrls.h"

using cl::String;

namespace app::test {
namespace {

TEST_F(AppTest, OffWindowHoldersAndTheDocumentComeInStreamOrder) {
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  // The order in which the form owns its components. Other components may stand between two
  // neighbours here, since the loop asks only for rising indexes.
  const std::vector<cl::TComponent*> order = {form.cbBusy,  form.PageControl1, form.TabSheet1,    form.ListView1,
                                              form.Button3, form.Button1,      form.XMLDocument1, form.Timer2};
  for (std::size_t i = 1; i < order.size(); ++i) {
    ASSERT_NE(order[i], nullptr) << i;
    EXPECT_LT(order[i - 1]->ComponentIndex(), order[i]->ComponentIndex()) << order[i]->Name();
    // The form owns even the nested controls. Owner and Parent differ: ListView1 is owned by the
    // form but sits on TabSheet1, as checked below.
    EXPECT_EQ(order[i]->Owner(), &form);
  }
  EXPECT_EQ(form.XMLDocument1->Name(), "XMLDocument1");
  EXPECT_GE(form.PageControl1->Left(), 281) << "a state holder stays outside the window";
  EXPECT_EQ(form.TabSheet1->PageControl(), form.PageControl1);
  EXPECT_EQ(form.PageControl1->ActivePage(), form.TabSheet1);
  EXPECT_EQ(form.TabSheet1->Caption(), "Status List");
  EXPECT_EQ(form.ListView1->Parent(), form.TabSheet1);
  EXPECT_EQ(form.ListView1->ViewStyle(), cl::vsReport);
  // Asserted, not expected, because the next line reads column 0.
  ASSERT_EQ(form.ListView1->ColumnCount(), 1);
  EXPECT_EQ(form.ListView1->Columns(0)->Caption(), "Double Click to instantly Change Status");
}

TEST_F(AppTest, BannerIsTheEmbeddedJpegShownAt245By150AndOpensTheMakersPage) {
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  auto* banner = dynamic_cast<cl::TJPEGImage*>(form.Image1->Picture()->Graphic());
  ASSERT_NE(banner, nullptr) << "decoded by the JPEG picture class";
  EXPECT_EQ(banner->Width(), 26);
  EXPECT_EQ(banner->Height(), 25);
  // The rectangle is 271 - 245 = 26 wide and 175 - 150 = 25 high, just the size of the picture. It
  // is shown unscaled, which lets the pixels be compared one to one below.
  EXPECT_EQ(form.Image1->BoundsRect(), (cl::TRect{245, 150, 271, 175}));
  EXPECT_EQ(form.Image1->Cursor(), cl::crHandPoint);
  EXPECT_EQ(form.Image1->Hint(), kMakerPage);

  form.Show();
  // The banner starts at y 150, below the compact height of 110, so the window must be expanded
  // before it can be read or clicked.
  form.BitBtn3Click(form.BitBtn3);
  Pump();
  // The window shows the decoded picture at the banner's place.
  cl::TBitmap decoded;
  // Copying the JPEG into a bitmap gives a canvas whose pixels can be read.
  decoded.Assign(banner);
  const win::HDC dc = win::GetDC(form.Handle());
  // Both outer corners, the middle and one more point; {25, 24} is the last pixel of a 26 by 25
  // picture. A mismatch does not leave the test, so the device context is still released.
  for (const win::POINT p : {win::POINT{0, 0}, win::POINT{13, 12}, win::POINT{7, 18}, win::POINT{25, 24}})
    EXPECT_EQ(win::GetPixel(dc, 245 + p.x, 150 + p.y), static_cast<win::COLORREF>(decoded.Canvas()->Pixels(p.x, p.y)))
        << p.x << "," << p.y;
  win::ReleaseDC(form.Handle(), dc);

  // The middle of the banner in client coordinates: 245 + 13 and 150 + 12. The mouse works in
  // screen coordinates, hence the conversion.
  win::POINT centre{258, 162};
  win::ClientToScreen(form.Handle(), &centre);
  screen->Click(win::InputEvent::Button::Left, centre.x, centre.y);
  Pump();
  // Exactly one call: a click that opened the page twice would fail here, and with none there
  // would be no element to read.
  ASSERT_EQ(shellCalls.size(), 1u);
  const ShellCall& call = shellCalls[0];
  EXPECT_EQ(call.window, form.Handle());
  EXPECT_EQ(call.operation, "open");
  EXPECT_EQ(call.file, kMakerPage);
  EXPECT_FALSE(call.parameters);
  EXPECT_FALSE(call.directory);
  EXPECT_EQ(call.showCmd, 5) << "SW_SHOW";
}

}  // namespace
}  // namespace app::test

namespace app::test {
namespace {

TEST_F(AppTest, TheUnicodeLabelShowsTheDecorativeLineAndSendsItsCodePageForm) {
  StoreUserId("alice");
  TRSSTreeForm& form = StartApp();
  uni::TUniLabel* label = form.UniLabel1;
  ASSERT_NE(label, nullptr);
  const cl::WideString caption = label->Caption();
  // Asserted first because the checks below index the caption up to 72, its last unit.
  ASSERT_EQ(caption.size(), 73u) << "decoded from the stored UTF-8";
  // A few units of the line at known places: symbols and the marks laid over them.
  const std::pair<std::size_t, char16_t> units[] = {{0, u'*'},       {1, u'\u0321'},  {2, u'\u034C'}, {11, u'\u0131'},
                                                    {28, u'\u25AB'}, {37, u'\u03C0'}, {72, u'*'}};
  for (const auto& [index, unit] : units) EXPECT_EQ(caption[index], unit) << index;
  EXPECT_EQ(label->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(label->Font()->Charset(), win::THAI_CHARSET);
  EXPECT_TRUE(label->Transparent());

  // Only what code page 1252 has survives in the status; the rest becomes "?".
  cl::String expected;
  for (const char16_t c : caption) expected += c < 0x80 ? static_cast<char>(c) : '?';
  // Created just before the click, so the click's status is the only one it can record.
  FakeMessenger messenger;
  label->OnClick(label);
  EXPECT_EQ(messenger.statuses, std::vector<String>{expected});
  // The qualified call reaches the narrow caption of the base class, which the label's own wide
  // Caption() hides.
  EXPECT_EQ(label->cl::TControl::Caption(), expected);
}

}  // namespace
}  // namespace app::test
