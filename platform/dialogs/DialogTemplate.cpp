// Dialogs from in-memory templates, the modal loop and the dialog unit conversions.
#include <algorithm>
#include <cstring>

#include "platform/controls/Button.h"
#include "platform/dialogs/DialogBuilder.h"
#include "platform/dialogs/DialogState.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/Text.h"
#include "platform/window/Activation.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Metrics.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace win {
namespace {

// Reads a template field: 0x0000 (none), 0xFFFF and an ordinal, or a NUL-terminated string.
struct TemplateReader {
  // Read position. Word and Field advance it, and ReadTemplate also moves it by hand over item
  // headers and creation data.
  const BYTE* at;

  // Copies the bytes out, so the read needs no particular alignment of the position.
  WORD Word() {
    WORD w;
    std::memcpy(&w, at, sizeof w);
    at += sizeof w;
    return w;
  }
  // The ordinal is returned in `ordinal` (0 when the field is a string or empty).
  std::u16string Field(WORD* ordinal = nullptr) {
    // Cleared first, so a caller that gets an empty string can tell an ordinal (nonzero) from an
    // absent field (0).
    if (ordinal) *ordinal = 0;
    WORD first = Word();
    if (first == 0xFFFF) {
      const WORD value = Word();
      if (ordinal) *ordinal = value;
      return {};
    }
    std::u16string text;
    // `first` already holds the first character. The loop also consumes the terminator, which
    // leaves the position on the next field.
    for (; first != 0; first = Word()) text += static_cast<char16_t>(first);
    return text;
  }
  // Pads by the address itself, not by the distance from the template's start, so the template has
  // to begin on a DWORD boundary for the two to agree. An address with remainder 2 moves on by 2;
  // one with remainder 0 stays.
  void AlignToDword() {
    const auto offset = reinterpret_cast<std::uintptr_t>(at) % 4;
    if (offset) at += 4 - offset;
  }
};

// The predefined item classes of a template, by ordinal.
std::u16string PredefinedClass(WORD ordinal) {
  // An ordinal outside this table gives an empty class name.
  switch (ordinal) {
    case 0x80: return u"Button";
    case 0x81: return u"Edit";
    case 0x82: return u"Static";
    case 0x83: return u"ListBox";
    case 0x84: return u"ScrollBar";
    case 0x85: return u"ComboBox";
  }
  return {};
}

// Four horizontal units make one base width and eight vertical units one base height. Both edges
// are scaled, not the size, so items that touch in the template also touch in pixels: with a base
// width of 6, x=5 and cx=5 give 30/4=7 and 60/4=15, and an item at x=10 starts at 15 too. Scaling
// cx alone would give 7 and leave a gap.
RECT ToPixels(SIZE units, short x, short y, short cx, short cy) {
  RECT r{x, y, x + cx, y + cy};
  r.left = r.left * units.cx / 4;
  r.right = r.right * units.cx / 4;
  r.top = r.top * units.cy / 8;
  r.bottom = r.bottom * units.cy / 8;
  return r;
}

// Turns points into pixels at 96 per inch, adding half of 72 to round to nearest: 8 points give
// (768+36)/72 = 11. The negative height asks for character height rather than cell height.
HFONT TemplateFont(WORD points, const std::u16string& face) {
  LOGFONTW lf{};
  lf.lfHeight = -static_cast<LONG>((points * 96 + 36) / 72);
  lf.lfWeight = 400;
  // Cuts a long face name so that the last element of the zeroed array stays as the terminator.
  const std::size_t n = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  std::copy_n(face.begin(), n, lf.lfFaceName);
  return CreateFontIndirectW(&lf);
}

// Walks the template strictly in order, since each variable-length field is found only by reading
// the one before it. The font has to be known before the items, because their rectangles are
// scaled by its base units.
dialogs::DialogSpec ReadTemplate(const DLGTEMPLATE* t, HWND owner) {
  dialogs::DialogSpec spec;
  spec.style = t->style;
  spec.exStyle = t->dwExtendedStyle;
  TemplateReader in{reinterpret_cast<const BYTE*>(t) + sizeof(DLGTEMPLATE)};
  in.Field();  // menu: dialogs made here have none
  WORD classOrdinal = 0;
  const std::u16string className = in.Field(&classOrdinal);
  if (!className.empty()) spec.className = className;
  spec.title = in.Field();
  if (t->style & DS_SETFONT) {
    // Read in its own statement because the order in which function arguments are evaluated is
    // unspecified, and the size comes before the face name.
    const WORD points = in.Word();
    spec.font = TemplateFont(points, in.Field());
    spec.ownsFont = spec.font != nullptr;
  }
  const SIZE units = dialogs::BaseUnitsOf(spec.font);
  for (WORD i = 0; i < t->cdit; ++i) {
    // Padding comes before each item, so the first one is aligned after the title or font, and
    // later ones after the previous item's creation data.
    in.AlignToDword();
    DLGITEMTEMPLATE item;
    std::memcpy(&item, in.at, sizeof item);
    in.at += sizeof item;
    dialogs::ItemSpec itemSpec;
    WORD ordinal = 0;
    itemSpec.className = in.Field(&ordinal);
    if (ordinal) itemSpec.className = PredefinedClass(ordinal);
    itemSpec.text = in.Field();
    const WORD extra = in.Word();
    // Points into the caller's template, not at a copy, so the template must outlive the creation
    // of the controls.
    if (extra) itemSpec.createData = in.at;
    in.at += extra;
    itemSpec.style = item.style;
    itemSpec.exStyle = item.dwExtendedStyle;
    itemSpec.id = item.id;
    itemSpec.rect = ToPixels(units, item.x, item.y, item.cx, item.cy);
    spec.items.push_back(std::move(itemSpec));
  }
  // The dialog's client area has the template's size; its place is relative to the owner's client
  // area, or centred on the screen with DS_CENTER.
  RECT r = ToPixels(units, t->x, t->y, t->cx, t->cy);
  // Grows the client rectangle by the frame. Only the resulting width and height are used; the
  // position is worked out separately below.
  AdjustWindowRectEx(&r, t->style, FALSE, t->dwExtendedStyle);
  const int width = r.right - r.left, height = r.bottom - r.top;
  POINT origin{t->x * units.cx / 4, t->y * units.cy / 8};
  if (owner && !(t->style & DS_ABSALIGN)) ClientToScreen(owner, &origin);
  // Overrides any position computed from the template or the owner.
  if (t->style & DS_CENTER) {
    origin.x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    origin.y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  }
  spec.windowRect = {origin.x, origin.y, origin.x + width, origin.y + height};
  return spec;
}

}  // namespace

