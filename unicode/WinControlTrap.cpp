#include "unicode/WinControlTrap.h"

#include <memory>
#include <optional>

#include "classlib/SysUtils.h"
#include "classlib/controls/ObjectInstance.h"
#include "platform/ScopeGuard.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/system/CodePage.h"
#include "platform/system/Modules.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/ImeMessages.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowOwned.h"
#include "unicode/SyncedWideString.h"
#include "unicode/WideControlHelper.h"
#include "unicode/WideControlText.h"
#include "unicode/WideHint.h"

namespace uni {

win::UINT UniVclDestroyWindowMsg = 0;

void RegisterTrapMessages() { UniVclDestroyWindowMsg = win::RegisterWindowMessageA("UniVcl.DestroyWindow"); }

namespace {

// The character the class library's 8-bit key handling sees for one it cannot hold; the real one
// rides in the high word and comes back before the window's own procedure gets it.
constexpr win::WPARAM kPlaceholderChar = 255;

bool IsTextMessage(win::UINT msg) {
  return msg == win::WM_SETTEXT || msg == win::WM_GETTEXT || msg == win::WM_GETTEXTLENGTH;
}

// Whether window is the one of the control being created. A child asks its parent from its
// WM_CREATE what its notifications should carry, before a Unicode child has its trap and while an
// 8-bit one cannot say it is ours: both are answered wide.
bool IsWindowBeingCreated(win::HWND window) {
  cl::TWinControl* const control = cl::CreationControl();
  return control && control->HandleAllocated() && control->Handle() == window;
}

// One subclassed window. It hangs off its window and goes with it; WM_DESTROY undoes it first.
class TWinControlTrap {
 public:
  TWinControlTrap(cl::TWinControl& control, win::HWND window)
      : m_control(control),
        m_window(window),
        m_wideProc(cl::MakeObjectInstance([this](cl::TMessage& m) { RunNested([&] { WideWndProc(m); }); })),
        m_defaultProc(cl::MakeObjectInstance([this](cl::TMessage& m) { RunNested([&] { DefaultProc(m); }); })) {}
  ~TWinControlTrap() {
    cl::FreeObjectInstance(m_wideProc);
    cl::FreeObjectInstance(m_defaultProc);
  }
  TWinControlTrap(const TWinControlTrap&) = delete;
  TWinControlTrap& operator=(const TWinControlTrap&) = delete;

  void Subclass() {
    m_previousWindowMethod = m_control.WindowProc();
    m_control.SetWindowProc([this](cl::TMessage& m) { RunNested([&] { WindowMethod(m); }); });
    m_previousDefWndProc = m_control.DefWndProc();
    m_control.SetDefWndProc(m_defaultProc);
    m_previousWideProc = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtrW(m_window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(m_wideProc)));
  }

 private:
  // Runs one of the trap's procedures. The window may be destroyed inside it (a control making its
  // window again from its own message handling): the trap then outlives it until the outermost of
  // its procedures returns, as they still read it.
  template <typename Procedure>
  void RunNested(Procedure procedure) {
    ++m_nesting;
    const win::ScopeGuard nestingEnds([this] {
      if (--m_nesting > 0) return;
      const std::shared_ptr<TWinControlTrap> last = std::move(m_keptUntilNestingEnds);  // may free this trap
    });
    procedure();
  }

  // The window's wide procedure.
  void WideWndProc(cl::TMessage& message) {
    if (message.Msg == win::WM_NOTIFYFORMAT) {
      const auto asking = reinterpret_cast<win::HWND>(message.WParam);
      message.Result = win::IsWindowUnicode(asking) || IsWindowBeingCreated(asking) ? win::NFR_UNICODE : win::NFR_ANSI;
      return;
    }
    if (message.Msg == win::WM_IME_CHAR) {
      message.Result = win::SendMessageW(m_window, win::WM_CHAR, message.WParam, message.LParam);
      return;
    }
    if (message.Msg == UniVclDestroyWindowMsg) {
      Undo();
      return;
    }
    if (message.Msg == win::WM_DESTROY) {
      Undo();
      message.Result = win::CallWindowProcW(m_previousWideProc, m_window, message.Msg, message.WParam, message.LParam);
      return;
    }
    win::WPARAM wp = message.WParam;
    if (message.Msg == win::WM_CHAR && wp > 0xFF) wp = (wp << 16) | kPlaceholderChar;
    const auto outer = std::exchange(m_fromWide, Mark{message.Msg, wp, message.LParam});
    message.Result = win::CallWindowProcW(m_previousWideProc, m_window, message.Msg, wp, message.LParam);
    m_fromWide = outer;
  }

  // The control's class library window method.
  void WindowMethod(cl::TMessage& message) {
    const bool fromWide = m_fromWide && m_fromWide->msg == message.Msg && m_fromWide->wp == message.WParam &&
                          m_fromWide->lp == message.LParam;
    if (fromWide) m_fromWide.reset();
    // Text from the class library's own code is 8-bit: the system widens it on the way in.
    if (!fromWide && IsTextMessage(message.Msg)) {
      message.Result = win::SendMessageA(m_window, message.Msg, message.WParam, message.LParam);
      return;
    }
    if (message.Msg == cl::CM_HINTSHOW && message.LParam)
      PrepareWideHint(&m_control, *reinterpret_cast<cl::THintInfo*>(message.LParam));
    m_previousWindowMethod(message);
  }

