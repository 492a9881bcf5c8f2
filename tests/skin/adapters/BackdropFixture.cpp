/*
 * Sets up a form with a skin manager and a backdrop whose gradient is both its picture on screen
 * and its answer to the children's background queries. Printed and OnScreen capture a child window
 * into 24-bit bitmaps of its size, the first by WM_PRINT over the matching piece of gradient, the
 * second from the form's screen surface.
 */
#include "tests/skin/adapters/BackdropFixture.h"

#include "skin/data/PulsarSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/StoredSkins.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/PaintBitmaps.h"

namespace skin::test {
namespace {

constexpr int kBackdropWidth = 300, kBackdropHeight = 200;

}  // namespace

TBackdrop::TBackdrop(cl::TComponent* owner)
    : cl::TCustomControl(owner), m_picture(NewBitmap24(kBackdropWidth, kBackdropHeight)) {
  // The sums stay within a byte: blue runs from 90 to 189, green from 60 to 159, red from 200 down
  // to 51. A shift of two pixels along either axis changes at least one channel, so a misplaced
  // background shows.
  for (int y = 0; y < kBackdropHeight; ++y) {
    auto* row = static_cast<std::uint8_t*>(m_picture->ScanLine(y));
    for (int x = 0; x < kBackdropWidth; ++x) {
      row[x * 3] = static_cast<std::uint8_t>(90 + y / 2);       // blue
      row[x * 3 + 1] = static_cast<std::uint8_t>(60 + x / 3);   // green
      row[x * 3 + 2] = static_cast<std::uint8_t>(200 - x / 2);  // red
    }
  }
}

TBackdrop::~TBackdrop() = default;

// No range check: x must be 0 to 299 and y 0 to 199. At (10, 20) the bytes are blue 100, green 63
// and red 195, giving $00643FC3.
cl::TColor TBackdrop::PixelAt(int x, int y) const {
  const auto* p = static_cast<const std::uint8_t*>(m_picture->ScanLine(y)) + x * 3;
  return p[2] | p[1] << 8 | p[0] << 16;
}

void TBackdrop::WndProc(cl::TMessage& message) {
  if (IsSkinCommand(message.Msg) && SkinCommandCode(message.WParam) == CmdGetBackground) {
    auto& query = *reinterpret_cast<BackgroundQuery*>(message.LParam);
    if (query.DrawFlag) {
      const cl::TRect& r = query.R;
      // R is the target in the caller's DC, the offsets are the source point in the picture.
      win::BitBlt(query.DC, r.left, r.top, r.right - r.left, r.bottom - r.top, m_picture->Canvas()->Handle(),
                  query.OffsetX, query.OffsetY, win::SRCCOPY);
      query.Kind = BackgroundBitmap;
      return;
    }
    // Lends a pointer that is good only while the backdrop lives.
    query.Bitmap = m_picture.get();
    query.Kind = BackgroundBitmap;
    query.OffsetX = query.OffsetY = 0;
    return;
  }
  cl::TCustomControl::WndProc(message);
}

void TBackdrop::PaintWindow(win::HDC dc) {
  win::BitBlt(dc, 0, 0, kBackdropWidth, kBackdropHeight, m_picture->Canvas()->Handle(), 0, 0, win::SRCCOPY);
}

void BackdropTest::SetUp() {
  cl::test::ControlTest::SetUp();
  form = MakeShownForm(100, 100, kBackdropWidth, kBackdropHeight);
  manager = cl::NewComponent<TsSkinManager>(form.get());
  // The skin must be in the manager's list before it is chosen by name.
  AddPackedSkin(manager->InternalSkins(), "Pulsar", PulsarSkinData());
  manager->SetSkinName("Pulsar");
  backdrop = cl::NewComponent<TBackdrop>(form.get());
  backdrop->SetBounds(0, 0, kBackdropWidth, kBackdropHeight);
  backdrop->SetParent(form.get());
  Pump();
}

// Adapters go while their windows still exist; the form then takes the manager and the backdrop it
// owns with it, which leaves both bare pointers stale.
void BackdropTest::TearDown() {
  adapters.clear();
  form.reset();
  cl::test::ControlTest::TearDown();
}

win::HWND BackdropTest::MakeWindow(const char* cls, const char* text, win::DWORD style, win::RECT r,
                                   win::DWORD exStyle) {
  return win::CreateWindowExA(exStyle, cls, text, win::WS_CHILD | win::WS_VISIBLE | style, r.left, r.top,
                              r.right - r.left, r.bottom - r.top, backdrop->Handle(), nullptr, nullptr, nullptr);
}

std::unique_ptr<cl::TBitmap> BackdropTest::Printed(win::HWND wnd) {
  win::RECT r;
  win::GetWindowRect(wnd, &r);
  win::POINT origin{r.left, r.top};
  win::ScreenToClient(backdrop->Handle(), &origin);
  auto picture = NewBitmap24(r.right - r.left, r.bottom - r.top);
  win::BitBlt(picture->Canvas()->Handle(), 0, 0, picture->Width(), picture->Height(),
              backdrop->Picture().Canvas()->Handle(), origin.x, origin.y, win::SRCCOPY);
  win::SendMessageA(wnd, win::WM_PRINT, reinterpret_cast<win::WPARAM>(picture->Canvas()->Handle()),
                    win::PRF_CLIENT | win::PRF_NONCLIENT);
  return picture;
}

std::unique_ptr<cl::TBitmap> BackdropTest::OnScreen(win::HWND wnd) {
  // RDW_UPDATENOW paints before the call returns; without it the surface would be read too early.
  win::RedrawWindow(wnd, nullptr, nullptr, win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW | win::RDW_FRAME);
  win::RECT r;
  win::GetWindowRect(wnd, &r);
  win::POINT origin{r.left, r.top};
  win::ScreenToClient(form->Handle(), &origin);
  const win::Surface& surface = *screen->GetSurface(form->Handle());
  auto picture = NewBitmap24(r.right - r.left, r.bottom - r.top);
  for (int y = 0; y < picture->Height(); ++y) {
    auto* row = static_cast<std::uint8_t*>(picture->ScanLine(y));
    // The surface has four bytes a pixel, of which the first three are copied. Nothing is clipped,
    // so the window must lie wholly within the form.
    const std::uint8_t* from = surface.Row(origin.y + y) + origin.x * 4;
    for (int x = 0; x < picture->Width(); ++x)
      for (int c = 0; c < 3; ++c) row[x * 3 + c] = from[x * 4 + c];
  }
  return picture;
}

}  // namespace skin::test
