/*
 * Registers window classes, finds them by name or atom, and reads and writes their fields. The
 * registration calls all end in Register with UTF-16 names, and lookups by name or atom go through
 * FindClass. Classes are shared pointers in one list, so a window and the list refer to the same
 * object, and SetClassLong changes that shared object. Procedures go through ExportProc and
 * ImportProc, so each caller sees the form for its own kind.
 */
#include "platform/window/WindowClass.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/controls/SystemClasses.h"
#include "platform/system/CaseFold.h"
#include "platform/system/CopyToBuffer.h"
#include "platform/window/AnsiText.h"
#include "platform/window/ProcCall.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowState.h"

namespace win {
namespace wm {
namespace {

std::vector<std::shared_ptr<WindowClass>>& Classes() {
  static std::vector<std::shared_ptr<WindowClass>> classes;
  return classes;
}

// Numbers start at 0xC000 and fit in 16 bits, so an atom passes IS_INTRESOURCE and can stand where
// a name pointer is expected. The atom of an unregistered class is not put back.
ATOM NextAtom() {
  static ATOM next = 0xC000;
  return next++;
}

// RegisterClassExA and RegisterClassExW fill this by position, so a new or moved field has to be
// matched in both.
struct ClassArgs {
  UINT style;
  WNDPROC proc;
  int clsExtra, wndExtra;
  HINSTANCE instance;
  HICON icon, iconSmall;
  HCURSOR cursor;
  HBRUSH background;
  std::u16string menuName;
  std::u16string name;
  bool unicode;
};

ATOM Register(const ClassArgs& a) {
  // FindClass registers the system classes before it looks, so their names count as taken too, in
  // any letter case.
  if (a.name.empty() || FindClass(a.name.c_str())) return 0;
  auto cls = std::make_shared<WindowClass>();
  cls->name = a.name;
  cls->atom = NextAtom();
  cls->style = a.style;
  cls->proc = a.proc;
  cls->unicode = a.unicode;
  // A negative size becomes 0; cast to size_t below, -4 would ask for an enormous block.
  cls->clsExtra = std::max(0, a.clsExtra);
  cls->wndExtra = std::max(0, a.wndExtra);
  cls->instance = a.instance;
  cls->icon = a.icon;
  cls->iconSmall = a.iconSmall;
  cls->cursor = a.cursor;
  cls->background = a.background;
  cls->menuName = a.menuName;
  cls->extra.assign(static_cast<std::size_t>(cls->clsExtra), 0);
  Classes().push_back(cls);
  return cls->atom;
}

// The shared pointer keeps the class alive while the caller works with it, even if it leaves the
// list meanwhile.
std::shared_ptr<WindowClass> ClassOf(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->cls : nullptr;
}

template <typename Char>
int CopyName(const std::basic_string<Char>& name, Char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  return static_cast<int>(CopyToBuffer<Char>(name, buffer, static_cast<std::size_t>(size)));
}

ULONG_PTR ClassLong(HWND hwnd, int index, bool unicode) {
  auto cls = ClassOf(hwnd);
  if (!cls) return 0;
  switch (index) {
    case GCL_STYLE: return cls->style;
    case GCLP_WNDPROC: return static_cast<ULONG_PTR>(ExportProc({cls->proc, cls->unicode}, unicode));
    case GCL_CBWNDEXTRA: return static_cast<ULONG_PTR>(cls->wndExtra);
    case GCL_CBCLSEXTRA: return static_cast<ULONG_PTR>(cls->clsExtra);
    case GCL_HMODULE: return reinterpret_cast<ULONG_PTR>(cls->instance);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(cls->icon);
    case GCLP_HICONSM: return reinterpret_cast<ULONG_PTR>(cls->iconSmall);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(cls->cursor);
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(cls->background);
    case GCW_ATOM: return cls->atom;
  }
  // The whole value must lie inside the extra bytes: with 16 of them index 8 is accepted (8 + 8 =
  // 16) and 9 is not. memcpy is used because the index need not be aligned.
  if (index >= 0 && static_cast<std::size_t>(index) + sizeof(ULONG_PTR) <= cls->extra.size()) {
    ULONG_PTR value;
    std::memcpy(&value, cls->extra.data() + index, sizeof value);
    return value;
  }
  return 0;
}

ULONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value, bool unicode) {
  auto cls = ClassOf(hwnd);
  if (!cls) return 0;
  // Read before the write and in the caller's kind, so that code replacing a procedure can pass
  // the old one to CallWindowProc.
  const ULONG_PTR old = ClassLong(hwnd, index, unicode);
  switch (index) {
    case GCL_STYLE: cls->style = static_cast<UINT>(value); break;
    case GCLP_WNDPROC: {
      const ProcRef ref = ImportProc(value, unicode);
      cls->proc = ref.proc;
      cls->unicode = ref.unicode;
      break;
    }
    case GCLP_HICON: cls->icon = reinterpret_cast<HICON>(value); break;
    case GCLP_HICONSM: cls->iconSmall = reinterpret_cast<HICON>(value); break;
    case GCLP_HCURSOR: cls->cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCLP_HBRBACKGROUND: cls->background = reinterpret_cast<HBRUSH>(value); break;
    // Fields that ClassLong reads but that have no case here, such as GCW_ATOM and GCL_CBCLSEXTRA,
    // have negative indices, so they end in return 0 and keep their value.
    default:
      if (index >= 0 && static_cast<std::size_t>(index) + sizeof(ULONG_PTR) <= cls->extra.size())
        std::memcpy(cls->extra.data() + index, &value, sizeof value);
      else
        return 0;
  }
  return old;
}

template <typename WC, typename Char>
void FillInfo(const WindowClass& cls, WC* out, bool unicode, const Char* menuName) {
  out->style = cls.style;
  out->lpfnWndProc = reinterpret_cast<WNDPROC>(ExportProc({cls.proc, cls.unicode}, unicode));
  out->cbClsExtra = cls.clsExtra;
  out->cbWndExtra = cls.wndExtra;
  out->hInstance = cls.instance;
  out->hIcon = cls.icon;
  out->hCursor = cls.cursor;
  out->hbrBackground = cls.background;
  out->lpszMenuName = menuName;
  // Left null here; GetClassInfoA and GetClassInfoW then store the pointer their caller passed in.
  out->lpszClassName = nullptr;
}

}  // namespace

std::shared_ptr<WindowClass> FindClass(const char16_t* nameOrAtom) {
  RegisterSystemClasses();
  if (!nameOrAtom) return nullptr;
  // An atom is compared as a number, a name without regard to case. IS_INTRESOURCE decides which,
  // so a small number is not read as a string address.
  for (const auto& cls : Classes()) {
    if (IS_INTRESOURCE(nameOrAtom) ? cls->atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom))
                                   : EqualsNoCase(cls->name, nameOrAtom))
      return cls;
  }
  return nullptr;
}

}  // namespace wm

