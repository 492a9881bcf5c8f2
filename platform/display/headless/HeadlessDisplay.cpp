/*
 * Keeps each window's pixels, place, visibility and present count in a map keyed by handle, and
 * scripted input in a queue. The script methods build an InputEvent and append it through Push;
 * PollInput hands the events out oldest first, so they arrive in the order they were written. A
 * window needs CreateSurface first: without an entry, placing, showing, shaping and presenting do
 * nothing, and the lookups answer null, false, zero or an empty rectangle.
 */
#include "platform/display/headless/HeadlessDisplay.h"

#include <algorithm>
#include <cstdint>

#include "platform/region/Region.h"

namespace win {
namespace {

InputEvent Mouse(InputEvent::Kind kind, InputEvent::Button button, int x, int y) {
  InputEvent e;
  e.kind = kind;
  e.button = button;
  e.point = {x, y};
  return e;
}

}  // namespace

void HeadlessDisplay::CreateSurface(HWND hwnd, const RECT& screenRect, DWORD, DWORD) {
  auto entry = std::make_unique<Entry>();
  entry->rect = screenRect;
  entry->surface.Resize(screenRect.right - screenRect.left, screenRect.bottom - screenRect.top);
  // A second call for the same handle replaces the entry: pixels, shown flag and present count
  // start afresh, and a pointer from an earlier GetSurface dangles.
  m_entries[hwnd] = std::move(entry);
}

void HeadlessDisplay::DestroySurface(HWND hwnd) {
  m_entries.erase(hwnd);
  // The stack is a separate copy of the last Restack, so without this Stack() would go on listing
  // the destroyed window.
  std::erase(m_stack, hwnd);
}

Surface* HeadlessDisplay::GetSurface(HWND hwnd) {
  const auto found = m_entries.find(hwnd);
  return found == m_entries.end() ? nullptr : &found->second->surface;
}

const HeadlessDisplay::Entry* HeadlessDisplay::FindEntry(HWND hwnd) const {
  const auto found = m_entries.find(hwnd);
  return found == m_entries.end() ? nullptr : found->second.get();
}

void HeadlessDisplay::PlaceSurface(HWND hwnd, const RECT& screenRect) {
  const auto found = m_entries.find(hwnd);
  if (found == m_entries.end()) return;
  Entry& entry = *found->second;
  const int w = screenRect.right - screenRect.left, h = screenRect.bottom - screenRect.top;
  // Resize zeroes all pixels, so a mere move must not reach it: a 200x100 window moved by 50 keeps
  // its painting, one widened to 201 starts blank.
  if (w != entry.surface.width || h != entry.surface.height) entry.surface.Resize(w, h);
  entry.rect = screenRect;
}

void HeadlessDisplay::ShowSurface(HWND hwnd, bool visible) {
  const auto found = m_entries.find(hwnd);
  if (found != m_entries.end()) found->second->shown = visible;
}

void HeadlessDisplay::SetShape(HWND hwnd, const Region* shape) {
  const auto found = m_entries.find(hwnd);
  if (found == m_entries.end()) return;
  found->second->shaped = shape != nullptr;
  // Lifting the shape does not bring back pixels cleared under it; they stay zero until painted
  // again.
  if (!shape) return;
  // Outside its shape nothing of the window shows, as on a real screen: what was painted there
  // under a wider shape goes, as a never painted surface holds nothing.
  Surface& surface = found->second->surface;
  // Shape and surface share window coordinates. A 100x50 surface shaped to {0, 0, 60, 50} leaves
  // {60, 0, 100, 50} outside, so bytes 240 up to 400 of each row are zeroed.
  const Region outside = Region(RECT{0, 0, surface.width, surface.height}).Subtracted(*shape);
  for (const RECT& r : outside.Rects())
    for (int y = r.top; y < r.bottom; ++y)
      std::fill(surface.Row(y) + r.left * 4, surface.Row(y) + r.right * 4, std::uint8_t{0});
}

void HeadlessDisplay::Present(HWND hwnd, const RECT&) {
  const auto found = m_entries.find(hwnd);
  // Drawing already went straight into the surface, so there is nothing to copy; calls count even
  // while the window is hidden.
  if (found != m_entries.end()) ++found->second->presents;
}

bool HeadlessDisplay::PollInput(InputEvent& event) {
  if (m_input.empty()) return false;
  event = m_input.front();
  m_input.pop_front();
  return true;
}

// Nothing outside the script can arrive, so there is never anything to wait for.
bool HeadlessDisplay::WaitForInput(int) { return !m_input.empty(); }

void HeadlessDisplay::MoveMouse(int x, int y) {
  Push(Mouse(InputEvent::Kind::MouseMove, InputEvent::Button::None, x, y));
}
void HeadlessDisplay::Press(InputEvent::Button b, int x, int y) { Push(Mouse(InputEvent::Kind::ButtonDown, b, x, y)); }
void HeadlessDisplay::Release(InputEvent::Button b, int x, int y) { Push(Mouse(InputEvent::Kind::ButtonUp, b, x, y)); }

void HeadlessDisplay::Click(InputEvent::Button button, int x, int y) {
  // The move goes first so the pointer is at the point before the button goes down, as with a real
  // mouse.
  MoveMouse(x, y);
  Press(button, x, y);
  Release(button, x, y);
}

void HeadlessDisplay::Wheel(int x, int y, int delta) {
  InputEvent e = Mouse(InputEvent::Kind::Wheel, InputEvent::Button::None, x, y);
  e.wheelDelta = delta;
  Push(e);
}

void HeadlessDisplay::KeyDown(UINT virtualKey, char16_t character) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyDown;
  e.virtualKey = virtualKey;
  e.character = character;
  Push(e);
}

void HeadlessDisplay::KeyUp(UINT virtualKey) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyUp;
  e.virtualKey = virtualKey;
  Push(e);
}

void HeadlessDisplay::TypeChar(char16_t character) {
  InputEvent e;
  e.kind = InputEvent::Kind::Char;
  e.character = character;
  Push(e);
}

void HeadlessDisplay::GiveFocus(HWND window) {
  InputEvent e;
  e.kind = InputEvent::Kind::DesktopFocus;
  e.window = window;
  Push(e);
}

bool HeadlessDisplay::IsShown(HWND hwnd) const {
  const Entry* entry = FindEntry(hwnd);
  return entry && entry->shown;
}

RECT HeadlessDisplay::PlacedAt(HWND hwnd) const {
  const Entry* entry = FindEntry(hwnd);
  return entry ? entry->rect : RECT{};
}

int HeadlessDisplay::PresentCount(HWND hwnd) const {
  const Entry* entry = FindEntry(hwnd);
  return entry ? entry->presents : 0;
}

}  // namespace win