  // Where the class library sends what it leaves: the window's own wide procedure.
  void DefaultProc(cl::TMessage& message) {
    win::WPARAM wp = message.WParam;
    if (message.Msg == win::WM_CHAR && (wp & 0xFFFF) == kPlaceholderChar && (wp >> 16)) wp >>= 16;
    message.Result = win::CallWindowProcW(m_previousDefWndProc, m_window, message.Msg, wp, message.LParam);
  }

  // Gives the window and the control back what they had, keeping the wide text for a window made
  // again. Always called from the wide procedure: the trap goes when the outermost of its
  // procedures in progress returns.
  void Undo() {
    if (!(m_control.ComponentState() & cl::csDestroying))
      FindWideControlHelper(&m_control, true)->WideCaption = GetWideControlText(&m_control);
    m_control.SetWindowProc(m_previousWindowMethod);
    m_control.SetDefWndProc(m_previousDefWndProc);
    win::SetWindowLongPtrW(m_window, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(m_previousWideProc));
    m_keptUntilNestingEnds = win::FindWindowOwned<TWinControlTrap>(m_window);
    win::DetachFromWindow<TWinControlTrap>(m_window);
  }

  struct Mark {
    win::UINT msg;
    win::WPARAM wp;
    win::LPARAM lp;
  };

  cl::TWinControl& m_control;
  win::HWND m_window;
  win::WNDPROC m_wideProc;
  win::WNDPROC m_defaultProc;
  win::WNDPROC m_previousWideProc = nullptr;
  win::WNDPROC m_previousDefWndProc = nullptr;
  cl::TWndMethod m_previousWindowMethod;
  // The message the wide procedure is handing to the class library right now.
  std::optional<Mark> m_fromWide;
  int m_nesting = 0;
  // Holds the trap after its window let it go, while its procedures are still running.
  std::shared_ptr<TWinControlTrap> m_keptUntilNestingEnds;
};

// The class procedure of every Unicode class: while a window is made, and after its trap is gone,
// the class library handles it directly, with its wide texts.
win::LRESULT UnicodeStartProc(win::HWND window, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  if (msg == win::WM_NCCREATE && (win::GetWindowLongPtrW(window, win::GWL_STYLE) & win::WS_CHILD) &&
      win::GetWindowLongPtrW(window, win::GWLP_ID) == 0)
    win::SetWindowLongPtrW(window, win::GWLP_ID, reinterpret_cast<win::LONG_PTR>(window));
  return cl::ClassLibWindowProc(window, msg, wp, lp);
}

void RegisterUnicodeClass(const cl::TCreateParams& params, const cl::WideString& name, win::WNDPROC proc) {
  win::WNDCLASSW existing;
  if (win::GetClassInfoW(nullptr, name.c_str(), &existing)) {
    if (existing.lpfnWndProc == proc) return;
    win::UnregisterClassW(name.c_str(), nullptr);
  }
  const win::WNDCLASSA& from = params.WindowClass;
  win::WNDCLASSW wc;
  wc.style = from.style;
  wc.cbClsExtra = from.cbClsExtra;
  wc.cbWndExtra = from.cbWndExtra;
  wc.hInstance = win::GetModuleHandleA(nullptr);
  wc.hIcon = from.hIcon;
  wc.hCursor = from.hCursor;
  wc.hbrBackground = from.hbrBackground;
  const cl::WideString menuName =
      win::IS_INTRESOURCE(from.lpszMenuName) ? cl::WideString() : win::AnsiToWide(from.lpszMenuName);
  wc.lpszMenuName =
      win::IS_INTRESOURCE(from.lpszMenuName) ? reinterpret_cast<win::LPCWSTR>(from.lpszMenuName) : menuName.c_str();
  wc.lpszClassName = name.c_str();
  wc.lpfnWndProc = proc;
  if (!win::RegisterClassW(&wc)) cl::RaiseLastOSError();
}

}  // namespace

cl::WideString UnicodeClassName(const cl::String& className) { return win::AnsiToWide(className) + u".UnicodeClass"; }

void CreateUnicodeWindowHandle(cl::TWinControl& control, const cl::TCreateParams& params, const char16_t* subClassName,
                               bool dialogStyle) {
  win::WNDCLASSW subClass;
  if (subClassName && win::GetClassInfoW(nullptr, subClassName, &subClass))
    control.SetDefWndProc(subClass.lpfnWndProc);
  else
    control.SetDefWndProc(dialogStyle ? win::DefDlgProcW : win::DefWindowProcW);
  const cl::WideString className = UnicodeClassName(params.WinClassName);
  RegisterUnicodeClass(params, className, dialogStyle ? &cl::ClassLibDialogProc : &UnicodeStartProc);
  // A window made again shows the wide text its trap kept.
  TWideControlHelper* helper = FindWideControlHelper(&control, false);
  const cl::WideString caption =
      helper ? SyncWideString(helper->WideCaption, params.Caption) : win::AnsiToWide(params.Caption);

  const cl::TCreationScope creating(control);
  const win::HWND window =
      win::CreateWindowExW(params.ExStyle, className.c_str(), caption.c_str(), params.Style, params.X, params.Y,
                           params.Width, params.Height, params.WndParent, params.Menu, nullptr, params.Param);
  if (!window) cl::RaiseLastOSError();
  // A dialog window carries its procedure in the form 8-bit code reads and puts back.
  if (dialogStyle) win::SetWindowLongPtrW(window, win::GWLP_WNDPROC, win::GetWindowLongPtrA(window, win::GWLP_WNDPROC));
  win::AttachToWindow(window, std::make_shared<TWinControlTrap>(control, window))->Subclass();
}

}  // namespace uni
