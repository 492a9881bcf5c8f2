/*
 * Builds a dialog template in memory, has the platform create the dialog from it, and fills it
 * from the dialog procedure. Both entry points register the panel's window class first, since the
 * template names it, and share one template kept for the life of the process. WM_INITDIALOG adds
 * the tool buttons and the controls inside the nested dialog and the panel; WM_DESTROY frees the
 * tool images. The modal call returns the identifier passed to EndDialog.
 */
#include "tools/dialog-demo/ForeignDialog.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/commctrl/Toolbar.h"
#include "platform/commctrl/UpDown.h"
#include "platform/controls/Button.h"
#include "platform/controls/ListBoxMessages.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/controls/Static.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/imagelist/ImageList.h"
#include "platform/window/DefWindowProc.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"

namespace dialogdemo {

namespace {

constexpr const char* ForeignDialogTitle = "Feed settings";
constexpr const char* ForeignPanelClass = "TPanel";

// An in-memory dialog template: no menu, the dialog class, a title and a font; items by class name.
class TemplateWriter {
 public:
  // Writes the header in the order the format demands: the fixed part, menu, class, title, then,
  // because DS_SETFONT is set, the point size and face name. The item count stays 0 here and is
  // filled in by Get.
  TemplateWriter(win::DWORD Style, short Width, short Height, const char* Title) {
    const win::DLGTEMPLATE t{Style | win::DS_SETFONT, 0, 0, 0, 0, Width, Height};
    Raw(&t, sizeof t);
    Word(0);  // menu
    Word(0);  // class
    Text(Title);
    Word(8);
    Text("DejaVu Sans");
  }
  // Items must start on a 4-byte boundary, so the padding comes before the item and not after it.
  // With the standard 18-byte structures this dialog's header, title and font take 76 bytes and
  // need no padding; the tool bar's item adds 54, and the next item starts at 132 instead of 130.
  void Item(const char* ClassName, const char* Title, win::DWORD Style, short X, short Y, short Width, short Height,
            int Id) {
    while (m_bytes.size() % 4) m_bytes.push_back(0);
    const win::DLGITEMTEMPLATE item{
        Style | win::WS_CHILD | win::WS_VISIBLE, 0, X, Y, Width, Height, static_cast<win::WORD>(Id)};
    Raw(&item, sizeof item);
    Text(ClassName);
    Text(Title);
    Word(0);  // no creation data
    ++m_count;
  }
  const win::DLGTEMPLATE* Get() {
    // Patched here, once the items are counted. The pointer leads into the vector, so a later Item
    // may leave it dangling.
    reinterpret_cast<win::DLGTEMPLATE*>(m_bytes.data())->cdit = m_count;
    return reinterpret_cast<const win::DLGTEMPLATE*>(m_bytes.data());
  }