namespace dialogs {

// Goes up to the top-level window, so that a modal dialog started from a child control disables
// the whole window and not just that control.
HWND ModalOwner(HWND window) {
  if (!window) return nullptr;
  const HWND root = GetAncestor(window, GA_ROOT);
  return root ? root : window;
}

// Makes the dialog hidden, then its controls, then sends WM_INITDIALOG, and shows it last, so the
// procedure finds every control in place. Returns null if any window can't be made or the
// procedure destroys the dialog.
HWND Build(const DialogSpec& spec, HWND owner, DLGPROC proc, LPARAM param) {
  const RECT& r = spec.windowRect;
  // Set before creation so the new window starts with its procedure, and cleared right after so
  // that a later dialog can't pick it up.
  SetPendingProcedure(proc);
  const HWND dialog =
      CreateWindowExW(spec.exStyle, spec.className.c_str(), spec.title.c_str(), spec.style & ~WS_VISIBLE, r.left, r.top,
                      r.right - r.left, r.bottom - r.top, owner, nullptr, nullptr, nullptr);
  SetPendingProcedure(nullptr);
  if (!dialog) {
    // No dialog state exists to take the font over, so it is deleted here.
    if (spec.ownsFont) DeleteObject(spec.font);
    return nullptr;
  }
  const auto state = FindDialog(dialog);
  if (state && spec.font) {
    state->font = spec.font;
    state->ownsFont = spec.ownsFont;
    state->baseUnits = BaseUnitsOf(spec.font);
  }
  for (const ItemSpec& item : spec.items) {
    const RECT& ir = item.rect;
    const HWND control = CreateWindowExW(item.exStyle | WS_EX_NOPARENTNOTIFY, item.className.c_str(), item.text.c_str(),
                                         item.style | WS_CHILD, ir.left, ir.top, ir.right - ir.left, ir.bottom - ir.top,
                                         dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), nullptr,
                                         const_cast<void*>(item.createData));
    if (!control) {
      DestroyWindow(dialog);
      return nullptr;
    }
    if (spec.font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(spec.font), FALSE);
    // The first default push button sets the dialog's default id.
    if (state && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && item.className == u"Button")
      state->defaultId = item.id;
  }
  // The procedure is told which control would get the focus. Returning TRUE accepts that; FALSE
  // leaves the focus as the procedure set it.
  const HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  if (SendMessageW(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) && first && IsWindow(dialog))
    FocusControl(dialog, first, true);
  if (!IsWindow(dialog)) return nullptr;
  if (spec.style & WS_VISIBLE) ShowWindow(dialog, SW_SHOWNORMAL);
  if (spec.style & DS_SETFOREGROUND) SetForegroundWindow(dialog);
  return dialog;
}

