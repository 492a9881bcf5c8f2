#pragma once
// The check glyph of a check box or radio button: the mask of the skin's GLOBALINFO section that
// shows its check state, the mask's state row, and the glyph's place beside the text.
#include "classlib/Types.h"
#include "platform/Types.h"

namespace skin {

struct TsLoadedSkin;

inline constexpr int CheckUnchecked = 0;
inline constexpr int CheckChecked = 1;
inline constexpr int CheckIndeterminate = 2;

// From a BM_GETSTATE answer; indeterminate wins over checked.
int CheckStateOf(win::UINT ButtonState);
// The mask's state: 2 pushed, 1 focused or under the mouse, else 0.
int GlyphStateOf(win::UINT ButtonState, bool UnderMouse);
// The GLOBALINFO mask for the kind of Style in CheckState; -1 when the skin has none.
int GlyphMaskIndex(const TsLoadedSkin& Skin, win::DWORD Style, int CheckState);
// The glyph of mask MaskIndex in a control of Size, centred vertically: flush right with
// BS_LEFTTEXT, else flush left. Empty for a negative index.
cl::TRect GlyphRectByMask(const TsLoadedSkin& Skin, int MaskIndex, cl::TPoint Size, win::DWORD Style);
// The width of the column the glyph takes: that of the checked glyph, 16 when the skin has none.
int CheckGlyphWidth(const TsLoadedSkin& Skin, cl::TPoint Size, win::DWORD Style);

}  // namespace skin
