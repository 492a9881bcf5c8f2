#pragma once
// TControl: a component that appears on a parent window. It keeps its bounds, visibility, colour,
// text and hint, and takes every message through its replaceable WindowProc, which starts as the
// control's own WndProc. A control without a window of its own (a graphic control) is painted and
// fed mouse messages by its parent.
#include <memory>

#include "classlib/Component.h"
#include "classlib/controls/Messages.h"
#include "classlib/graphics/Colors.h"
#include "classlib/graphics/Font.h"

namespace cl {

class TWinControl;
class TBasicAction;
class TControlActionLink;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TControlStyleFlag : unsigned {
  csAcceptsControls = 1u << 0,
  csCaptureMouse = 1u << 1,
  csDesignInteractive = 1u << 2,
  csClickEvents = 1u << 3,
  csFramed = 1u << 4,
  csSetCaption = 1u << 5,
  csOpaque = 1u << 6,
  csDoubleClicks = 1u << 7,
  csFixedWidth = 1u << 8,
  csFixedHeight = 1u << 9,
  csNoDesignVisible = 1u << 10,
  csReplicatable = 1u << 11,
  csNoStdEvents = 1u << 12,
  csDisplayDragImage = 1u << 13,
  csReflector = 1u << 14,
  csActionClient = 1u << 15,
  csMenuEvents = 1u << 16,
};
using TControlStyle = unsigned;

enum TControlStateFlag : unsigned {
  csLButtonDown = 1u << 0,
  csClicked = 1u << 1,
  csPalette = 1u << 2,
  csReadingState = 1u << 3,
  csAlignmentNeeded = 1u << 4,
  csFocusing = 1u << 5,
  csCreating = 1u << 6,
  csPaintCopy = 1u << 7,
  csCustomPaint = 1u << 8,
  csDestroyingHandle = 1u << 9,
  csDocking = 1u << 10,
};
using TControlState = unsigned;

enum TAnchorKind : unsigned { akLeft = 1u << 0, akTop = 1u << 1, akRight = 1u << 2, akBottom = 1u << 3 };
using TAnchors = unsigned;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateFlag : unsigned {
  ssShift = 1u << 0,
  ssAlt = 1u << 1,
  ssCtrl = 1u << 2,
  ssLeft = 1u << 3,
  ssRight = 1u << 4,
  ssMiddle = 1u << 5,
  ssDouble = 1u << 6,
};
using TShiftState = unsigned;

// Cursors are indexes into Screen's cursor list: the standard ones are negative, crDefault lets the
// parent's (or the window class's) cursor show.
using TCursor = std::int16_t;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;
inline constexpr TCursor crSize = crSizeAll;

using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

class TControl : public TComponent {
  CL_CLASS(TControl, TComponent)
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return m_parent; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return m_left; }
  int Top() const { return m_top; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  void SetLeft(int value) { SetBounds(value, m_top, m_width, m_height); }
  void SetTop(int value) { SetBounds(m_left, value, m_width, m_height); }
  void SetWidth(int value) { SetBounds(m_left, m_top, value, m_height); }
  void SetHeight(int value) { SetBounds(m_left, m_top, m_width, value); }
  TRect BoundsRect() const { return {m_left, m_top, m_left + m_width, m_top + m_height}; }
  void SetBoundsRect(const TRect& r) { SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top); }
  virtual void SetBounds(int left, int top, int width, int height);

  // The area children and painting use, in the control's own coordinates.
  virtual TRect ClientRect();
  int ClientWidth() { return ClientRect().right; }
  int ClientHeight() { return ClientRect().bottom; }
  virtual void SetClientWidth(int value);
  virtual void SetClientHeight(int value);
  // Screen position of the client area's top-left corner.
  virtual TPoint ClientOrigin();
  TPoint ClientToScreen(TPoint point);
  TPoint ScreenToClient(TPoint point);

  TAlign Align() const { return m_align; }
  void SetAlign(TAlign align);
  // The sides that keep their distance from the parent's sides when the parent's client area
  // changes size; a control anchored on both sides of an axis stretches along it.
  TAnchors Anchors() const { return m_anchors; }
  void SetAnchors(TAnchors anchors);

  bool Visible() const { return m_visible; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);

  TColor Color() const { return m_color; }
  void SetColor(TColor color);
  bool ParentColor() const { return m_parentColor; }
  void SetParentColor(bool value);
  // Changing the font (or assigning one) sends CM_FONTCHANGED; a parent's font is followed while
  // ParentFont is set.
  TFont* Font() const { return m_font.get(); }
  void SetFont(const TFont* font) { m_font->Assign(font); }
  bool ParentFont() const { return m_parentFont; }
  void SetParentFont(bool value);

