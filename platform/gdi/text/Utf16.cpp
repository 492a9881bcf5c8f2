/*
 * Finds where a user-visible character ends in UTF-16 text, using HarfBuzz's Unicode categories to
 * recognise the marks that belong to it.
 */
#include "platform/gdi/text/Utf16.h"

#include "platform/gdi/text/HarfBuzz.h"

namespace win {

bool IsCombiningMark(char32_t ch) {
  switch (HarfBuzz().hb_unicode_general_category(HarfBuzz().hb_unicode_funcs_get_default(), ch)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
    default: return false;
  }
}

std::size_t ClusterEnd(std::u16string_view text, std::size_t index) {
  if (index >= text.size()) return text.size();
  std::size_t units = 1;
  CodePointAt(text, index, &units);
  index += units;
  // A base letter followed by two marks, one unit each, gives index + 3; a mark at the start
  // counts as the base.
  while (index < text.size()) {
    const char32_t next = CodePointAt(text, index, &units);
    if (!IsCombiningMark(next)) break;
    index += units;
  }
  return index;
}

}  // namespace win
