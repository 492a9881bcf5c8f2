#pragma once
// The text functions of the drawing interface: fonts, metrics, measuring and drawing text.
// 8-bit texts are in the ANSI code page (1252).
#include "platform/gdi/Gdi.h"
#include "platform/gdi/text/LogFont.h"
#include "platform/gdi/text/TextConstants.h"
#include "platform/gdi/text/TextMetric.h"

namespace win {

HFONT CreateFontIndirectA(const LOGFONTA* logFont);
HFONT CreateFontIndirectW(const LOGFONTW* logFont);
// GetObjectA answers a font's LOGFONTA; this answers its LOGFONTW (and what GetObjectA does for
// every other kind of object).
int GetObjectW(HGDIOBJ object, int size, LPVOID out);

BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics);
BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics);
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size);

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int count);
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx);
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* dx);

// count -1: the text runs to its terminating NUL. Answers the text's height (see DrawTextLayout.h),
// 0 on failure.
int DrawTextA(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format);
int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);

}  // namespace win
