/*
 * Runs a control's state and message traffic: many setters store a value and then announce it with
 * a CM_ message through Perform, which calls the replaceable window method and by default ends in
 * WndProc. WndProc turns messages into events, repaints or parent-following, and DefaultHandler
 * keeps the text. Geometry goes through SetBounds, which feeds the anchor distances that AnchorTo
 * later applies and asks the parent to realign. Two file-wide pointers track the captured control
 * and the control under the mouse, so the destructor has to clear them. Setters hold back part of
 * their work while a control is being streamed, and Loaded catches up on it.
 */
#include "classlib/controls/Control.h"

#include <algorithm>

#include "classlib/Exceptions.h"
#include "classlib/TypInfo.h"
#include "classlib/controls/ControlActionLink.h"
#include "classlib/controls/WinControl.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/system/CopyToBuffer.h"

namespace cl {

namespace {
// What code that knows a control only by its class name may read and write by name.
const bool g_published =
    (PublishProperties(TControl::StaticClass(), {OrdProperty("Color", &TControl::Color, &TControl::SetColor),
                                                 ObjectProperty("Font", &TControl::Font)}),
     true);

// Set only while a control without a window holds the capture through its parent's window; a
// windowed control's capture leaves it null.
TControl* g_captureControl = nullptr;
TControl* g_mouseControl = nullptr;

// Translates the key bits of a mouse message; MK_SHIFT with MK_LBUTTON gives ssShift | ssLeft,
// which is 1 | 8 = 9. ssAlt and ssDouble are never set here.
TShiftState KeysToShiftState(win::WPARAM keys) {
  TShiftState shift = 0;
  if (keys & win::MK_SHIFT) shift |= ssShift;
  if (keys & win::MK_CONTROL) shift |= ssCtrl;
  if (keys & win::MK_LBUTTON) shift |= ssLeft;
  if (keys & win::MK_RBUTTON) shift |= ssRight;
  if (keys & win::MK_MBUTTON) shift |= ssMiddle;
  return shift;
}
}  // namespace

TEvent<void(TObject* Sender)> ApplicationHandleException;

// Call it only from inside a catch block: the bare throw passes on the exception being handled,
// and with none active it would terminate the program.
void HandleWindowProcException(TObject* sender) {
  if (!ApplicationHandleException) throw;
  ApplicationHandleException(sender);
}

// Moving the window origin back moves the drawing forward: from origin (0, 0), dx 10 and dy 20 set
// it to (-10, -20), so a point drawn at (0, 0) lands at (10, 20) when units are pixels. The shift
// adds to the existing origin, so nested calls accumulate.
void MoveWindowOrg(win::HDC dc, int dx, int dy) {
  win::POINT origin{};
  win::GetWindowOrgEx(dc, &origin);
  win::SetWindowOrgEx(dc, origin.x - dx, origin.y - dy, nullptr);
}

TControl* MouseControl() { return g_mouseControl; }

void SetMouseControl(TControl* control) {
  if (control == g_mouseControl) return;
  TControl* const capture = GetCaptureControl();
  // With the mouse captured by A, a move from A to B sends A its leave but B no enter;
  // g_mouseControl still becomes B.
  auto hears = [capture](TControl* c) { return c && (!capture || capture == c); };
  if (hears(g_mouseControl)) g_mouseControl->Perform(CM_MOUSELEAVE, 0, 0);
  g_mouseControl = control;
  if (hears(g_mouseControl)) g_mouseControl->Perform(CM_MOUSEENTER, 0, 0);
}

// The graphic control has to be tested first, because the system knows only its parent's window as
// the capture holder and FindControl would work from that window.
TControl* GetCaptureControl() {
  if (g_captureControl) return g_captureControl;
  return FindControl(win::GetCapture());
}

void SetCaptureControl(TControl* control) {
  // Cleared before anything else, so that a stale graphic control cannot hide the window that
  // captures next.
  g_captureControl = nullptr;
  if (!control) {
    win::ReleaseCapture();
    return;
  }
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
    win::SetCapture(windowed->Handle());
    return;
  }
  if (control->Parent()) {
    win::SetCapture(control->Parent()->Handle());
    g_captureControl = control;
  }
}

