#pragma once
// Making the painters' bitmaps, and moving one byte channel between a 32-bit and an 8-bit bitmap.
#include <memory>

namespace cl {
class TBitmap;
}

namespace skin {

// W x H device-independent bitmaps; the caller owns them.
std::unique_ptr<cl::TBitmap> NewBitmap24(int W, int H);
std::unique_ptr<cl::TBitmap> NewBitmap32(int W, int H);
// The size and pixel format of Bitmap; its pixels are not copied.
std::unique_ptr<cl::TBitmap> NewBitmapLike(cl::TBitmap& Bitmap);

// Channel 0 .. 3 is a byte of the 32-bit pixel (blue, green, red, alpha). Direction 0 writes the
// 8-bit values into that channel, any other value reads the channel out into the 8-bit bitmap.
// Only the area both bitmaps have is touched; a nil bitmap or another channel does nothing.
void CopyByteChannel(cl::TBitmap* Bmp32, cl::TBitmap* Bmp8, int Channel, int Direction);

}  // namespace skin
