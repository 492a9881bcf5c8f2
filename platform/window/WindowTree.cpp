/*
 * Keeps the tree of windows: one handle table owns the records, and each record names its parent
 * and lists its children by handle, top of the z-order first. Creation resolves the class and
 * geometry, files the record and links it, then runs the creation messages; destruction collects
 * the subtree, sends the closing messages and unlinks from the leaves up. Searching, enumerating
 * and reparenting work on the same lists. Since a hook, callback or window procedure can destroy
 * windows, pointers are looked up again after such calls and lists are copied before them. The
 * desktop is a record too, the root that top-level windows hang from.
 */
#include <algorithm>

#include "platform/display/DisplayBackend.h"
#include "platform/system/CaseFold.h"
#include "platform/system/LastError.h"
#include "platform/system/ObjectCounts.h"
#include "platform/window/Activation.h"
#include "platform/window/AnsiText.h"
#include "platform/window/Hooks.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowPos.h"
#include "platform/window/WindowState.h"

namespace win {
namespace wm {
namespace {

// Function-local, so the table exists at its first use whatever the static initialization order of
// other sources.
HandleTable<HWND, Window>& Windows() {
  static HandleTable<HWND, Window> table;
  return table;
}

bool IsUsedDefault(int v) { return v == CW_USEDEFAULT; }

// Where a new window goes among its siblings: top-level windows on top of their band (topmost
// windows stay above the rest), children below their elder siblings, so z-order is creation order.
void Link(Window& parent, const Window& w) {
  // With desktop children T1, T2 (topmost), A, B, a plain C gives T1, T2, C, A, B, while a topmost
  // C goes in front of T1. The record must already carry its handle, since only the handle is
  // stored.
  auto& kids = parent.children;
  if (!parent.isDesktop) {
    kids.push_back(w.handle);
    return;
  }
  auto at = kids.begin();
  if (!(w.exStyle & WS_EX_TOPMOST))
    at = std::find_if(kids.begin(), kids.end(), [](HWND h) {
      // A handle without a record ends the topmost band just as an ordinary window does.
      const Window* s = Find(h);
      return !s || !(s->exStyle & WS_EX_TOPMOST);
    });
  kids.insert(at, w.handle);
}

// Tells the ancestors that a child was created or is being destroyed. The climb ends at the first
// window that is not WS_CHILD or has WS_EX_NOPARENTNOTIFY, so a top-level window sends nothing.
void NotifyParents(HWND hwnd, UINT event) {
  const Window* w = Find(hwnd);
  if (!w) return;
  // Packed once, before any message goes out: each ancestor hears of the original window and its
  // id, even if that window dies during the climb.
  const WPARAM wp = MAKEWPARAM(static_cast<WORD>(event), static_cast<WORD>(w->id));
  HWND child = hwnd;
  while (true) {
    const Window* c = Find(child);
    if (!c || !(c->style & WS_CHILD) || (c->exStyle & WS_EX_NOPARENTNOTIFY)) return;
    const HWND parent = c->parent;
    Send(parent, WM_PARENTNOTIFY, wp, reinterpret_cast<LPARAM>(hwnd));
    child = parent;
  }
}

// All windows of a subtree, parents before their children, siblings top first.
void CollectSubtree(HWND hwnd, std::vector<HWND>& out) {
  const Window* w = Find(hwnd);
  if (!w) return;
  out.push_back(hwnd);
  // This parents-first order is what DestroyWindow reverses to reach children before their
  // parents.
  const auto kids = w->children;
  for (HWND kid : kids) CollectSubtree(kid, out);
}

// Takes a window out of its parent's list, drops its surface and frees its record. It sends no
// messages and does not touch children, so DestroyWindow calls it on the descendants first.
void Unlink(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return;
  if (Window* parent = Find(w->parent)) std::erase(parent->children, hwnd);
  if (w->hasSurface) CurrentDisplay().DestroySurface(hwnd);
  // The record, and with it all that the window owns, dies here: after its handle stops finding it.
  Windows().Remove(hwnd);
}

// What both character-set entry points hand to Create. className is the resolved name used for the
// class lookup, while classArg and nameArg stay untyped because they point to text in the caller's
// own character set.
struct CreateArgs {
  DWORD exStyle;
  std::u16string className;
  const void* classArg;  // as the caller gave it (name or atom)
  const void* nameArg;
  DWORD style;
  int x, y, cx, cy;
  HWND parent;
  HMENU menu;
  HINSTANCE instance;
  LPVOID param;
  bool unicode;
};

// Fills the A or W structure; decltype turns the untyped text pointers back into the type that
// structure holds. Position and size come from the record, where CW_USEDEFAULT is already
// resolved, but the styles are the caller's, so WS_VISIBLE and the like still show here.
template <typename CS>
CS MakeCreateStruct(const CreateArgs& a, const Window& w) {
  CS cs;
  cs.lpCreateParams = a.param;
  cs.hInstance = a.instance;
  cs.hMenu = a.menu;
  cs.hwndParent = a.parent;
  cs.x = w.window.left;
  cs.y = w.window.top;
  cs.cx = w.window.right - w.window.left;
  cs.cy = w.window.bottom - w.window.top;
  cs.style = static_cast<LONG>(a.style);
  cs.dwExStyle = a.exStyle;
  cs.lpszName = static_cast<decltype(cs.lpszName)>(a.nameArg);
  cs.lpszClass = static_cast<decltype(cs.lpszClass)>(a.classArg);
  return cs;
}

// Runs the creation sequence on a linked record: CBT hook, WM_GETMINMAXINFO, WM_NCCREATE,
// WM_NCCALCSIZE, WM_CREATE, size and move, parent notification, showing. Each step can destroy the
// window, hence the repeated Find; the result is null as soon as it is gone.
template <typename CS, typename CBT>
HWND CreateWith(const CreateArgs& a, HWND hwnd) {
  Window* w = Find(hwnd);
  CS cs = MakeCreateStruct<CS>(a, *w);
  CBT cbt{&cs, HWND_TOP};
  if (HasHooks(WH_CBT) &&
      CallHooks(WH_CBT, HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt)) != 0) {
    // A refusal by the hook comes before any message has been sent, so the record is removed
    // without WM_NCDESTROY.
    Unlink(hwnd);
    return nullptr;
  }
  if (!(w = Find(hwnd))) return nullptr;
  // The hook may have moved the window through the record.
  w->window = {cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
  // Until WM_NCCALCSIZE is answered the client area equals the whole window.
  w->client = w->window;

  if ((w->style & WS_THICKFRAME) || !(w->style & (WS_POPUP | WS_CHILD))) {
    MINMAXINFO info = DefaultMinMaxInfo();
    Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info), a.unicode);
  }
  if (!Find(hwnd)) return nullptr;
  // A zero answer refuses the window. It gets WM_NCDESTROY but no WM_DESTROY, because WM_CREATE
  // never reached it.
  if (!Send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs), a.unicode)) {
    Send(hwnd, WM_NCDESTROY, 0, 0);
    Unlink(hwnd);
    return nullptr;
  }
  if (!(w = Find(hwnd))) return nullptr;
  // With wParam FALSE the message carries a plain RECT: the window rectangle goes in, and the
  // procedure shrinks it in place to the client area. Both use the parent's client coordinates, so
  // the result is stored unchanged.
  RECT rect = w->window;
  Send(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rect), a.unicode);
  if (!(w = Find(hwnd))) return nullptr;
  w->client = rect;
  // By now the window may have children and owned windows, so -1 takes the full DestroyWindow path
  // instead of a bare Unlink.
  if (Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs), a.unicode) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!(w = Find(hwnd))) return nullptr;
  // Skipped when a SetWindowPos or similar call during creation has already delivered these
  // messages.
  if (!w->sizeSent) SendSizeAndMove(hwnd);
  NotifyParents(hwnd, WM_CREATE);
  if (!IsWindow(hwnd)) return nullptr;
  // Tests the caller's style, as Create kept these bits out of the record. When both are given,
  // WS_MAXIMIZE wins over WS_MINIMIZE.
  if (a.style & WS_VISIBLE) {
    if (a.style & WS_MAXIMIZE)
      ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    else if (a.style & WS_MINIMIZE)
      ShowWindow(hwnd, SW_SHOWMINIMIZED);
    else
      ShowWindow(hwnd, SW_SHOW);
  }
  // Showing runs window procedures too, so the window may have died since the last check.
  return IsWindow(hwnd) ? hwnd : nullptr;
}