TControl::TControl(TComponent* owner) : TComponent(owner), m_font(std::make_unique<TFont>()) {
  // The lambda calls the virtual WndProc, so derived overrides are reached once construction is
  // done. It is installed before the font's OnChange, since FontChanged sends its message through
  // this method.
  SetWindowProc([this](TMessage& message) { WndProc(message); });
  m_font->OnChange = [this](TObject*) { FontChanged(); };
}

TControl::~TControl() {
  if (g_captureControl == this) SetCaptureControl(nullptr);
  // Cleared directly rather than through SetMouseControl, so no CM_MOUSELEAVE is sent to a control
  // that is being destroyed.
  if (g_mouseControl == this) g_mouseControl = nullptr;
  if (m_parent) m_parent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == m_parent) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  // Leaves the old parent before entering the new one, so the control is not listed under two
  // parents. A null parent just detaches it.
  if (m_parent) m_parent->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == m_left && top == m_top && width == m_width && height == m_height) return;
  // Must run before the fields change: it marks the old rectangle, with erasing requested, so the
  // parent repaints what the control uncovers. The Invalidate below marks the new rectangle.
  InvalidateControl(m_visible, false);
  m_left = left;
  m_top = top;
  m_width = width;
  m_height = height;
  Invalidate();
  // Measured from the new bounds, so a move by code becomes the new anchor distance. When AnchorTo
  // is the caller this does nothing.
  UpdateAnchorRules();
  Perform(win::WM_WINDOWPOSCHANGED, 0, 0);
  RequestAlign();
  if (!HasState(csLoading)) Resize();
}

TRect TControl::ClientRect() { return {0, 0, m_width, m_height}; }

void TControl::SetClientWidth(int value) {
  const TRect client = ClientRect();
  // Keeps the frame, the difference between outer and client width: width 200 with client width
  // 184, asked for 100, gives 200 - 184 + 100 = 116.
  SetBounds(m_left, m_top, m_width - client.right + value, m_height);
}

void TControl::SetClientHeight(int value) {
  const TRect client = ClientRect();
  SetBounds(m_left, m_top, m_width, m_height - client.bottom + value);
}

TPoint TControl::ClientOrigin() {
  // A position on screen exists only through a parent, so ClientToScreen and ScreenToClient throw
  // here too when there is none.
  if (!m_parent) throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  TPoint origin = m_parent->ClientOrigin();
  origin.x += m_left;
  origin.y += m_top;
  return origin;
}

TPoint TControl::ClientToScreen(TPoint point) {
  const TPoint origin = ClientOrigin();
  return {point.x + origin.x, point.y + origin.y};
}

TPoint TControl::ScreenToClient(TPoint point) {
  const TPoint origin = ClientOrigin();
  return {point.x - origin.x, point.y - origin.y};
}

void TControl::SetAlign(TAlign align) {
  if (align == m_align) return;
  m_align = align;
  RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
  if (anchors == m_anchors) return;
  m_anchors = anchors;
  UpdateAnchorRules();
}

void TControl::UpdateAnchorRules() {
  // While streaming the parent has not its designed size yet: the rules wait for Loaded.
  if (m_anchoring || HasState(csLoading)) return;
  // Distances count only once the parent has a window; until then AnchorTo leaves the control
  // where it is.
  m_anchorRulesValid = m_parent && m_parent->HandleAllocated();
  if (!m_anchorRulesValid) return;
  const TRect client = m_parent->ClientRect();
  m_anchorRight = client.right - (m_left + m_width);
  m_anchorBottom = client.bottom - (m_top + m_height);
}