using wm::Widen;

ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName)) return 0;
  // ClassArgs holds strings of its own, so the caller's buffers need not outlive the call. The
  // last value marks the procedure as a W one.
  return wm::Register({wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance, wc->hIcon,
                       wc->hIconSm, wc->hCursor, wc->hbrBackground,
                       wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName) ? wc->lpszMenuName : u"",
                       wc->lpszClassName, true});
}

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName)) return 0;
  return wm::Register({wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance, wc->hIcon,
                       wc->hIconSm, wc->hCursor, wc->hbrBackground,
                       wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName) ? Widen(wc->lpszMenuName) : u"",
                       Widen(wc->lpszClassName), false});
}

namespace {

// The plain registration is the extended one without a small icon.
template <typename ClassEx, typename Class>
ClassEx Extended(const Class& wc) {
  ClassEx ex;
  ex.style = wc.style;
  ex.lpfnWndProc = wc.lpfnWndProc;
  ex.cbClsExtra = wc.cbClsExtra;
  ex.cbWndExtra = wc.cbWndExtra;
  ex.hInstance = wc.hInstance;
  ex.hIcon = wc.hIcon;
  ex.hCursor = wc.hCursor;
  ex.hbrBackground = wc.hbrBackground;
  ex.lpszMenuName = wc.lpszMenuName;
  ex.lpszClassName = wc.lpszClassName;
  return ex;
}

}  // namespace

ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc) return 0;
  const auto ex = Extended<WNDCLASSEXW>(*wc);
  return RegisterClassExW(&ex);
}

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc) return 0;
  const auto ex = Extended<WNDCLASSEXA>(*wc);
  return RegisterClassExA(&ex);
}

