// The skinned scroll bars of a 400 x 300 window with both bars, the skin loaded and painted once
// before: both bars with the corner box, one bar alone (the goal: under 50 us), and a thumb drag of
// 100 mouse steps through the message loop, each step painting the bar and sending the window a
// scroll message. Headless display, real clock.
#include <memory>

#include <benchmark/benchmark.h>

#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/forms/FormsUnit.h"
#include "platform/Api.h"
#include "platform/controls/ScrollInfo.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "skin/adapters/ScrollBarGeometry.h"
#include "skin/adapters/ScrollBarPainting.h"
#include "skin/adapters/acScrollWnd.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/StoredSkins.h"
#include "skin/data/sSkinManager.h"

using namespace skin;

namespace {

// Hands every message to DefWindowProcA, so the scroll messages of a drag meet no work of the
// window's own.
win::LRESULT PlainProc(win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  return win::DefWindowProcA(wnd, msg, wp, lp);
}

// The members are destroyed in reverse order: the adapter first, then the form, and the forms unit
// last, so keep the declarations in this order.
struct World {
  World() {
    auto display = std::make_unique<win::HeadlessDisplay>(win::SIZE{1024, 768});
    // The raw pointer is taken before the move hands the display over; afterwards display is null,
    // and the drag needs screen to feed in mouse input.
    screen = display.get();
    win::SetDisplayBackend(std::move(display));
    forms = std::make_unique<cl::TFormsUnit>();
    form = cl::MakeComponent<cl::TForm>();
    form->SetBorderStyle(cl::bsNone);
    form->SetBounds(50, 50, 500, 400);
    form->Show();
    auto* manager = cl::NewComponent<TsSkinManager>(form.get());
    AddPackedSkin(manager->InternalSkins(), "Pulsar", PulsarSkinData());
    manager->SetSkinName("Pulsar");
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = "ScrollBench";
    win::RegisterClassA(&wc);
    wnd = win::CreateWindowExA(0, "ScrollBench", "",
                               win::WS_CHILD | win::WS_VISIBLE | win::WS_BORDER | win::WS_HSCROLL | win::WS_VSCROLL, 20,
                               20, 400, 300, form->Handle(), nullptr, nullptr, nullptr);
    // Both bars get the same range: with nMax 999 and a page of 50, the last position a scroll can
    // reach is 999 - 50 + 1 = 950.
    for (int bar : {win::SB_HORZ, win::SB_VERT}) {
      win::SCROLLINFO si;
      si.fMask = win::SIF_ALL;
      si.nMax = 999;
      si.nPage = 50;
      win::SetScrollInfo(wnd, bar, &si, win::TRUE);
    }
    adapter = CreateAdapter<TacScrollWnd>({wnd, nullptr, manager, "EDIT", true});
    // Messages queued while the windows were made are handled here, so they don't fall into the
    // first timed pass.
    cl::Application->ProcessMessages();
    PaintScrollBars(*adapter, wnd, nullptr, -1);
  }
  win::HeadlessDisplay* screen = nullptr;
  std::unique_ptr<cl::TFormsUnit> forms;
  cl::TOwned<cl::TForm> form;
  win::HWND wnd = nullptr;
  TacAdapterPtr<TacScrollWnd> adapter;
};

// Built on the first call, which each benchmark makes before its timed loop. All of them share the
// one window, so state such as the scroll position carries over from one to the next.
World& TheWorld() {
  static World world;
  return world;
}

void BM_PaintBothBars(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) PaintScrollBars(*w.adapter, w.wnd, nullptr, -1);
}
BENCHMARK(BM_PaintBothBars)->Unit(benchmark::kMicrosecond);

void BM_PaintOneBar(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) RepaintScrollBar(*w.adapter->VertBar, PartNone);
}
BENCHMARK(BM_PaintOneBar)->Unit(benchmark::kMicrosecond);

// Press on the thumb, 100 moves down the track and back, release.
void BM_ThumbDrag100Steps(benchmark::State& state) {
  World& w = TheWorld();
  using Button = win::InputEvent::Button;
  const win::RECT bar = GetVertScrollRect(*w.adapter, w.wnd);
  const int x = (bar.left + bar.right) / 2;
  for (auto _ : state) {
    // The last pass left the thumb further down, so the position goes back to 0; the bar must then
    // reread it, because CalcThumbSizePos works from the bar object.
    win::SetScrollPos(w.wnd, win::SB_VERT, 0, win::FALSE);
    w.adapter->VertBar->ReadScrollInfo(w.wnd);
    int size = 0, pos = 0;
    CalcThumbSizePos(*w.adapter->VertBar, bar, size, pos);
    // The middle of the thumb: with pos 20 and size 16 the press lands at 28.
    const int y = pos + size / 2;
    w.screen->Press(Button::Left, x, y);
    cl::Application->ProcessMessages();
    for (int step = 1; step <= 100; ++step) {
      w.screen->MoveMouse(x, y + 2 * step);
      // Draining the queue after each move gets every step handled by itself.
      cl::Application->ProcessMessages();
    }
    // Step 100 moved to y + 2 * 100, so the release comes where the pointer already is.
    w.screen->Release(Button::Left, x, y + 200);
    cl::Application->ProcessMessages();
  }
  // Counts 100 items a pass, so the rate reads as mouse steps per second, with the reset, press
  // and release included in the time.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ThumbDrag100Steps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
