/*
 * Converts the window text to ANSI and strips its tags before PaintText draws it.
 */
#include "skin/adapters/acLinkWnd.h"

#include "platform/system/CodePage.h"
#include "skin/adapters/StaticLook.h"

namespace skin {

void TacLinkWnd::PaintContent() { PaintText(LinkTextWithoutTags(win::WideToAnsi(WndText))); }

}  // namespace skin
