#pragma once
// How a skinned control tells its children what lies behind them: its background as a bitmap or a
// colour (CmdGetBackground), the colour that stands for it, and what a control reads of its parent.
#include "classlib/Types.h"
#include "platform/Types.h"
#include "skin/paint/BackgroundQuery.h"

namespace cl {
class TControl;
}

namespace skin {

class TsCommonData;
class TsSkinManager;

// Answers a child's query; Hot picks the hot values of the section, Wnd stands in for the owner
// control of a window adapter.
void AnswerBackgroundQuery(TsCommonData& SkinData, BackgroundQuery& Query, bool Hot, win::HWND Wnd);
// The colour that stands for the control's background: its section's colour seen through its
// transparency over the parent's colour (parent weight t/100). Custom-coloured or unskinned: the
// owner's colour as stored.
cl::TColor GetControlBgColor(const TsCommonData& SkinData, bool Hot, win::HWND Wnd);
// The parent's background as a painter takes it.
void GetParentCache(TsCommonData& SkinData, CacheRef& Ref);
void GetParentCacheWnd(win::HWND Wnd, CacheRef& Ref);
// The section whose text colours Control uses: the nearest parent section that gives its own font,
// passing over mostly transparent ones; DefaultIndex when there is none (or no parent).
int GetFontSkinIndex(cl::TControl* Control, int DefaultIndex, TsSkinManager* Manager);

}  // namespace skin