// Runs until EndDialog marks the state, the dialog is destroyed, WM_QUIT arrives or no input can
// come. Only the first gives the caller's result; the others return -1.
INT_PTR RunModal(HWND dialog, HWND owner) {
  // An owner that was already disabled is left alone, and so isn't enabled by mistake at the end.
  const bool disableOwner = owner && IsWindowEnabled(owner);
  if (disableOwner) EnableWindow(owner, FALSE);
  ShowWindow(dialog, SW_SHOWNORMAL);
  bool idleSent = false;
  INT_PTR result = -1;
  for (;;) {
    // Looked up again on each pass, since any dispatched message may have ended or destroyed the
    // dialog.
    const auto state = FindDialog(dialog);
    if (!state) break;  // destroyed from inside
    if (state->ended) {
      result = state->result;
      break;
    }
    MSG msg;
    // No window filter: the thread's other windows keep getting their messages while the dialog is
    // up.
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!idleSent && !(GetWindowLongW(dialog, GWL_STYLE) & DS_NOIDLEMSG) && owner) {
        // Sent once per idle spell; the next message resets it. The loop then starts over, because
        // the owner's handler may have posted messages or ended the dialog.
        idleSent = true;
        SendMessageW(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(dialog));
        continue;
      }
      // Nothing can ever end the dialog (a script that ran out): give up rather than hang.
      if (!wm::WaitForInputOrTimer()) break;
      continue;
    }
    idleSent = false;
    if (msg.message == WM_QUIT) {
      // Posted again so that the outer message loop also sees the quit and its exit code.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!IsDialogMessageW(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  // The owner is enabled again first, so that it takes the activation back when the dialog goes.
  if (disableOwner && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  return result;
}

}  // namespace dialogs

HWND CreateDialogIndirectParamW(HINSTANCE, LPCDLGTEMPLATEW dlgTemplate, HWND owner, DLGPROC proc, LPARAM param) {
  if (!dlgTemplate) return nullptr;
  return dialogs::Build(ReadTemplate(dlgTemplate, owner), owner, proc, param);
}

HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dlgTemplate, HWND owner, DLGPROC proc,
                                LPARAM param) {
  // Both template types are the same and the strings inside are UTF-16 either way, so nothing
  // needs converting.
  return CreateDialogIndirectParamW(instance, dlgTemplate, owner, proc, param);
}

INT_PTR DialogBoxIndirectParamW(HINSTANCE, LPCDLGTEMPLATEW dlgTemplate, HWND owner, DLGPROC proc, LPARAM param) {
  if (!dlgTemplate) return -1;
  // Replaced before the template is read, because the dialog's position is relative to this
  // window's client area.
  owner = dialogs::ModalOwner(owner);
  dialogs::DialogSpec spec = ReadTemplate(dlgTemplate, owner);
  spec.style &= ~WS_VISIBLE;  // shown by the loop, once the owner is disabled
  const HWND dialog = dialogs::Build(spec, owner, proc, param);
  if (!dialog) return -1;
  return dialogs::RunModal(dialog, owner);
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dlgTemplate, HWND owner, DLGPROC proc,
                                LPARAM param) {
  return DialogBoxIndirectParamW(instance, dlgTemplate, owner, proc, param);
}

// Only records the result and hides the dialog. RunModal notices the mark on its next pass and
// does the destroying, so the procedure can safely go on using the window after this call.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  const auto state = dialogs::FindDialog(dialog);
  if (!state) return FALSE;
  state->ended = true;
  state->result = result;
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

// Converts in place with the base units of this dialog's own font. ToPixels wants a size, hence
// the subtractions.
BOOL MapDialogRect(HWND dialog, RECT* rect) {
  const auto state = dialogs::FindDialog(dialog);
  if (!state || !rect) return FALSE;
  *rect = ToPixels(state->baseUnits, static_cast<short>(rect->left), static_cast<short>(rect->top),
                   static_cast<short>(rect->right - rect->left), static_cast<short>(rect->bottom - rect->top));
  return TRUE;
}

// Width in the low word, height in the high word, for the system font and not that of any dialog.
LONG GetDialogBaseUnits() {
  const SIZE units = dialogs::BaseUnitsOf(nullptr);
  return MAKELONG(units.cx, units.cy);
}

}  // namespace win