// Validates the parent, builds the record with its defaults, files and links it, and leaves the
// messages to CreateWith. Everything that can fail without a window is checked before the record
// is made.
HWND Create(const CreateArgs& a) {
  auto cls = FindClass(a.className.c_str());
  if (!cls) return nullptr;
  const bool child = (a.style & WS_CHILD) != 0;
  const bool messageOnly = a.parent == HWND_MESSAGE;
  HWND parentHandle = DesktopHandle();
  HWND owner = nullptr;
  if (child) {
    // A child needs a live parent, and HWND_MESSAGE does not count as one.
    if (!Find(a.parent) || messageOnly) return nullptr;
    parentHandle = a.parent;
  } else if (a.parent && !messageOnly) {
    if (!Find(a.parent)) return nullptr;
    // An owner is recorded as a top-level window: given a button inside a dialog, the dialog
    // becomes the owner. Naming the desktop yields no owner.
    owner = TopLevelOf(a.parent);
  }

  auto w = std::make_unique<Window>();
  w->cls = cls;
  w->parent = parentHandle;
  w->owner = owner;
  // These three states are withheld so that ShowWindow makes the change later, with its messages,
  // instead of finding it already done.
  w->style = a.style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  w->exStyle = a.exStyle;
  if (!child) {
    w->style |= WS_CLIPSIBLINGS;
    if (!(a.style & WS_POPUP)) w->style |= WS_CAPTION;
  }
  if ((w->exStyle & WS_EX_DLGMODALFRAME) || (w->style & (WS_DLGFRAME | WS_THICKFRAME))) w->exStyle |= WS_EX_WINDOWEDGE;
  const SIZE screen = CurrentDisplay().ScreenSize();
  const bool overlapped = !child && !(a.style & WS_POPUP);
  int x = a.x, y = a.y, cx = a.cx, cy = a.cy;
  // A defaulted x discards y as well, and a defaulted cx discards cy. On a 1920 by 1080 screen an
  // overlapped window becomes 1440 by 810; popups and children become 0 by 0.
  if (IsUsedDefault(x)) x = y = 0;
  if (IsUsedDefault(cx)) {
    cx = overlapped ? screen.cx * 3 / 4 : 0;
    cy = overlapped ? screen.cy * 3 / 4 : 0;
  }
  // Negative sizes are raised to 0, so right and bottom never lie before left and top.
  w->window = {x, y, x + std::max(cx, 0), y + std::max(cy, 0)};
  w->client = w->window;
  w->restoreRect = w->window;
  w->proc = cls->proc;
  w->unicode = cls->unicode;
  w->id = reinterpret_cast<UINT_PTR>(a.menu);
  w->instance = a.instance;
  w->extra.assign(static_cast<std::size_t>(cls->wndExtra), 0);
  w->messageOnly = messageOnly;

  // Ownership moves into the table on the next line, so this pointer is what still reaches the
  // record. The handle exists only after Add and must be stored before Link reads it.
  Window* raw = w.get();
  const HWND hwnd = Windows().Add(std::move(w));
  raw->handle = hwnd;
  Link(*Find(parentHandle), *raw);
  // Message-only windows are linked under the desktop like any top-level window but get no
  // surface; FindAmong and EnumWindows leave them out.
  if (!child && !messageOnly) {
    raw->hasSurface = true;
    CreateSurfaceFor(*raw);
    RestackSurfaces();
  }
  // The creator's character set picks the structures; it may differ from that of the class, which
  // is stored in the record.
  return a.unicode ? CreateWith<CREATESTRUCTW, CBT_CREATEWNDW>(a, hwnd)
                   : CreateWith<CREATESTRUCTA, CBT_CREATEWNDA>(a, hwnd);
}

