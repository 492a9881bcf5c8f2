#pragma once
// The pixel formats of a bitmap, in a header of their own so that code that only converts pixels
// need not see the bitmap class.

namespace cl {

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

}  // namespace cl
