#pragma once
// THintWindow: the small popup tool window that shows a control's hint, its text on the tool-tip
// colour inside a thin border. It never takes the activation.
#include <functional>

#include "classlib/controls/CustomControl.h"
#include "platform/gdi/text/TextConstants.h"

namespace cl {

class THintWindow;

// A hint window class: which class it is and how one is made.
struct THintWindowClass {
  const TClassInfo* ClassInfo;
  TOwned<THintWindow> (*Create)();
};

template <class T>
THintWindowClass HintWindowClassOf() {
  return {&T::StaticClass(), [] { return TOwned<THintWindow>(MakeComponent<T>()); }};
}

// What the application is about to show; CM_HINTSHOW hands it to the control (LParam), which may
// change it, or answer non-zero to show no hint.
struct THintInfo {
  TControl* HintControl = nullptr;
  THintWindowClass HintWindowClass{};
  TPoint HintPos{};  // screen position of the window's top-left corner
  int HintMaxWidth = 0;
  TRect CursorRect{};  // moving within it keeps the hint as it is
  TPoint CursorPos{};
  String HintStr;
  void* HintData = nullptr;  // handed to the window's CalcHintRect and ActivateHintData
};

class THintWindow : public TCustomControl {
  CL_CLASS(THintWindow, TCustomControl)
 public:
  explicit THintWindow(TComponent* owner);

  // The window's size for a hint wrapped at maxWidth, at (0, 0); data as the control left it in
  // its THintInfo.
  virtual TRect CalcHintRect(int maxWidth, const String& hint, void* data = nullptr);
  // Shows the hint in rect (screen coordinates), moved onto the screen where it would stick out.
  virtual void ActivateHint(TRect rect, const String& hint);
  virtual void ActivateHintData(TRect rect, const String& hint, void* /*data*/) { ActivateHint(rect, hint); }
  // Takes the window down; it comes back with the next hint.
  void ReleaseHandle();

 protected:
  // How a hint's text is laid out: left-aligned, wrapped, "&" shown as it is.
  static constexpr win::UINT kTextFormat = win::DT_LEFT | win::DT_WORDBREAK | win::DT_NOPREFIX;
  // Draws the text into the rectangle with the format given (with DT_CALCRECT: measures it).
  using TDrawHintText = std::function<void(win::HDC dc, win::RECT& r, win::UINT format)>;
  // The window's size for the text that draw draws, wrapped at maxWidth, in the window's font.
  TRect HintRectOf(int maxWidth, const TDrawHintText& draw);
  // Fills the window with its colour and lets draw put the text into textRect in the font's colour.
  void PaintHint(TRect textRect, const TDrawHintText& draw);

  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void WndProc(TMessage& message) override;
};

// The class of the application's hint window.
extern THintWindowClass HintWindowClass;

}  // namespace cl