template <typename Char>
bool TextMatches(const Window& w, const Char* name) {
  if (!name) return true;
  if constexpr (sizeof(Char) == 1)
    return w.text == Widen(name);
  else
    return w.text == name;
}

// A null class matches every window. An atom travels in the pointer itself and must be compared as
// a number, never read as text.
bool ClassMatches(const Window& w, const char16_t* cls) {
  if (!cls) return true;
  if (IS_INTRESOURCE(cls)) return w.cls->atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(cls));
  return EqualsNoCase(w.cls->name, cls);
}

// Searches direct children only, top first, beginning just below `after`. If `after` is not among
// them, nothing is found. Titles must match exactly, including case, unlike class names.
HWND FindAmong(HWND parent, HWND after, const char16_t* cls, const std::u16string* name) {
  const Window* p = Find(parent ? parent : DesktopHandle());
  if (!p) return nullptr;
  const auto& kids = p->children;
  auto it = kids.begin();
  if (after) {
    it = std::find(kids.begin(), kids.end(), after);
    if (it == kids.end()) return nullptr;
    ++it;
  }
  for (; it != kids.end(); ++it) {
    const Window* w = Find(*it);
    if (w && !w->messageOnly && ClassMatches(*w, cls) && (!name || w->text == *name)) return *it;
  }
  return nullptr;
}