BOOL UnregisterClassW(LPCWSTR name, HINSTANCE) {
  // With no windows the count below is 2: the list's pointer and this local one. A window holding
  // the class makes it 3, and so would a shared pointer kept anywhere else, which also blocks the
  // removal.
  auto cls = wm::FindClass(name);
  if (!cls) return FALSE;
  // A class with windows still alive stays registered.
  if (cls.use_count() > 2) return FALSE;
  std::erase(wm::Classes(), cls);
  return TRUE;
}

BOOL UnregisterClassA(LPCSTR name, HINSTANCE instance) {
  // An atom is a small number and not an address, so it has to bypass Widen, which reads text.
  if (IS_INTRESOURCE(name)) return UnregisterClassW(reinterpret_cast<LPCWSTR>(name), instance);
  const std::u16string wide = Widen(name);
  return UnregisterClassW(wide.c_str(), instance);
}

BOOL GetClassInfoW(HINSTANCE, LPCWSTR name, WNDCLASSW* out) {
  auto cls = wm::FindClass(name);
  if (!cls || !out) return FALSE;
  // The menu name points into the class object, so it is good as long as the class exists and its
  // name is unchanged.
  wm::FillInfo(*cls, out, true, cls->menuName.empty() ? nullptr : cls->menuName.c_str());
  out->lpszClassName = name;
  return TRUE;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR name, WNDCLASSA* out) {
  // A named local, because the pointer from c_str() must stay valid while FindClass reads it.
  const std::u16string wide = IS_INTRESOURCE(name) ? std::u16string() : Widen(name);
  auto cls = wm::FindClass(IS_INTRESOURCE(name) ? reinterpret_cast<LPCWSTR>(name) : wide.c_str());
  if (!cls || !out) return FALSE;
  wm::FillInfo(*cls, out, false, static_cast<LPCSTR>(nullptr));
  out->lpszClassName = name;
  return TRUE;
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int size) {
  auto cls = wm::ClassOf(hwnd);
  return cls ? wm::CopyName(cls->name, buffer, size) : 0;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
  auto cls = wm::ClassOf(hwnd);
  // Narrowing comes before the cut to size, so size counts bytes of the ANSI name.
  return cls ? wm::CopyName(wm::Narrow(cls->name), buffer, size) : 0;
}

ULONG_PTR GetClassLongPtrA(HWND hwnd, int index) { return wm::ClassLong(hwnd, index, false); }
ULONG_PTR GetClassLongPtrW(HWND hwnd, int index) { return wm::ClassLong(hwnd, index, true); }
// The DWORD forms keep the low 32 bits; on a 64-bit platform handles, pointers and procedure
// tokens need the Ptr forms.
DWORD GetClassLongA(HWND hwnd, int index) { return static_cast<DWORD>(wm::ClassLong(hwnd, index, false)); }
DWORD GetClassLongW(HWND hwnd, int index) { return static_cast<DWORD>(wm::ClassLong(hwnd, index, true)); }
ULONG_PTR SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value) { return wm::SetClassLong(hwnd, index, value, false); }
ULONG_PTR SetClassLongPtrW(HWND hwnd, int index, LONG_PTR value) { return wm::SetClassLong(hwnd, index, value, true); }

}  // namespace win
