#pragma once
// TCanvas: drawing on a device context with a pen, a brush and a font. The objects are selected into
// the context only when a drawing call needs them, and deselected again as soon as one of them
// changes, so their old handles can go. A canvas without a context asks CreateHandle for one
// (bitmap and control canvases make theirs on demand); without any, drawing raises EInvalidOperation.
#include <memory>
#include <mutex>
#include <span>

#include "classlib/Persistent.h"
#include "classlib/graphics/Brush.h"
#include "classlib/graphics/Font.h"
#include "classlib/graphics/Pen.h"

namespace cl {

class TGraphic;

enum TCanvasStateFlag : unsigned {
  csHandleValid = 1u << 0,
  csFontValid = 1u << 1,
  csPenValid = 1u << 2,
  csBrushValid = 1u << 3,
};
using TCanvasState = unsigned;

using TCopyMode = win::DWORD;
inline constexpr TCopyMode cmSrcCopy = win::SRCCOPY;

class TCanvas : public TPersistent {
  CL_CLASS(TCanvas, TPersistent)
 public:
  TCanvas();
  ~TCanvas() override;

  // The context, made through CreateHandle when there is none, with the font, pen and brush
  // selected and their colours and modes set, for drawing on it directly.
  win::HDC Handle();
  // Hands the canvas another context (or none); the objects are deselected from the old one first.
  void SetHandle(win::HDC handle);
  bool HandleAllocated() const { return m_handle != nullptr; }

  TFont* Font() const { return m_font.get(); }
  TPen* Pen() const { return m_pen.get(); }
  TBrush* Brush() const { return m_brush.get(); }
  // Copies the given object's properties; the canvas keeps its own.
  void SetFont(const TFont* font) { m_font->Assign(font); }
  void SetPen(const TPen* pen) { m_pen->Assign(pen); }
  void SetBrush(const TBrush* brush) { m_brush->Assign(brush); }
  TCopyMode CopyMode() const { return m_copyMode; }
  void SetCopyMode(TCopyMode mode) { m_copyMode = mode; }

  TPoint PenPos();
  void SetPenPos(TPoint position) { MoveTo(position.x, position.y); }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);

  // Text at (x, y) with the font; the background is the brush's colour unless the brush is clear.
  // The pen position moves to the end of the text.
  void TextOut(int x, int y, const String& text);
  // The same, clipped to r; an opaque brush fills r first.
  void TextRect(const TRect& r, int x, int y, const String& text);
  win::SIZE TextExtent(const String& text);
  int TextWidth(const String& text) { return TextExtent(text).cx; }
  int TextHeight(const String& text) { return TextExtent(text).cy; }

  // The graphic at its own size with its top-left at (x, y); nothing for nil or an empty graphic.
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  // Copies source of the other canvas into dest of this one with CopyMode, scaled in this
  // context's stretch mode.
  void CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source);

  TColor Pixels(int x, int y);
  void SetPixel(int x, int y, TColor color);

  // The clip box in logical coordinates.
  TRect ClipRect();

  // Keeps other threads off this canvas; nests.
  void Lock();
  void Unlock();
  bool TryLock();
  int LockCount() const { return m_lockCount; }

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  virtual void CreateHandle() {}
  virtual void Changing();
  virtual void Changed();
  // Makes sure the flags hold: a context (or EInvalidOperation) and the objects selected.
  void RequiredState(TCanvasState state);
  // Puts stock objects back into the context so that the canvas's own can change or go.
  void DeselectHandles();
  TCanvasState State() const { return m_state; }

 private:
  void SelectFont();
  void SelectPen();
  void SelectBrush();
  void ObjectChanged(TCanvasStateFlag flag);

  win::HDC m_handle = nullptr;
  TCanvasState m_state = 0;
  std::unique_ptr<TFont> m_font;
  std::unique_ptr<TPen> m_pen;
  std::unique_ptr<TBrush> m_brush;
  TPoint m_penPos;
  TCopyMode m_copyMode = cmSrcCopy;
  std::recursive_mutex m_lock;
  int m_lockCount = 0;
};

}  // namespace cl
