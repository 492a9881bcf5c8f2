#pragma once
// System-wide parameters a program may ask for. Only the non-client metrics are kept: the sizes of
// the fixed metrics table and the fonts the platform draws captions, menus and messages with.
#include "platform/Types.h"
#include "platform/gdi/text/LogFont.h"

namespace win {

inline constexpr UINT SPI_GETNONCLIENTMETRICS = 0x0029;
inline constexpr UINT SPI_GETWORKAREA = 0x0030;

// The record without the padded border width, as programs of the classic desktop pass it; the ANSI
// and wide records differ only in their fonts.
template <typename LogFont>
struct NonClientMetricsRecord {
  UINT cbSize;
  int iBorderWidth;
  int iScrollWidth;
  int iScrollHeight;
  int iCaptionWidth;
  int iCaptionHeight;
  LogFont lfCaptionFont;
  int iSmCaptionWidth;
  int iSmCaptionHeight;
  LogFont lfSmCaptionFont;
  int iMenuWidth;
  int iMenuHeight;
  LogFont lfMenuFont;
  LogFont lfStatusFont;
  LogFont lfMessageFont;
};
using NONCLIENTMETRICSA = NonClientMetricsRecord<LOGFONTA>;
using NONCLIENTMETRICSW = NonClientMetricsRecord<LOGFONTW>;
static_assert(sizeof(NONCLIENTMETRICSA) == 340, "NONCLIENTMETRICSA is read and written as 340 bytes");
static_assert(sizeof(NONCLIENTMETRICSW) == 500, "NONCLIENTMETRICSW is read and written as 500 bytes");

// SPI_GETNONCLIENTMETRICS fills the record at param when its cbSize and uiParam both give its size;
// SPI_GETWORKAREA fills the RECT at param with the screen less the desktop's panels (screen
// coordinates); FALSE with ERROR_INVALID_PARAMETER otherwise, and for any other action.
// The wide call fills a NONCLIENTMETRICSW by the same rules.
BOOL SystemParametersInfoA(UINT action, UINT uiParam, void* param, UINT winIni);
BOOL SystemParametersInfoW(UINT action, UINT uiParam, void* param, UINT winIni);

}  // namespace win