// Visits each child and then its descendants, and returns false once the callback asks to stop.
// `parent` is not read after the copy, so the callback may destroy even that window.
bool EnumSubtree(const Window& parent, WNDENUMPROC proc, LPARAM lp) {
  const auto kids = parent.children;
  for (HWND kid : kids) {
    const Window* w = Find(kid);
    if (!w) continue;
    if (!proc(kid, lp)) return false;
    // The child's own list is read only after its callback, so children the callback has just
    // added are visited and a destroyed child is skipped.
    if (const Window* again = Find(kid); again && !EnumSubtree(*again, proc, lp)) return false;
  }
  return true;
}

}  // namespace

Window* Find(HWND hwnd) {
  if (!hwnd) return nullptr;
  return Windows().Find(hwnd);
}

Window* FindLive(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

// Makes the desktop record on first use, directly and without creation messages. Its proc stays
// null, which is why Deliver must not call it. Nothing called in the initializer may ask for the
// desktop again, since re-entering a static's initializer is undefined.
HWND DesktopHandle() {
  static HWND desktop = [] {
    auto w = std::make_unique<Window>();
    w->isDesktop = true;
    const SIZE screen = CurrentDisplay().ScreenSize();
    w->window = w->client = {0, 0, screen.cx, screen.cy};
    w->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    WNDCLASSW wc;
    wc.lpszClassName = u"#32769";
    RegisterClassW(&wc);
    w->cls = FindClass(u"#32769");
    Window* raw = w.get();
    const HWND handle = Windows().Add(std::move(w));
    raw->handle = handle;
    return handle;
  }();
  return desktop;
}

Window& Desktop() { return *Find(DesktopHandle()); }

bool IsTopLevel(const Window& w) { return !w.isDesktop && w.parent == DesktopHandle(); }

// Adds up client offsets along the parent chain. If the parent's client area starts at screen x
// 108 and window.left is 10, the result is 118.
POINT WindowOrigin(const Window& w) {
  if (w.isDesktop) return {0, 0};
  const Window* parent = Find(w.parent);
  const POINT base = parent ? ClientOrigin(*parent) : POINT{0, 0};
  return {base.x + w.window.left, base.y + w.window.top};
}

// client is relative to the parent's client area, not to this window's own corner, so it is added
// to the parent's origin without window.left.
POINT ClientOrigin(const Window& w) {
  if (w.isDesktop) return {0, 0};
  const Window* parent = Find(w.parent);
  const POINT base = parent ? ClientOrigin(*parent) : POINT{0, 0};
  return {base.x + w.client.left, base.y + w.client.top};
}

RECT ScreenWindowRect(const Window& w) {
  const POINT o = WindowOrigin(w);
  return {o.x, o.y, o.x + w.window.right - w.window.left, o.y + w.window.bottom - w.window.top};
}

RECT ScreenClientRect(const Window& w) {
  const POINT o = ClientOrigin(w);
  return {o.x, o.y, o.x + w.client.right - w.client.left, o.y + w.client.bottom - w.client.top};
}

// Returns the window itself when it is already top-level, and null for the desktop or a dead
// handle.
HWND TopLevelOf(HWND hwnd) {
  const Window* w = Find(hwnd);
  while (w && !w->isDesktop && !IsTopLevel(*w)) w = Find(w->parent);
  return w && !w->isDesktop ? w->handle : nullptr;
}

bool IsVisibleChain(const Window& w) {
  for (const Window* p = &w; p && !p->isDesktop; p = Find(p->parent))
    if (!(p->style & WS_VISIBLE)) return false;
  return true;
}

// A dead handle gives 0, so callers may send to windows from a list whose members have died in the
// meantime.
LRESULT Deliver(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool unicode) {
  const Window* w = Find(hwnd);
  if (!w || w->isDesktop) return 0;
  return CallProc(w->proc, w->unicode, hwnd, msg, wp, lp, unicode);
}

LRESULT Send(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool unicode) {
  const LRESULT result = Deliver(hwnd, msg, wp, lp, unicode);
  if (HasHooks(WH_CALLWNDPROCRET)) {
    // The hook runs after the procedure, so the handle it is given may already be dead.
    CWPRETSTRUCT sent{result, lp, wp, msg, hwnd};
    CallHooks(WH_CALLWNDPROCRET, HC_ACTION, TRUE, reinterpret_cast<LPARAM>(&sent));
  }
  return result;
}

std::size_t CountWindows() {
  std::size_t n = 0;
  Windows().ForEach([&](HWND, const Window& w) { n += w.isDesktop ? 0 : 1; });
  return n;
}

void ForEachWindow(const std::function<void(Window&)>& fn) {
  std::vector<HWND> all;
  // Only handles are gathered during the walk, so `fn` may create or destroy windows without
  // disturbing it. The desktop is visited as well.
  Windows().ForEach([&](HWND h, const Window&) { all.push_back(h); });
  for (HWND h : all)
    if (Window* w = Find(h)) fn(*w);
}

}  // namespace wm

