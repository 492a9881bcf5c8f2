#pragma once
// What every picture reader must hold to under arbitrary bytes: a picture read describes itself
// consistently, draws into a DC and goes away with its result; a failure says why.
#include <cstddef>
#include <cstdlib>

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Icons.h"
#include "platform/gdi/PictureResult.h"

// False when reading failed (and said why).
template <typename Handle>
bool CheckRead(const win::gdi::ReadResult<Handle>& result, std::size_t size) {
  if (!result.Ok()) {
    if (result.Error().empty()) std::abort();
    return false;
  }
  if (result.BytesRead() > size) std::abort();
  return true;
}

inline void CheckPicture(const win::gdi::PictureResult& result, std::size_t size) {
  if (!CheckRead(result, size)) return;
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

inline void CheckIcon(const win::gdi::IconResult& result, std::size_t size) {
  if (!CheckRead(result, size)) return;
  win::ICONINFO info;
  if (!win::GetIconInfo(result.Get(), &info)) std::abort();
  win::BITMAP bm;
  if (!win::GetObject(info.hbmMask, sizeof bm, &bm)) std::abort();
  win::DeleteObject(info.hbmColor);
  win::DeleteObject(info.hbmMask);
  win::HDC dc = win::CreateCompatibleDC(nullptr);
  win::HBITMAP target = win::CreateCompatibleBitmap(nullptr, 8, 8);
  win::HGDIOBJ old = win::SelectObject(dc, target);
  win::DrawIconEx(dc, -2, -2, result.Get(), 0, 0, 0, nullptr, win::DI_NORMAL);
  win::DrawIconEx(dc, 1, 1, result.Get(), 5, 3, 0, nullptr, win::DI_MASK);
  win::SelectObject(dc, old);
  win::DeleteObject(target);
  win::DeleteDC(dc);
}
