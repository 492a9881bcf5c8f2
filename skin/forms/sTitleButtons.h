#pragma once
// The caption's own parts an application may set on a skinned form: the picture drawn in place of
// the form's icon, and buttons of its own left of the system caption buttons.
#include <memory>

#include "classlib/Collection.h"
#include "classlib/controls/Control.h"
#include "skin/paint/GlowHandle.h"

namespace cl {
class TBitmap;
}

namespace skin {

// One caption button as the provider lays it out and paints it.
struct TsCaptionButton {
  int State = -1;  // -1 no button, 0 normal, 1 hot, 2 pressed
  int ImageIndex = -1;
  cl::TRect Rect{};
  // Large image (BICON...), aligned by the skin; small tool-window images are centred.
  bool HaveAlignment = false;
  TGlowHandle GlowID;
};

class TsTitleIcon : public cl::TPersistent {
  CL_CLASS(TsTitleIcon, cl::TPersistent)
 public:
  TsTitleIcon();
  ~TsTitleIcon() override;

  cl::TBitmap* Glyph() const { return m_glyph.get(); }
  // Copies the picture into the icon's own.
  void SetGlyph(cl::TBitmap* Value);
  // 0: the size class of the caption's height.
  int Height() const { return m_height; }
  void SetHeight(int Value) { m_height = Value; }
  int Width() const { return m_width; }
  void SetWidth(int Value) { m_width = Value; }

 private:
  std::unique_ptr<cl::TBitmap> m_glyph;
  int m_height = 0;
  int m_width = 0;
};

class TsTitleButton : public cl::TCollectionItem {
  CL_CLASS(TsTitleButton, cl::TCollectionItem)
 public:
  TsTitleButton();
  ~TsTitleButton() override;

  // A disabled button is painted disabled and hit-tests as the caption.
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool Value) { m_enabled = Value; }
  cl::TBitmap* Glyph() const { return m_glyph.get(); }
  void SetGlyph(cl::TBitmap* Value);
  const cl::String& Name() const { return m_name; }
  void SetName(const cl::String& Value) { m_name = Value; }
  // The skin's TITLEBUTTON background under the glyph; False: the glyph alone.
  bool UseSkinData() const { return m_useSkinData; }
  void SetUseSkinData(bool Value) { m_useSkinData = Value; }
  cl::String DisplayName() const override { return m_name; }

  cl::TMouseEvent OnMouseDown;
  cl::TMouseEvent OnMouseUp;
  void DoMouseDown(cl::TMouseButton Button, cl::TShiftState Shift, int X, int Y);
  void DoMouseUp(cl::TMouseButton Button, cl::TShiftState Shift, int X, int Y);

  // Laid out and painted by the provider.
  TsCaptionButton Data;

 private:
  std::unique_ptr<cl::TBitmap> m_glyph;
  cl::String m_name;
  bool m_enabled = true;
  bool m_useSkinData = true;
};

class TsTitleButtons : public cl::TCollection {
  CL_CLASS(TsTitleButtons, cl::TCollection)
 public:
  // Stored with the provider that owns it.
  explicit TsTitleButtons(cl::TPersistent* Provider);
  TsTitleButton* Items(int Index) const { return ItemAs<TsTitleButton>(Index); }
};

}  // namespace skin
