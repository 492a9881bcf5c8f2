#pragma once
// A drawing canvas with one test font selected (DejaVu Sans through "Tahoma"), black on white.
#include "platform/gdi/text/Text.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/platform/gdi/text/TestFonts.h"

namespace win::test {

class TextCanvas : public TestCanvas {
 public:
  TextCanvas(int width, int height, LONG fontHeight = -13, int bitsPerPixel = 32, bool topDown = true)
      : TestCanvas(width, height, bitsPerPixel, topDown) {
    Use(MakeLogFont(u"Tahoma", fontHeight));
    SetBkMode(Dc(), TRANSPARENT);
  }
  ~TextCanvas() {
    SelectObject(Dc(), m_system);
    for (HFONT font : m_fonts) DeleteObject(font);
  }

  // Selects a new font made from lf; the canvas deletes it at the end.
  void Use(const LOGFONTW& lf) {
    HFONT font = CreateFontIndirectW(&lf);
    m_fonts.push_back(font);
    HGDIOBJ old = SelectObject(Dc(), font);
    if (m_system == nullptr) m_system = old;
  }

  bool SamePixels(const TestCanvas& other) const {
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) {
        if (At(x, y) != other.At(x, y)) return false;
      }
    }
    return true;
  }

  RECT Ink(COLORREF background = RGB(255, 255, 255)) const {
    RECT ink{Width(), Height(), 0, 0};
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) {
        if (At(x, y) == background) continue;
        ink.left = std::min<LONG>(ink.left, x);
        ink.top = std::min<LONG>(ink.top, y);
        ink.right = std::max<LONG>(ink.right, x + 1);
        ink.bottom = std::max<LONG>(ink.bottom, y + 1);
      }
    }
    return ink.left < ink.right ? ink : RECT{};
  }

 private:
  std::vector<HFONT> m_fonts;
  HGDIOBJ m_system = nullptr;
};

}  // namespace win::test
