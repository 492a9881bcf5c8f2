#pragma once
// A display kept in memory: surfaces are plain pixel stores and input comes from a script that tests
// fill (mouse moves, presses, releases and wheel turns at screen points, keys and characters). The
// script goes through the same loop and pipeline as real input.
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "platform/display/DisplayBackend.h"
#include "platform/display/Surface.h"
#include "platform/display/headless/RecordingTray.h"

namespace win {

class HeadlessDisplay final : public DisplayBackend {
 public:
  explicit HeadlessDisplay(SIZE screen = {1024, 768}) : m_screen(screen) {}

  SIZE ScreenSize() const override { return m_screen; }
  RECT WorkArea() const override { return m_workArea ? *m_workArea : DisplayBackend::WorkArea(); }
  // A panel takes part of the screen, as a taskbar does.
  void SetWorkArea(const RECT& area) { m_workArea = area; }
  std::vector<RECT> Monitors() const override { return m_monitors.empty() ? DisplayBackend::Monitors() : m_monitors; }
  // Several monitors side by side, the primary one first.
  void SetMonitors(std::vector<RECT> monitors) { m_monitors = std::move(monitors); }
  void CreateSurface(HWND hwnd, const RECT& screenRect, DWORD style, DWORD exStyle) override;
  void DestroySurface(HWND hwnd) override;
  Surface* GetSurface(HWND hwnd) override;
  void PlaceSurface(HWND hwnd, const RECT& screenRect) override;
  void ShowSurface(HWND hwnd, bool visible) override;
  void Restack(const std::vector<HWND>& topToBottom) override { m_stack = topToBottom; }
  void SetShape(HWND hwnd, const Region* shape) override;
  void Present(HWND hwnd, const RECT& damage) override;
  bool PollInput(InputEvent& event) override;
  bool WaitForInput(int timeoutMs) override;
  RecordingTray& Tray() override { return m_tray; }
  void SetCursorShape(WORD cursorId) override { m_cursorShape = cursorId; }

  // The script.
  void MoveMouse(int x, int y);
  void Press(InputEvent::Button button, int x, int y);
  void Release(InputEvent::Button button, int x, int y);
  void Click(InputEvent::Button button, int x, int y);
  void Wheel(int x, int y, int delta);
  void KeyDown(UINT virtualKey, char16_t character = 0);
  void KeyUp(UINT virtualKey);
  void TypeChar(char16_t character);
  // The desktop gives the keyboard to `window`, or to another program when it is null.
  void GiveFocus(HWND window);
  void Push(const InputEvent& event) { m_input.push_back(event); }

  // What the screen shows, for tests.
  bool IsShown(HWND hwnd) const;
  RECT PlacedAt(HWND hwnd) const;
  const std::vector<HWND>& Stack() const { return m_stack; }
  int PresentCount(HWND hwnd) const;
  // The IDC_* id of the cursor the screen shows now (0: none).
  WORD CursorShape() const { return m_cursorShape; }

 private:
  struct Entry {
    Surface surface;
    RECT rect;
    bool shown = false;
    bool shaped = false;
    int presents = 0;
  };
  const Entry* FindEntry(HWND hwnd) const;

  SIZE m_screen;
  std::optional<RECT> m_workArea;
  std::vector<RECT> m_monitors;
  std::map<HWND, std::unique_ptr<Entry>> m_entries;
  std::vector<HWND> m_stack;
  std::deque<InputEvent> m_input;
  RecordingTray m_tray;
  WORD m_cursorShape = 0;
};

}  // namespace win
