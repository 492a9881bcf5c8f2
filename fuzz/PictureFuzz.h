#pragma once
// What every picture reader must hold to under arbitrary bytes: a picture read describes itself
// consistently, draws into a DC and goes away with its result; a failure says why.
#include <cstddef>
#include <cstdlib>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/PictureResult.h"

inline void CheckPicture(const win::gdi::PictureResult& result, std::size_t size) {
  if (!result.Ok()) {
    if (result.Error().empty()) std::abort();
    return;
  }
  if (result.BytesRead() > size) std::abort();
  const auto* bitmap = win::gdi::FindObjectAs<win::gdi::BitmapObject>(result.Get());
  if (!bitmap || bitmap->View().Empty()) std::abort();
  win::HDC dc = win::CreateCompatibleDC(nullptr);
  win::HGDIOBJ old = win::SelectObject(dc, result.Get());
  const win::gdi::PixelView& view = bitmap->View();
  win::GetPixel(dc, view.width - 1, view.height - 1);
  win::SetPixel(dc, 0, 0, win::RGB(1, 2, 3));
  win::SelectObject(dc, old);
  win::DeleteDC(dc);
}
