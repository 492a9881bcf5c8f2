/*
 * Answers queries for the work area and the non-client metrics through one template, which the A
 * and W calls instantiate with their own font record. Sizes come from GetSystemMetrics and the
 * work area from the current display at each call, so nothing is cached here. Whatever does not
 * match falls through to one failure exit that sets the last error.
 */
#include "platform/window/SystemParameters.h"

#include <algorithm>
#include <string_view>

#include "platform/display/DisplayBackend.h"
#include "platform/system/LastError.h"
#include "platform/window/Metrics.h"

namespace win {
namespace {

// The face and height the platform's menus use too (MenuLook), so what a program reads matches
// what it sees.
template <typename LogFont>
LogFont Tahoma(LONG weight) {
  LogFont lf{};
  // Negative means 11 units of character height; a positive value would mean cell height.
  lf.lfHeight = -11;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  constexpr std::string_view face = "Tahoma";
  // The copy adds no terminator: the zeroed record supplies it. For LOGFONTW each char is widened
  // as it is stored.
  std::copy(face.begin(), face.end(), lf.lfFaceName);
  return lf;
}

template <typename LogFont>
void FillNonClientMetrics(NonClientMetricsRecord<LogFont>& m) {
  m.iBorderWidth = GetSystemMetrics(SM_CXBORDER);
  m.iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  m.iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
  m.iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
  m.iCaptionHeight = GetSystemMetrics(SM_CYSIZE);
  m.lfCaptionFont = Tahoma<LogFont>(FW_BOLD);
  m.iSmCaptionWidth = GetSystemMetrics(SM_CXSMSIZE);
  m.iSmCaptionHeight = GetSystemMetrics(SM_CYSMSIZE);
  m.lfSmCaptionFont = Tahoma<LogFont>(FW_BOLD);
  m.iMenuWidth = GetSystemMetrics(SM_CXMENUSIZE);
  m.iMenuHeight = GetSystemMetrics(SM_CYMENUSIZE);
  m.lfMenuFont = Tahoma<LogFont>(FW_NORMAL);
  m.lfStatusFont = Tahoma<LogFont>(FW_NORMAL);
  m.lfMessageFont = Tahoma<LogFont>(FW_NORMAL);
}

template <typename LogFont>
BOOL SystemParametersInfo(UINT action, UINT uiParam, void* param) {
  using Record = NonClientMetricsRecord<LogFont>;
  if (action == SPI_GETWORKAREA && param != nullptr) {
    *static_cast<RECT*>(param) = CurrentDisplay().WorkArea();
    return TRUE;
  }
  if (action == SPI_GETNONCLIENTMETRICS && param != nullptr && uiParam == sizeof(Record)) {
    auto* metrics = static_cast<Record*>(param);
    // The caller has to set cbSize beforehand, to 340 for the A record or 500 for the W one; on a
    // mismatch the record is left untouched.
    if (metrics->cbSize == sizeof(Record)) {
      FillNonClientMetrics(*metrics);
      return TRUE;
    }
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

}  // namespace

BOOL SystemParametersInfoA(UINT action, UINT uiParam, void* param, UINT /*winIni*/) {
  return SystemParametersInfo<LOGFONTA>(action, uiParam, param);
}

BOOL SystemParametersInfoW(UINT action, UINT uiParam, void* param, UINT /*winIni*/) {
  return SystemParametersInfo<LOGFONTW>(action, uiParam, param);
}

}  // namespace win