  // Caption and Text are one property under two names.
  String Text();
  void SetText(const String& text);
  String Caption() { return Text(); }
  void SetCaption(const String& text) { SetText(text); }

  const String& Hint() const { return m_hint; }
  void SetHint(const String& hint) { m_hint = hint; }
  bool ShowHint() const { return m_showHint; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return m_parentShowHint; }
  void SetParentShowHint(bool value);
  TCursor Cursor() const { return m_cursor; }
  void SetCursor(TCursor cursor);

  TControlStyle ControlStyle() const { return m_controlStyle; }
  void SetControlStyle(TControlStyle style) { m_controlStyle = style; }
  TControlState ControlState() const { return m_controlState; }
  void SetControlState(TControlState state) { m_controlState = state; }

  // The window method in front of WndProc. Whoever replaces it keeps the old one and calls it for
  // what it does not handle; putting the old one back restores the chain.
  // A method may replace or restore the window method while it runs.
  const TWndMethod& WindowProc() const { return *m_windowProc; }
  void SetWindowProc(TWndMethod method) { m_windowProc = std::make_shared<const TWndMethod>(std::move(method)); }
  win::LRESULT Perform(win::UINT msg, win::WPARAM wp, win::LPARAM lp);
  // Hands a message to the window method in force.
  void CallWindowMethod(TMessage& message);

  virtual void Invalidate();
  virtual void Update();
  virtual void Repaint();
  void Refresh() { Repaint(); }
  void BringToFront();

  // The action the control stands for: it takes the action's caption, enabled, hint and visible
  // (while streaming only into properties still at their defaults) and runs it when clicked
  // without an OnClick of its own.
  TBasicAction* Action() const;
  void SetAction(TBasicAction* action);
  // Lets the action bring its state up to date (OnUpdate).
  void InitiateAction();

  // Windows that are visible on screen: the control and all its parents visible.
  virtual bool IsShowing() const;

  void Loaded() override;
  void SetName(const String& name) override;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;

 protected:
  friend class TWinControl;
  virtual void WndProc(TMessage& message);
  // What happens to a message nobody handled.
  virtual void DefaultHandler(TMessage& message);
  virtual void Click();
  virtual void DblClick();
  virtual void Paint() {}
  virtual void Resize();
  TControlActionLink* ActionLink() const { return m_actionLink.get(); }
  virtual std::unique_ptr<TControlActionLink> CreateActionLink();
  // Takes the action's values; with checkDefaults only into properties at their defaults.
  virtual void ActionChange(TBasicAction* sender, bool checkDefaults);
  // A graphic control repaints through its parent; a windowed one invalidates its own window.
  void InvalidateControl(bool isVisible, bool isOpaque);
  void RequestAlign();
  // Notes the distances to the parent's right and bottom sides (once the parent's size is known).
  void UpdateAnchorRules();
  void AnchorTo(const TRect& parentClient);
  // The text of a control without a window (a windowed control keeps it while it has no handle).
  String m_text;

 private:
  void HandleMouse(TMessage& message);
  void ParentColorChanged();
  void ParentFontChanged();
  void FontChanged();

  TWinControl* m_parent = nullptr;
  int m_left = 0;
  int m_top = 0;
  int m_width = 0;
  int m_height = 0;
  TAlign m_align = alNone;
  TAnchors m_anchors = akLeft | akTop;
  bool m_anchorRulesValid = false;
  bool m_anchoring = false;
  int m_anchorRight = 0;
  int m_anchorBottom = 0;
  bool m_visible = true;
  bool m_enabled = true;
  TColor m_color = clWindow;
  bool m_parentColor = false;
  std::unique_ptr<TFont> m_font;
  bool m_parentFont = true;
  String m_hint;
  bool m_showHint = false;
  bool m_parentShowHint = true;
  TCursor m_cursor = crDefault;
  TControlStyle m_controlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  TControlState m_controlState = 0;
  std::shared_ptr<const TWndMethod> m_windowProc;
  std::unique_ptr<TControlActionLink> m_actionLink;
};

// Where an exception that leaves a window method goes: the application sets it to show the message
// and go on; while it is empty the exception propagates.
extern TEvent<void(TObject* Sender)> ApplicationHandleException;
void HandleWindowProcException(TObject* sender);

// Moves what is drawn on dc by (dx, dy): a child painted into its parent's DC draws at its own origin.
void MoveWindowOrg(win::HDC dc, int dx, int dy);

// The control under the mouse. A change sends CM_MOUSELEAVE to the old one, then CM_MOUSEENTER to
// the new one; while the mouse is captured only the capturing control hears of it.
TControl* MouseControl();
void SetMouseControl(TControl* control);

// The control that holds the mouse captured (a graphic control through its parent's window).
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);

}  // namespace cl
