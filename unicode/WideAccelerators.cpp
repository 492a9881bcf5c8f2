/*
 * Compares and rebuilds captions by what they show, with the accelerator marks set aside.
 * SyncHotKeyPosition takes the marks from the 8-bit caption and the characters from the wide one.
 */
#include "unicode/WideAccelerators.h"

#include "classlib/Format.h"
#include "classlib/menus/Hotkeys.h"
#include "platform/gdi/text/Utf16.h"
#include "platform/system/CodePage.h"
#include "unicode/UniErrors.h"

namespace uni {

cl::WideString WideStripHotkey(const cl::WideString& caption) { return cl::StripHotkeyOf(caption); }

bool WideSameCaption(const cl::WideString& a, const cl::WideString& b) {
  return WideStripHotkey(a) == WideStripHotkey(b);
}

cl::WideString SyncHotKeyPosition(const cl::String& ansiCaption, const cl::WideString& wideCaption) {
  const cl::WideString text = WideStripHotkey(wideCaption);
  // Compared in the code page, since the 8-bit caption has no more than that to offer. The walk
  // below relies on this match to keep both texts in step.
  if (win::WideToAnsi(text) != cl::StripHotkey(ansiCaption))
    throw EUniInternalError(cl::Format("Internal Error: SyncHotKeyPosition Failed (\"%s\" <> \"%s\").",
                                       {ansiCaption, win::WideToAnsi(wideCaption)}));
  // Walk the 8-bit caption, taking each shown character from the wide text instead: one byte
  // stands for one character, a surrogate pair as well.
  cl::WideString result;
  std::size_t next = 0;
  auto take = [&] {
    std::size_t units = 1;
    win::CodePointAt(text, next, &units);
    result.append(text, next, units);
    next += units;
  };
  for (std::size_t i = 0; i < ansiCaption.size(); ++i) {
    if (ansiCaption[i] != '&') {
      take();
    } else if (i + 1 < ansiCaption.size() && ansiCaption[i + 1] == '&') {
      // For "A&&B" the shown text is "A&B": the mark is added here, take() supplies the shown
      // ampersand, and the second mark is skipped.
      result += u'&';
      take();
      ++i;
    } else {
      result += u'&';
    }
  }
  return result;
}

}  // namespace uni
