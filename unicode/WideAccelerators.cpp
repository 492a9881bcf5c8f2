#include "unicode/WideAccelerators.h"

#include "classlib/Format.h"
#include "classlib/menus/Hotkeys.h"
#include "platform/system/CodePage.h"
#include "unicode/UniErrors.h"

namespace vesp {
int WideGetHotkeyPos(const cl::WideString& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return static_cast<int>(i);
    ++i;
  }
  return -1;
}

char16_t WideGetHotkey(const cl::WideString& caption) {
  const int position = WideGetHotkeyPos(caption);
  return position < 0 ? 0 : caption[static_cast<std::size_t>(position) + 1];
}

cl::WideString WideStripHotkey(const cl::WideString& caption) { return cl::StripHotkeyOf(caption); }

bool WideSameCaption(const cl::WideString& a, const cl::WideString& b) { return WideStripHotkey(a) == WideStripHotkey(b); }

cl::WideString SyncHotKeyPosition(const cl::String& ansiCaption, const cl::WideString& wideCaption) {
  const cl::WideString text = WideStripHotkey(wideCaption);
  const cl::String ansiText = cl::StripHotkey(ansiCaption);
  if (win::WideToAnsi(text) != ansiText || text.size() != ansiText.size())
    throw EUniInternalError(cl::Format("Internal Error: SyncHotKeyPosition Failed (\"%s\" <> \"%s\").",
                                       {ansiCaption, win::WideToAnsi(wideCaption)}));
  // Walk the 8-bit caption, taking each shown character from the wide text instead.
  cl::WideString result;
  std::size_t next = 0;
  for (std::size_t i = 0; i < ansiCaption.size(); ++i) {
    if (ansiCaption[i] == '&') {
      result += u'&';
      if (i + 1 < ansiCaption.size() && ansiCaption[i + 1] == '&') {
        result += u'&';
        ++i;
        ++next;
      }
      continue;
    }
    result += text[next++];
  }
  return result;
}

}  // namespace vesp
