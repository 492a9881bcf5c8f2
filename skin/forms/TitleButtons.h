#pragma once
// The caption's own parts that an application may shape: the icon drawn at the caption's left and
// the buttons of its own placed left of the system buttons.
#include <memory>

#include "classlib/Collection.h"
#include "classlib/controls/Control.h"
#include "skin/forms/CaptionButton.h"

namespace cl {
class TBitmap;
}

namespace skin {

class TsSkinProvider;

class TsTitleIcon : public cl::TPersistent {
  CL_CLASS(TsTitleIcon, cl::TPersistent)
 public:
  TsTitleIcon();
  ~TsTitleIcon() override;

  cl::TBitmap* Glyph() const { return m_glyph.get(); }
  void SetGlyph(cl::TBitmap* Value);
  // 0: the size class of the caption height.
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

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool Value) { m_enabled = Value; }
  cl::TBitmap* Glyph() const { return m_glyph.get(); }
  void SetGlyph(cl::TBitmap* Value);
  // The class name until the application names the button.
  const cl::String& Name() const { return m_name; }
  void SetName(const cl::String& Value);
  bool UseSkinData() const { return m_useSkinData; }
  void SetUseSkinData(bool Value) { m_useSkinData = Value; }
  cl::String DisplayName() const override { return m_name; }

  void DoMouseDown(cl::TMouseButton Button, cl::TShiftState Shift, int X, int Y);
  void DoMouseUp(cl::TMouseButton Button, cl::TShiftState Shift, int X, int Y);

  cl::TMouseEvent OnMouseDown;
  cl::TMouseEvent OnMouseUp;
  // Where the button lies in the caption and how it looks now.
  TsCaptionButton Data;

 private:
  bool m_enabled = true;
  std::unique_ptr<cl::TBitmap> m_glyph;
  cl::String m_name;
  bool m_useSkinData = true;
};

class TsTitleButtons : public cl::TCollection {
  CL_CLASS(TsTitleButtons, cl::TCollection)
 public:
  explicit TsTitleButtons(TsSkinProvider* Provider);
  ~TsTitleButtons() override;

  TsTitleButton* Items(int Index) const { return ItemAs<TsTitleButton>(Index); }
};

}  // namespace skin
