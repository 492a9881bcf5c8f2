// messenger-stub: stands in for the instant messenger in demos and tests. It owns a top-level window
// of the messenger's class on the X display; each status command (WM_COMMAND 388) prints one line
// with what the registry holds as the custom status (see StatusReport.h). "ready" is printed once
// the window exists. It never changes the registry.
#include <cstdio>

#include "platform/Api.h"
#include "platform/display/x11/X11Display.h"
#include "platform/gdi/Gdi.h"
#include "tools/messenger-stub/StatusReport.h"

namespace {

using namespace win;

constexpr WPARAM kStatusCommand = 388;

void PrintLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

LRESULT StubProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      if (wp == kStatusCommand) PrintLine(vesp::messenger::StatusReport());
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(hwnd, msg, wp, lp);
  }
}

}  // namespace

int main() {
  if (!UseX11Display()) {
    std::fprintf(stderr, "messenger-stub: cannot open the X display (is DISPLAY set?)\n");
    return 1;
  }
  WNDCLASSW wc{};
  wc.lpfnWndProc = StubProc;
  wc.lpszClassName = u"YahooBuddyMain";
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
  RegisterClassW(&wc);
  const HWND hwnd = CreateWindowExW(0, u"YahooBuddyMain", u"Messenger stand-in", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                                    40, 240, 120, nullptr, nullptr, nullptr, nullptr);
  if (!hwnd) {
    std::fprintf(stderr, "messenger-stub: cannot create its window\n");
    return 1;
  }
  PrintLine("ready");
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
