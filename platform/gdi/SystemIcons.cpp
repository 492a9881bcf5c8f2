// LoadIconA of the system's icons. Their pixels are drawn ahead from their pictures
// (SystemIconPictures.cpp): drawing them at start cost more than the rest of the first frame's icons.
#include <cstdint>

#include "platform/gdi/Icons.h"
#include "platform/gdi/SystemIconPictures.h"

namespace win {
namespace {

#include "platform/gdi/SystemIconPixels.inc"

HICON Icon(WORD id) {
  const auto pictures = gdi::SystemIconPictures();
  for (std::size_t i = 0; i < pictures.size(); ++i)
    if (pictures[i].id == id) return gdi::AddIcon(gdi::SampledIconOf(kSystemIconPixels[i]));
  return nullptr;
}

}  // namespace

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  if (instance || !IS_INTRESOURCE(name)) return nullptr;
  switch (static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name))) {
    case IDI_APPLICATION_ID: {
      static const HICON icon = Icon(IDI_APPLICATION_ID);
      return icon;
    }
    case IDI_HAND_ID: {
      static const HICON icon = Icon(IDI_HAND_ID);
      return icon;
    }
    case IDI_QUESTION_ID: {
      static const HICON icon = Icon(IDI_QUESTION_ID);
      return icon;
    }
    case IDI_EXCLAMATION_ID: {
      static const HICON icon = Icon(IDI_EXCLAMATION_ID);
      return icon;
    }
    case IDI_ASTERISK_ID: {
      static const HICON icon = Icon(IDI_ASTERISK_ID);
      return icon;
    }
  }
  return nullptr;
}

}  // namespace win
