#pragma once
// Dialogs: the "#32770" class with its default procedure, dialogs made from in-memory templates,
// modal dialogs (the owner disabled while the dialog's own loop runs) and the dialog manager that
// moves the focus with Tab and the arrows and turns Enter and Escape into commands.
#include "platform/dialogs/DialogTypes.h"
#include "platform/window/WindowTypes.h"

namespace win {

LRESULT DefDlgProcA(HWND dialog, UINT msg, WPARAM wp, LPARAM lp);
LRESULT DefDlgProcW(HWND dialog, UINT msg, WPARAM wp, LPARAM lp);

HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dlgTemplate, HWND owner, DLGPROC proc,
                                LPARAM param);
HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dlgTemplate, HWND owner, DLGPROC proc,
                                LPARAM param);
// -1 when the dialog could not be made, or when nothing could ever end it (no input, no timer).
INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dlgTemplate, HWND owner, DLGPROC proc,
                                LPARAM param);
INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dlgTemplate, HWND owner, DLGPROC proc,
                                LPARAM param);
BOOL EndDialog(HWND dialog, INT_PTR result);

BOOL IsDialogMessageA(HWND dialog, MSG* msg);
BOOL IsDialogMessageW(HWND dialog, MSG* msg);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
BOOL MapDialogRect(HWND dialog, RECT* rect);
LONG GetDialogBaseUnits();

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int size);
UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// Leading and trailing blanks are allowed; anything else that is not a number, or a number out of
// range, gives 0 and *translated = FALSE.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT msg, WPARAM wp, LPARAM lp);
LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT msg, WPARAM wp, LPARAM lp);

namespace dialogs {
LRESULT DialogClassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
}  // namespace dialogs

}  // namespace win