using wm::Find;
using wm::Window;

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  if (!className) return nullptr;
  wm::DesktopHandle();
  // Turns a name or an atom into the class name Create looks up, while the original pointer goes
  // along for the creation structure.
  auto found = wm::FindClass(className);
  if (!found) return nullptr;
  return wm::Create(
      {exStyle, found->name, className, windowName, style, x, y, width, height, parent, menu, instance, param, true});
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  if (!className) return nullptr;
  wm::DesktopHandle();
  // An atom is not the address of a string, so only real names are widened; the atom itself is
  // passed on with just its type changed.
  const std::u16string wide = IS_INTRESOURCE(className) ? std::u16string() : wm::Widen(className);
  auto found = wm::FindClass(IS_INTRESOURCE(className) ? reinterpret_cast<LPCWSTR>(className) : wide.c_str());
  if (!found) return nullptr;
  return wm::Create(
      {exStyle, found->name, className, windowName, style, x, y, width, height, parent, menu, instance, param, false});
}

BOOL DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  // The destroying flag makes a nested call for the same window, for instance from its WM_DESTROY
  // handler, return FALSE instead of starting over.
  if (!w || w->isDesktop || w->destroying) return FALSE;
  if (wm::HasHooks(WH_CBT) && wm::CallHooks(WH_CBT, HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hwnd), 0) != 0)
    return FALSE;
  if (!(w = Find(hwnd)) || w->destroying) return FALSE;
  w->destroying = true;

  // Owned windows go first.
  std::vector<HWND> owned;
  // The owned windows are listed first and destroyed afterwards, because each destruction changes
  // the desktop's list.
  for (HWND top : wm::Desktop().children)
    if (const Window* o = Find(top); o && o->owner == hwnd) owned.push_back(top);
  for (HWND o : owned) DestroyWindow(o);

  wm::NotifyParents(hwnd, WM_DESTROY);
  if ((w = Find(hwnd)) && (w->style & WS_VISIBLE)) wm::HideForDestroy(hwnd);
  wm::BeforeDestroy(hwnd);

  // Collected only now, since the notifications and hiding above can run procedures that add or
  // remove children.
  std::vector<HWND> subtree;
  wm::CollectSubtree(hwnd, subtree);
  for (HWND h : subtree) {
    // Marks every descendant, so that a handler calling DestroyWindow on one of them leaves it to
    // the loops below.
    if (Window* d = Find(h)) d->destroying = true;
    wm::ForgetWindow(h);
    wm::KillWindowTimers(h);
    wm::DropMessagesFor(h);
  }
  // All of these go out before the first record is removed, so a parent handling WM_DESTROY can
  // still reach its children.
  for (HWND h : subtree) wm::Send(h, WM_DESTROY, 0, 0);
  // WM_NCDESTROY goes to the children before their parent, so the window's own comes last.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    wm::Send(*it, WM_NCDESTROY, 0, 0);
    wm::Unlink(*it);
  }
  wm::RestackSurfaces();
  return TRUE;
}