 private:
  void Raw(const void* P, std::size_t N) {
    const auto* b = static_cast<const win::BYTE*>(P);
    m_bytes.insert(m_bytes.end(), b, b + N);
  }
  void Word(win::WORD W) { Raw(&W, sizeof W); }
  void Text(const char* S) {
    // Each byte becomes one 16-bit unit. The cast keeps bytes above 0x7F from being sign-extended:
    // 0xE9 gives 0x00E9, not 0xFFE9.
    for (; *S; ++S) Word(static_cast<unsigned char>(*S));
    Word(0);
  }
  std::vector<win::BYTE> m_bytes;
  win::WORD m_count = 0;
};

TemplateWriter& Template() {
  static TemplateWriter t = [] {
    TemplateWriter w(win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU | win::DS_MODALFRAME | win::DS_CENTER, 250, 160,
                     ForeignDialogTitle);
    w.Item("ToolbarWindow32", "", win::CCS_TOP | win::TBSTYLE_TOOLTIPS, 0, 0, 250, 14, IdToolBar);
    w.Item("#32770", "", win::WS_CLIPSIBLINGS, 6, 30, 116, 60, IdNested);
    w.Item(ForeignPanelClass, "", win::WS_BORDER, 128, 30, 116, 96, IdPanel);
    w.Item("Static", "", win::SS_OWNERDRAW, 6, 98, 30, 28, IdSwatch);
    w.Item("Static", "Every", win::SS_LEFT, 42, 100, 22, 10, IdIntervalLabel);
    w.Item("Edit", "30", win::WS_BORDER | win::WS_TABSTOP, 66, 98, 56, 13, IdInterval);
    // UDS_AUTOBUDDY takes the control just before this one as its buddy, so the spin must directly
    // follow the edit; UDS_SETBUDDYINT then writes the position there as text.
    w.Item("msctls_updown32", "", win::UDS_ALIGNRIGHT | win::UDS_SETBUDDYINT | win::UDS_AUTOBUDDY | win::UDS_ARROWKEYS,
           0, 0, 10, 13, IdSpin);
    w.Item("Button", "OK", win::BS_DEFPUSHBUTTON | win::WS_TABSTOP, 128, 138, 54, 15, win::IDOK);
    w.Item("Button", "Cancel", win::BS_PUSHBUTTON | win::WS_TABSTOP, 190, 138, 54, 15, win::IDCANCEL);
    return w;
  }();
  return t;
}

// The program's own panel: a plain face that holds controls.
void RegisterPanelClass() {
  static const bool registered = [] {
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = win::DefWindowProcA;
    wc.hbrBackground = win::GetSysColorBrush(win::COLOR_BTNFACE);
    wc.lpszClassName = ForeignPanelClass;
    return win::RegisterClassA(&wc) != 0;
  }();
  (void)registered;
}

// A control that the program adds to a part of Dialog, placed in dialog units, in the dialog's font.
win::HWND MakeChild(win::HWND Dialog, win::HWND Parent, const char* ClassName, const char* Title, win::DWORD Style,
                    win::RECT R) {
  // Dialog units scale with Dialog's font, so Dialog is asked even though Parent is the nested
  // dialog or the panel. With base units of 8 x 16 pixels {8, 14, 108, 26} becomes {16, 28, 216,
  // 52}.
  win::MapDialogRect(Dialog, &R);
  const win::HWND child =
      win::CreateWindowExA(0, ClassName, Title, Style | win::WS_CHILD | win::WS_VISIBLE, R.left, R.top,
                           R.right - R.left, R.bottom - R.top, Parent, nullptr, nullptr, nullptr);
  win::SendMessageA(child, win::WM_SETFONT, win::SendMessageA(Dialog, win::WM_GETFONT, 0, 0), 0);
  return child;
}

// Two 16 x 16 pictures of our own: a green round "refresh" and a red cross "remove", on fuchsia.
win::HIMAGELIST MakeToolImages() {
  constexpr int kSize = 16;
  // One strip 32 pixels wide holds both pictures side by side, the second starting at column 16.
  // Pixels are 0x00RRGGBB while the mask colour below is 0x00BBGGRR; fuchsia reads the same both
  // ways.
  std::vector<std::uint32_t> bits(2 * kSize * kSize, 0x00FF00FF);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Doubled distances keep the centre, 7.5, in whole numbers: x = 0 gives -15 and x = 15 gives
      // 15. The ring between 7 and 14 is thus 3.5 to 7 pixels from the centre.
      const int dx = 2 * x - (kSize - 1), dy = 2 * y - (kSize - 1);
      const int d2 = dx * dx + dy * dy;
      if (d2 <= 14 * 14 && d2 >= 7 * 7) bits[y * 2 * kSize + x] = 0x002E8B57;
      const bool onCross = (x - y <= 1 && y - x <= 1) || (x + y >= kSize - 2 && x + y <= kSize);
      if (x > 1 && x < kSize - 2 && onCross) bits[y * 2 * kSize + kSize + x] = 0x00C0392B;
    }
  }
  const win::HBITMAP strip = win::CreateBitmap(2 * kSize, kSize, 1, 32, bits.data());
  const win::HIMAGELIST list = win::ImageList_Create(kSize, kSize, win::ILC_COLOR24 | win::ILC_MASK, 2, 0);
  // The list cuts the strip into 16-pixel images and keeps its own copy, so the bitmap can go.
  win::ImageList_AddMasked(list, strip, 0x00FF00FF);
  win::DeleteObject(strip);
  return list;
}

void FillToolBar(win::HWND Bar) {
  // Tells the bar the structure's size and must come before buttons are added.
  win::SendMessageA(Bar, win::TB_BUTTONSTRUCTSIZE, sizeof(win::TBBUTTON), 0);
  // The bar does not own the image list; the WM_DESTROY case takes it back and frees it.
  win::SendMessageA(Bar, win::TB_SETIMAGELIST, 0, reinterpret_cast<win::LPARAM>(MakeToolImages()));
  static const char* const texts[] = {"Refresh", "Remove"};
  win::TBBUTTON buttons[2];
  for (int i = 0; i < 2; ++i) {
    buttons[i].iBitmap = i;
    buttons[i].idCommand = 200 + i;
    buttons[i].fsState = win::TBSTATE_ENABLED;
    buttons[i].fsStyle = win::BTNS_BUTTON;
    buttons[i].iString = reinterpret_cast<win::INT_PTR>(texts[i]);
  }
  win::SendMessageA(Bar, win::TB_ADDBUTTONSA, 2, reinterpret_cast<win::LPARAM>(buttons));
}