// Applies the stored distances to a new parent size. With left 300, width 80 and a right distance
// of 20, a parent widened from 400 to 500 moves a control anchored only right to left 500 - 20 -
// 80 = 400; anchored on both sides it gets width 500 - 20 - 300 = 180. Aligned controls are
// skipped.
void TControl::AnchorTo(const TRect& parentClient) {
  if (!m_anchorRulesValid || m_align != alNone) return;
  int left = m_left, top = m_top, width = m_width, height = m_height;
  if (m_anchors & akRight) {
    if (m_anchors & akLeft)
      width = parentClient.right - m_anchorRight - left;
    else
      left = parentClient.right - m_anchorRight - width;
  }
  if (m_anchors & akBottom) {
    if (m_anchors & akTop)
      height = parentClient.bottom - m_anchorBottom - top;
    else
      top = parentClient.bottom - m_anchorBottom - height;
  }
  // Stops SetBounds from measuring the distances again. If the parent shrinks to 310, the width
  // above would be -10 and is clamped to 0, yet the distance stays 20, so growing back to 400
  // restores the width of 80.
  const win::TemporaryChange anchoring(m_anchoring, true);
  SetBounds(left, top, std::max(width, 0), std::max(height, 0));
}

void TControl::RequestAlign() {
  if (m_parent && m_align != alNone && !HasState(csLoading)) m_parent->Realign();
}

void TControl::Resize() { CallEvent(OnResize, this); }