// Also true for windows of other processes, so TRUE does not mean that Find will return a record.
BOOL IsWindow(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w != nullptr || (hwnd && CurrentDisplay().IsForeignWindow(hwnd)) ? TRUE : FALSE;
}

BOOL IsWindowUnicode(HWND hwnd) {
  const Window* w = Find(hwnd);
  return w && w->unicode ? TRUE : FALSE;
}

BOOL IsChild(HWND parent, HWND hwnd) {
  const Window* w = Find(hwnd);
  // The climb stops at the first window without WS_CHILD, so ownership never counts as being a
  // child.
  while (w && (w->style & WS_CHILD)) {
    if (w->parent == parent) return TRUE;
    w = Find(w->parent);
  }
  return FALSE;
}

HWND GetDesktopWindow() { return wm::DesktopHandle(); }

// For a popup this is the owner, not the desktop; an overlapped window gets null even when it has
// an owner.
HWND GetParent(HWND hwnd) {
  const Window* w = Find(hwnd);
  if (!w || w->isDesktop) return nullptr;
  if (w->style & WS_CHILD) return w->parent;
  return (w->style & WS_POPUP) ? w->owner : nullptr;
}

// GA_PARENT gives the desktop for a top-level window, where GetParent would give its owner or
// null. GA_ROOTOWNER continues from the root through the owners until one has none.
HWND GetAncestor(HWND hwnd, UINT flags) {
  const Window* w = Find(hwnd);
  if (!w || w->isDesktop) return nullptr;
  switch (flags) {
    case GA_PARENT: return w->parent;
    case GA_ROOT: return wm::TopLevelOf(hwnd);
    case GA_ROOTOWNER: {
      HWND root = wm::TopLevelOf(hwnd);
      while (const Window* r = Find(root)) {
        if (!r->owner) break;
        root = r->owner;
      }
      return root;
    }
  }
  return nullptr;
}

HWND SetParent(HWND hwnd, HWND newParent) {
  Window* w = Find(hwnd);
  const HWND target = newParent ? newParent : wm::DesktopHandle();
  Window* p = Find(target);
  // Moving a window under itself or one of its descendants would close a loop in the parent chain,
  // and the walks up that chain would never end.
  if (!w || w->isDesktop || !p || hwnd == target || IsChild(hwnd, target)) return nullptr;
  const HWND old = w->parent;
  const POINT before = wm::WindowOrigin(*w);
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  // Hidden during the move and shown again afterwards. Hiding runs procedures, so both records are
  // looked up again.
  if (wasVisible) ShowWindow(hwnd, SW_HIDE);
  if (!(w = Find(hwnd)) || !(p = Find(target))) return nullptr;
  if (Window* op = Find(w->parent)) std::erase(op->children, hwnd);
  w->parent = target;
  // The window keeps its place on the screen.
  const POINT base = wm::ClientOrigin(*p);
  // With the window at screen x 300, the new client origin at 100 and window.left at 50, dx is
  // 150; left becomes 200, and 100 + 200 is 300 again.
  const int dx = before.x - base.x - w->window.left, dy = before.y - base.y - w->window.top;
  w->window = {w->window.left + dx, w->window.top + dy, w->window.right + dx, w->window.bottom + dy};
  w->client = {w->client.left + dx, w->client.top + dy, w->client.right + dx, w->client.bottom + dy};
  p->children.insert(p->children.begin(), hwnd);
  const bool topLevel = p->isDesktop;
  // Only direct children of the desktop have their own surface, so it is made or dropped as the
  // window crosses that level.
  if (topLevel && !w->hasSurface) {
    w->hasSurface = true;
    wm::CreateSurfaceFor(*w);
  } else if (!topLevel && w->hasSurface) {
    w->hasSurface = false;
    CurrentDisplay().DestroySurface(hwnd);
  }
  wm::RestackSurfaces();
  if (wasVisible) ShowWindow(hwnd, SW_SHOWNA);
  return old == wm::DesktopHandle() ? wm::DesktopHandle() : old;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  const Window* w = Find(hwnd);
  if (!w) return nullptr;
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (cmd == GW_OWNER) return w->owner;
  if (cmd == GW_ENABLEDPOPUP) return nullptr;
  const Window* p = Find(w->parent);
  if (!p) return nullptr;
  // The list runs from top to bottom, so GW_HWNDNEXT is the window just below and GW_HWNDPREV the
  // one just above.
  const auto& sib = p->children;
  const auto at = std::find(sib.begin(), sib.end(), hwnd);
  switch (cmd) {
    case GW_HWNDFIRST: return sib.front();
    case GW_HWNDLAST: return sib.back();
    case GW_HWNDNEXT: return (at == sib.end() || at + 1 == sib.end()) ? nullptr : *(at + 1);
    case GW_HWNDPREV: return (at == sib.end() || at == sib.begin()) ? nullptr : *(at - 1);
  }
  return nullptr;
}

