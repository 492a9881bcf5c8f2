#pragma once
// What a skinned static paints: which statics keep their own look, the flags of its text, and the
// text of a link window without its link tags.
#include <string>

#include "classlib/Types.h"
#include "platform/Types.h"

namespace skin {

// A static that takes the keyboard, has a static edge, or is of a type the skinned look cannot draw
// (rectangles, frames, metafiles, owner-drawn ones) keeps the look the control gives itself.
// Texts, icons and bitmaps are skinned.
bool StaticKeepsOwnLook(win::DWORD Style, win::DWORD ExStyle);
// DrawText flags of a static's text: wrapped, tabs expanded, unclipped, aligned and with or without
// prefixes as its style says.
unsigned StaticTextFlags(win::DWORD Style);
// The rectangle of the text in a static of Size: left-aligned text may run four pixels beyond the
// right edge, so that a caption measured by the system does not wrap early; centred and right-aligned
// text keeps to the static.
cl::TRect StaticTextRect(win::DWORD Style, cl::TPoint Size);
// A link window's text with every "<A>" and "</A>" taken out; other spellings stay.
std::string LinkTextWithoutTags(const std::string& Text);

}  // namespace skin
