/*
 * Keeps the caption icon's and the extra buttons' pictures and passes mouse events on to the
 * application. Each object makes its bitmap once and SetGlyph assigns into it, so the pointer from
 * Glyph() stays the same for the object's life.
 */
#include "skin/forms/TitleButtons.h"

#include "classlib/graphics/Bitmap.h"
#include "skin/forms/sSkinProvider.h"

namespace skin {

TsTitleIcon::TsTitleIcon() : m_glyph(std::make_unique<cl::TBitmap>()) {}

TsTitleIcon::~TsTitleIcon() = default;

void TsTitleIcon::SetGlyph(cl::TBitmap* Value) { m_glyph->Assign(Value); }

TsTitleButton::TsTitleButton() : m_glyph(std::make_unique<cl::TBitmap>()), m_name(ClassName()) {}

TsTitleButton::~TsTitleButton() = default;

void TsTitleButton::SetGlyph(cl::TBitmap* Value) { m_glyph->Assign(Value); }

void TsTitleButton::SetName(const cl::String& Value) {
  if (m_name != Value) m_name = Value;
}

// The handler gets this button as sender; with no handler assigned the press is dropped.
void TsTitleButton::DoMouseDown(cl::TMouseButton Button, cl::TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TsTitleButton::DoMouseUp(cl::TMouseButton Button, cl::TShiftState Shift, int X, int Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

TsTitleButtons::TsTitleButtons(TsSkinProvider* Provider) : TCollection(ItemClass<TsTitleButton>(), Provider) {}

TsTitleButtons::~TsTitleButtons() = default;

}  // namespace skin