HWND GetTopWindow(HWND hwnd) {
  const Window* w = Find(hwnd ? hwnd : wm::DesktopHandle());
  return w && !w->children.empty() ? w->children.front() : nullptr;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lp) {
  const Window* p = Find(parent ? parent : wm::DesktopHandle());
  if (!p || !proc) return FALSE;
  return wm::EnumSubtree(*p, proc, lp) ? TRUE : FALSE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lp) {
  if (!proc) return FALSE;
  // A copy, as the callback may create, destroy or reorder windows; those that die before their
  // turn are skipped.
  const auto tops = wm::Desktop().children;
  for (HWND h : tops) {
    const Window* w = Find(h);
    if (w && !w->messageOnly && !proc(h, lp)) return FALSE;
  }
  return TRUE;
}

namespace wm {
namespace {

// Top-level windows of other processes come after all of ours.
HWND FindHereOrElsewhere(HWND parent, HWND childAfter, const char16_t* className, const std::u16string* name) {
  if (const HWND here = FindAmong(parent, childAfter, className, name)) return here;
  // Other processes are asked only in an unrestricted search: under the desktop, from the
  // beginning, and by class name or no class, not by atom.
  if ((parent && parent != DesktopHandle()) || childAfter || (className && IS_INTRESOURCE(className))) return nullptr;
  const std::u16string cls = className ? std::u16string(className) : std::u16string();
  return CurrentDisplay().FindForeignWindow(className ? &cls : nullptr, name);
}

}  // namespace
}  // namespace wm

HWND FindWindowExW(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName) {
  wm::DesktopHandle();
  // A null title matches any window, while an empty one matches only windows without text; passing
  // a pointer or null keeps the two apart.
  const std::u16string name = windowName ? std::u16string(windowName) : std::u16string();
  return wm::FindHereOrElsewhere(parent, childAfter, className, windowName ? &name : nullptr);
}

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) {
  wm::DesktopHandle();
  // Must stay a named local, because clsArg may point into it until the search returns.
  const std::u16string cls = className && !IS_INTRESOURCE(className) ? wm::Widen(className) : std::u16string();
  const char16_t* clsArg = !className                  ? nullptr
                           : IS_INTRESOURCE(className) ? reinterpret_cast<LPCWSTR>(className)
                                                       : cls.c_str();
  const std::u16string name = windowName ? wm::Widen(windowName) : std::u16string();
  return wm::FindHereOrElsewhere(parent, childAfter, clsArg, windowName ? &name : nullptr);
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
  return FindWindowExW(nullptr, nullptr, className, windowName);
}
HWND FindWindowA(LPCSTR className, LPCSTR windowName) { return FindWindowExA(nullptr, nullptr, className, windowName); }

int GetDlgCtrlID(HWND hwnd) {
  const Window* w = Find(hwnd);
  // The id field holds the menu of a window that is not a child, hence 0 for those.
  return w && (w->style & WS_CHILD) ? static_cast<int>(w->id) : 0;
}

HWND GetDlgItem(HWND dialog, int id) {
  const Window* d = Find(dialog);
  if (!d) return nullptr;
  // Looks at direct children only, and the topmost match wins when ids repeat. Comparing as int
  // lets -1 match an id stored as 0xFFFFFFFF or sign-extended to 64 bits.
  for (HWND kid : d->children)
    if (const Window* k = Find(kid); k && static_cast<int>(k->id) == id) return kid;
  return nullptr;
}

}  // namespace win