void FillNestedDialog(win::HWND Dialog) {
  const win::HWND nested = win::GetDlgItem(Dialog, IdNested);
  MakeChild(Dialog, nested, "Button", "Update", win::BS_GROUPBOX, {0, 0, 116, 60});
  const win::HWND onStart =
      MakeChild(Dialog, nested, "Button", "Every start", win::BS_AUTOCHECKBOX | win::WS_TABSTOP, {8, 14, 108, 26});
  win::SendMessageA(onStart, win::BM_SETCHECK, win::BST_CHECKED, 0);
  MakeChild(Dialog, nested, "Button", "In the background", win::BS_AUTOCHECKBOX | win::WS_TABSTOP, {8, 30, 108, 42});
}

void FillPanel(win::HWND Dialog) {
  const win::HWND panel = win::GetDlgItem(Dialog, IdPanel);
  MakeChild(Dialog, panel, "Static", "Feeds:", win::SS_LEFT, {6, 4, 100, 14});
  const win::HWND list = MakeChild(Dialog, panel, "ListBox", "",
                                   win::WS_BORDER | win::WS_VSCROLL | win::LBS_NOINTEGRALHEIGHT, {6, 16, 108, 90});
  for (const char* feed : {"Morning news", "Weather", "Town council", "Night trains", "Markets", "Letters"})
    win::SendMessageA(list, win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(feed));
  win::SendMessageA(list, win::LB_SETCURSEL, 1, 0);
}

// The feed's colour, drawn by the program itself.
void DrawSwatch(const win::DRAWITEMSTRUCT& Item) {
  const win::HBRUSH frame = win::CreateSolidBrush(win::RGB(0x40, 0x30, 0x20));
  const win::HBRUSH face = win::CreateSolidBrush(win::RGB(0xE6, 0x7E, 0x22));
  win::RECT r = Item.rcItem;
  win::FillRect(Item.hDC, &r, frame);
  r = {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
  win::FillRect(Item.hDC, &r, face);
  win::DeleteObject(face);
  win::DeleteObject(frame);
}

win::INT_PTR ForeignDialogProc(win::HWND Dialog, win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
  switch (Msg) {
    case win::WM_INITDIALOG:
      FillToolBar(win::GetDlgItem(Dialog, IdToolBar));
      FillNestedDialog(Dialog);
      FillPanel(Dialog);
      // The low word is the maximum and the high word the minimum: 5 to 240, with the edit's
      // initial 30 inside.
      win::SendDlgItemMessageA(Dialog, IdSpin, win::UDM_SETRANGE, 0, win::MAKELPARAM(240, 5));
      return win::TRUE;
    case win::WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const win::DRAWITEMSTRUCT*>(LParam);
      if (item.CtlID != IdSwatch) return win::FALSE;
      DrawSwatch(item);
      return win::TRUE;
    }
    case win::WM_COMMAND:
      if (win::LOWORD(WParam) == win::IDOK || win::LOWORD(WParam) == win::IDCANCEL) {
        win::EndDialog(Dialog, win::LOWORD(WParam));
        return win::TRUE;
      }
      return win::FALSE;
    case win::WM_DESTROY: {
      const win::HWND bar = win::GetDlgItem(Dialog, IdToolBar);
      // Setting a null list returns the former one. The bar is still there, as a parent gets
      // WM_DESTROY before its children.
      win::ImageList_Destroy(reinterpret_cast<win::HIMAGELIST>(win::SendMessageA(bar, win::TB_SETIMAGELIST, 0, 0)));
      return win::FALSE;
    }
  }
  return win::FALSE;
}

}  // namespace

win::HWND ShowForeignDialog(win::HWND Owner) {
  RegisterPanelClass();
  const win::HWND dialog = win::CreateDialogIndirectParamA(nullptr, Template().Get(), Owner, ForeignDialogProc, 0);
  // The template lacks WS_VISIBLE, so a modeless dialog stays hidden until shown here.
  if (dialog) win::ShowWindow(dialog, win::SW_SHOW);
  return dialog;
}

int RunForeignDialog(win::HWND Owner) {
  RegisterPanelClass();
  return static_cast<int>(win::DialogBoxIndirectParamA(nullptr, Template().Get(), Owner, ForeignDialogProc, 0));
}

}  // namespace dialogdemo
