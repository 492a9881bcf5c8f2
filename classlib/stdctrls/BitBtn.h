#pragma once
// TBitBtn: a push button that draws a glyph beside its caption. Glyph is a strip of NumGlyphs
// equal images: up, disabled, down (missing ones fall back to the first); its bottom-left pixel is
// the transparent colour. Layout puts the glyph on a side of the caption; Margin is the distance
// from that side of the button (-1: the pair is centred); Spacing the gap between glyph and text.
#include <memory>

#include "classlib/stdctrls/Button.h"

namespace win {
struct DRAWITEMSTRUCT;
}

namespace cl {

class TBitmap;
class TCanvas;

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TBitBtn : public TButton {
  CL_CLASS(TBitBtn, TButton)
 public:
  explicit TBitBtn(TComponent* owner);
  ~TBitBtn() override;

  TBitmap* Glyph() const { return m_glyph.get(); }
  void SetGlyph(const TBitmap* glyph);
  int NumGlyphs() const { return m_numGlyphs; }
  void SetNumGlyphs(int value);
  TButtonLayout Layout() const { return m_layout; }
  void SetLayout(TButtonLayout value);
  int Margin() const { return m_margin; }
  void SetMargin(int value);
  int Spacing() const { return m_spacing; }
  void SetSpacing(int value);

 protected:
  void CreateParams(TCreateParams& params) override;
  void WndProc(TMessage& message) override;
  void SetButtonStyle(bool isDefault) override;

 private:
  void DrawItem(const win::DRAWITEMSTRUCT& item);
  // The glyph and the caption in the button's font, one pixel down and right while pressed.
  void DrawGlyphAndCaption(TCanvas& canvas, const win::DRAWITEMSTRUCT& item);
  void DrawGlyph(TCanvas& canvas, int x, int y, int index);
  void Changed();

  std::unique_ptr<TBitmap> m_glyph;
  int m_numGlyphs = 1;
  TButtonLayout m_layout = blGlyphLeft;
  int m_margin = -1;
  int m_spacing = 4;
  bool m_isDefault = false;
};

}  // namespace cl
