/*
 * Prepares a control's hint for the wide hint window. The text and shortcut go into one shared
 * record whose address is handed out in HintData, so the next call overwrites what an earlier one
 * stored.
 */
#include "unicode/WideHint.h"

#include "classlib/forms/Application.h"
#include "classlib/forms/HintWindow.h"
#include "unicode/UniCustomHintWindow.h"
#include "unicode/UniPlatform.h"
#include "unicode/WideControlText.h"

namespace uni {

TWideHintRecord& WideHintRecord() {
  static TWideHintRecord record;
  return record;
}

void PrepareWideHint(cl::TControl* control, cl::THintInfo& info) {
  if (!IsUnicodePlatform()) return;
  // An application that chose its own hint window class keeps it.
  if (info.HintWindowClass.ClassInfo == &cl::THintWindow::StaticClass())
    info.HintWindowClass = cl::HintWindowClassOf<TUniCustomHintWindow>();
  // The chain is searched with whole hints and the short part cut afterwards.
  WideHintRecord().WideHint = WideShortHint(WideControlChainHint(control));
  WideHintRecord().ShortCut = cl::HintShortCut(control);
  info.HintData = &WideHintRecord();
}

}  // namespace uni
