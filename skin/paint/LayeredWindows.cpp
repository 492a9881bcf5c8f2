/*
 * Binds UpdateLayeredWindow at run time and turns the key-coloured corner pixels of a border mask
 * into rectangles in window coordinates. LayeredWindowsAvailable is false until InitLayeredWindows
 * has found the entry point, and again after DoneLayeredWindows. The corner scan does not depend
 * on that: CollectMaskCornerRuns works out the image's geometry, and ScanCorner appends the runs
 * row by row.
 */
#include "skin/paint/LayeredWindows.h"

#include <algorithm>
#include <cstdint>

#include "classlib/graphics/Bitmap.h"
#include "platform/system/Modules.h"
#include "skin/data/RectUtils.h"
#include "skin/paint/MasterBitmap.h"

namespace skin {

TUpdateLayeredWindow UpdateLayeredWindowProc = nullptr;

namespace {
win::HMODULE g_user32 = nullptr;

struct CornerScan {
  cl::TBitmap& source;
  int sy, rows, rowOffset;
};

bool IsKey(cl::TBitmap& Source, int X, int Y, int BytesPerPixel) {
  if (X < 0 || Y < 0 || X >= Source.Width() || Y >= Source.Height()) return false;
  // The first and third bytes are both 0xFF, so red and blue may come in either order; a fourth
  // byte is not looked at.
  const auto* p = static_cast<const std::uint8_t*>(Source.ScanLine(Y)) + X * BytesPerPixel;
  return p[0] == 0xFF && p[1] == 0x00 && p[2] == 0xFF;
}

// The key-coloured runs of image columns FirstX .. FirstX + Columns - 1, placed at window column
// x + Shift.
void ScanCorner(TAOR& Runs, const CornerScan& S, int FirstX, int Columns, int Shift, int ImageX) {
  const int bpp = S.source.PixelFormat() == cl::pf32bit ? 4 : 3;
  for (int y = 0; y < S.rows; ++y) {
    bool open = false;
    cl::TRect run{};
    for (int x = FirstX; x < FirstX + Columns; ++x) {
      if (IsKey(S.source, ImageX + x, S.sy + y, bpp)) {
        if (open) {
          ++run.right;
        } else {
          // Half-open and one row high: with Shift 0 and RowOffset 5, key pixels in columns 0 and
          // 1 of row 0 end as {0, 5, 2, 6}.
          run = {x + Shift, y + S.rowOffset, x + Shift + 1, y + S.rowOffset + 1};
          open = true;
        }
      } else if (open) {
        Runs.push_back(run);
        open = false;
      }
    }
    // A run that reaches the last column has met no other pixel to close it.
    if (open) Runs.push_back(run);
  }
}

}  // namespace

void InitLayeredWindows() {
  g_user32 = win::LoadLibraryA("USER32");
  UpdateLayeredWindowProc =
      g_user32 ? reinterpret_cast<TUpdateLayeredWindow>(win::GetProcAddress(g_user32, "UpdateLayeredWindow")) : nullptr;
}

void DoneLayeredWindows() {
  if (g_user32) win::FreeLibrary(g_user32);
  g_user32 = nullptr;
  UpdateLayeredWindowProc = nullptr;
}

bool LayeredWindowsAvailable() { return UpdateLayeredWindowProc != nullptr; }

void CollectMaskCornerRuns(TAOR& Runs, int Width, const TsMaskData& Mask, int RowOffset, bool Bottom) {
  if (!Mask.Manager || Mask.ImageCount == 0) return;
  cl::TBitmap* source = Mask.Bmp ? Mask.Bmp.get() : MasterBitmapOf(Mask.Manager);
  if (!source || source->Empty()) return;
  const cl::TPixelFormat format = source->PixelFormat();
  if (format != cl::pf24bit && format != cl::pf32bit) return;
  const int rows = Bottom ? Mask.WB : Mask.WT;
  const int h = RectHeight(Mask.R) / (Mask.MaskType + 1);
  const int w = RectWidth(Mask.R) / Mask.ImageCount;
  const int sy = Mask.R.top + (Bottom ? h - Mask.WB : 0);
  if (source->Height() < sy + rows) return;
  const CornerScan scan{*source, sy, rows, RowOffset};
  // Corners wider than the image are cut to it.
  const int left = std::min<int>(Mask.WL, w), right = std::min<int>(Mask.WR, w);
  ScanCorner(Runs, scan, 0, left, 0, Mask.R.left);
  // The image's last column lands on Width - 1: with w 20, right 5 and Width 200, columns 15 to 19
  // go to 195 to 199.
  ScanCorner(Runs, scan, w - right, right, Width - w, Mask.R.left);
}

}  // namespace skin