void TControl::SetVisible(bool visible) {
  if (visible == m_visible) return;
  // Passes true instead of m_visible because the area needs repainting both when the control
  // appears and when it goes.
  InvalidateControl(true, false);
  m_visible = visible;
  Perform(CM_VISIBLECHANGED, visible ? 1 : 0, 0);
  if (m_align != alNone) RequestAlign();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == m_enabled) return;
  m_enabled = enabled;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetColor(TColor color) {
  // Setting the same colour still counts while the parent's colour is followed, because it ends
  // the following.
  if (color == m_color && !m_parentColor) return;
  m_color = color;
  m_parentColor = false;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool value) {
  if (value == m_parentColor) return;
  m_parentColor = value;
  // While reading, only the flag is stored; Loaded takes over the parent's colour afterwards.
  // SetParentFont and SetParentShowHint wait in the same way.
  if (m_parent && !HasState(csReading)) Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TControl::ParentColorChanged() {
  if (!m_parentColor || !m_parent) return;
  SetColor(m_parent->Color());
  // SetColor has just cleared the flag as it does for an explicit colour, so it is set again;
  // without this the control would follow its parent only once.
  m_parentColor = true;
}

void TControl::FontChanged() {
  // A font change counts as the control's own choice and ends following; ParentFontChanged sets
  // the flag again after its Assign.
  m_parentFont = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetParentFont(bool value) {
  if (value == m_parentFont) return;
  m_parentFont = value;
  if (m_parent && !HasState(csReading)) Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TControl::ParentFontChanged() {
  if (!m_parentFont || !m_parent) return;
  m_font->Assign(m_parent->Font());
  m_parentFont = true;
}

void TControl::SetShowHint(bool value) {
  if (value == m_showHint && !m_parentShowHint) return;
  m_showHint = value;
  m_parentShowHint = false;
  Perform(CM_SHOWHINTCHANGED, 0, 0);
}

void TControl::SetParentShowHint(bool value) {
  if (value == m_parentShowHint) return;
  m_parentShowHint = value;
  if (m_parent && !HasState(csReading)) Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TControl::SetCursor(TCursor cursor) {
  if (cursor == m_cursor) return;
  m_cursor = cursor;
  Perform(CM_CURSORCHANGED, 0, 0);
}

String TControl::Text() {
  const auto length = Perform(win::WM_GETTEXTLENGTH, 0, 0);
  // One extra character for the terminator WM_GETTEXT writes: a text of 5 needs a buffer of 6, and
  // the resize to the copied count drops the terminator again.
  String text(static_cast<std::size_t>(length) + 1, '\0');
  const auto copied = Perform(win::WM_GETTEXT, text.size(), reinterpret_cast<win::LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

void TControl::SetText(const String& text) {
  if (Text() == text) return;
  Perform(win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(text.c_str()));
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetName(const String& name) {
  // A caption that still shows the old name follows the new one, except while streaming.
  const bool ownerLoading = Owner() && Owner()->HasState(csLoading);
  // Worked out before the rename, while Name() is still the old name. A caption "Button1" on a
  // control named "Button1" follows a rename, a caption "Save" stays, and an empty caption on an
  // unnamed control takes the first name.
  const bool followName = (m_controlStyle & csSetCaption) && !HasState(csLoading) && !ownerLoading && Text() == Name();
  TComponent::SetName(name);
  if (followName) SetText(name);
}

win::LRESULT TControl::Perform(win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  // The message is handled before Perform returns, without a queue; Result starts at 0, which is
  // the answer when no handler sets one.
  TMessage message{msg, wp, lp, 0};
  CallWindowMethod(message);
  return message.Result;
}

void TControl::CallWindowMethod(TMessage& message) {
  // Held for the call, so that replacing the method from inside it frees nothing that runs.
  const std::shared_ptr<const TWndMethod> method = m_windowProc;
  (*method)(message);
}

void TControl::InvalidateControl(bool isVisible, bool isOpaque) {
  if (!isVisible || !m_parent || !m_parent->HandleAllocated()) return;
  const TRect r = BoundsRect();
  // The last argument asks for background erasing, which is left out when the control or its
  // parent paints its whole area itself. The handle check above keeps a repaint request from
  // creating the parent's window.
  win::InvalidateRect(m_parent->Handle(), &r, !(isOpaque || (m_parent->ControlStyle() & csOpaque)));
}

void TControl::Invalidate() { InvalidateControl(m_visible, (m_controlStyle & csOpaque) != 0); }

void TControl::Update() {
  if (m_parent) m_parent->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::BringToFront() {
  if (!m_parent) return;
  m_parent->RemoveFromLists(this);
  m_parent->InsertInLists(this);
  Invalidate();
}

bool TControl::IsShowing() const { return m_visible && m_parent && m_parent->IsShowing(); }

void TControl::Loaded() {
  TComponent::Loaded();
  // From here on the control makes up for what its setters skipped while streaming: inherited
  // colour, font and hint setting, then anchor distances and alignment.
  m_controlState &= ~csReadingState;
  if (m_parent) {
    ParentColorChanged();
    ParentFontChanged();
    if (m_parentShowHint) m_showHint = m_parent->ShowHint();
  }
  UpdateAnchorRules();
  RequestAlign();
}

void TControl::Click() {
  if (OnClick)
    OnClick(this);
  else if (m_actionLink)
    m_actionLink->Execute(this);
}

TBasicAction* TControl::Action() const { return m_actionLink ? m_actionLink->Action() : nullptr; }

void TControl::SetAction(TBasicAction* action) {
  // The link and the transfer of values both go through virtual methods, so a derived class can
  // supply its own link or take over further properties.
  LinkAction(
      m_actionLink, action, [this] { return CreateActionLink(); },
      [this](TBasicAction* linked, bool loading) { ActionChange(linked, loading); });
}

void TControl::InitiateAction() {
  if (m_actionLink) m_actionLink->Update();
}

std::unique_ptr<TControlActionLink> TControl::CreateActionLink() { return std::make_unique<TControlActionLink>(this); }

void TControl::ActionChange(TBasicAction* sender, bool checkDefaults) {
  const auto* action = dynamic_cast<const TCustomAction*>(sender);
  if (!action) return;
  // With checkDefaults a streamed caption wins over the action's and an empty one is filled.
  // Likewise a control streamed as disabled stays disabled even if the action is enabled.
  if (!checkDefaults || Caption().empty()) SetCaption(action->Caption());
  if (!checkDefaults || Enabled()) SetEnabled(action->Enabled());
  if (!checkDefaults || Hint().empty()) SetHint(action->Hint());
  if (!checkDefaults || Visible()) SetVisible(action->Visible());
}
void TControl::DblClick() { CallEvent(OnDblClick, this); }

void TControl::HandleMouse(TMessage& message) {
  // The coordinates are signed: with the mouse captured it can be left of or above the control,
  // which gives negative values.
  const int x = win::GET_X_LPARAM(message.LParam);
  const int y = win::GET_Y_LPARAM(message.LParam);
  const TShiftState shift = KeysToShiftState(message.WParam);
  switch (message.Msg) {
    case win::WM_MOUSEMOVE: CallEvent(OnMouseMove, this, shift, x, y); break;
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
      // Capturing on the press brings the release here even if the mouse has left the control by
      // then; csClicked remembers that the press began here.
      if (m_controlStyle & csCaptureMouse) SetCaptureControl(this);
      if (m_controlStyle & csClickEvents) m_controlState |= csClicked;
      m_controlState |= csLButtonDown;
      if (message.Msg == win::WM_LBUTTONDBLCLK && (m_controlStyle & csDoubleClicks)) DblClick();
      CallEvent(OnMouseDown, this, mbLeft, shift, x, y);
      break;
    case win::WM_LBUTTONUP: {
      // Read before the flags are cleared; a release without a preceding press here therefore
      // raises OnMouseUp but no click.
      const bool clicked = (m_controlState & csClicked) != 0;
      m_controlState &= ~(csClicked | csLButtonDown);
      // Only a capture the class library took is given back here; a window that captured the mouse
      // itself (a button tracking its press) still needs it for the release.
      if ((m_controlStyle & csCaptureMouse) && GetCaptureControl() == this) SetCaptureControl(nullptr);
      CallEvent(OnMouseUp, this, mbLeft, shift, x, y);
      // A click needs the release inside the bounds: at width 80, x = 79 clicks and x = 80 does
      // not. A double-click press sets csClicked too, so its release calls Click again after
      // DblClick.
      if (clicked && x >= 0 && y >= 0 && x < m_width && y < m_height) Click();
      break;
    }
    case win::WM_RBUTTONDOWN: CallEvent(OnMouseDown, this, mbRight, shift, x, y); break;
    case win::WM_RBUTTONUP: CallEvent(OnMouseUp, this, mbRight, shift, x, y); break;
    default: break;
  }
}

void TControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case win::WM_LBUTTONUP:
    case win::WM_RBUTTONUP:
      // The window finishes its own press first (a tree view selecting, a button clicking); then
      // the capture goes and the control's events follow.
      DefaultHandler(message);
      // Returns afterwards, as the default handling has already run and must not run twice. For
      // moves and presses the order is reversed: events first, then DefaultHandler at the end.
      HandleMouse(message);
      return;
    case win::WM_MOUSEMOVE:
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONDOWN: HandleMouse(message); break;
    case CM_MOUSEENTER: CallEvent(OnMouseEnter, this); break;
    case CM_MOUSELEAVE: CallEvent(OnMouseLeave, this); break;
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED: Invalidate(); break;
    case CM_PARENTCOLORCHANGED: ParentColorChanged(); break;
    case CM_PARENTFONTCHANGED: ParentFontChanged(); break;
    case CM_PARENTSHOWHINTCHANGED:
      if (m_parentShowHint && m_parent) m_showHint = m_parent->ShowHint();
      break;
    default: break;
  }
  DefaultHandler(message);
}

void TControl::DefaultHandler(TMessage& message) {
  switch (message.Msg) {
    case win::WM_GETTEXTLENGTH: message.Result = static_cast<win::LRESULT>(m_text.size()); break;
    case win::WM_GETTEXT: {
      // Without room or a buffer nothing is written and Result keeps its value, 0 when the message
      // came through Perform.
      if (message.WParam == 0 || !message.LParam) break;
      message.Result =
          static_cast<win::LRESULT>(win::CopyToBuffer(m_text, reinterpret_cast<char*>(message.LParam), message.WParam));
      break;
    }
    case win::WM_SETTEXT:
      m_text = message.LParam ? reinterpret_cast<const char*>(message.LParam) : "";
      message.Result = 1;
      break;
    default: break;
  }
}

}  // namespace cl
