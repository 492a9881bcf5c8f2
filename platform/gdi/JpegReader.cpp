#include "platform/gdi/JpegReader.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/gdi/BitmapObject.h"

namespace win::gdi {
namespace {

// Beyond these a picture is refused before the library or we allocate for it.
constexpr long long kMaxPixels = 1LL << 26;
constexpr long kMaxLibraryMemory = 512L << 20;

// The library reports errors by calling back; we leave through longjmp to the decoding frame. Every
// frame between the two is the library's own or a plain function below: nothing with a destructor.
struct ErrorManager {
  jpeg_error_mgr base;  // first, so that the library's pointer is ours too
  std::jmp_buf exit;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void LeaveWithError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->exit, 1);
}

// Warnings about damaged data are borne, except running out of data (in the file or in a segment):
// that picture is not all there.
void OnMessage(j_common_ptr info, int level) {
  if (level >= 0) return;
  if (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER) LeaveWithError(info);
  ++info->err->num_warnings;
}

// Plain data only: it lives across setjmp.
struct Decoding {
  const std::uint8_t* data;
  std::size_t size;
  jpeg_decompress_struct info;
  ErrorManager errors;
  BitmapObject* bitmap;  // owned by the caller through `allocate`
  std::unique_ptr<BitmapObject>* owner;
  std::size_t bytesRead;
};

BitmapObject* Allocate(std::unique_ptr<BitmapObject>& owner, int width, int height) noexcept {
  BitmapObject::Format format;
  format.width = width;
  format.height = height;
  format.bitsPerPixel = 24;
  format.topDown = true;
  format.dibSection = true;
  try {
    owner = BitmapObject::Make(format);
  } catch (const std::bad_alloc&) {
    owner.reset();
  }
  return owner && owner->Bits() ? owner.get() : nullptr;
}

// Adobe's CMYK pictures store their inks inverted; others store them as they are.
void CmykToBgr(const JSAMPLE* cmyk, std::uint8_t* bgr, JDIMENSION width, bool inverted) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
    const unsigned k = inverted ? cmyk[3] : 255 - cmyk[3];
    for (int channel = 0; channel < 3; ++channel) {
      const unsigned ink = inverted ? cmyk[channel] : 255 - cmyk[channel];
      bgr[2 - channel] = static_cast<std::uint8_t>((ink * k + 127) / 255);
    }
  }
}

bool Decode(Decoding& d) {
  d.info.err = jpeg_std_error(&d.errors.base);
  d.errors.base.error_exit = LeaveWithError;
  d.errors.base.emit_message = OnMessage;
  if (setjmp(d.errors.exit)) {
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  jpeg_create_decompress(&d.info);
  d.info.mem->max_memory_to_use = kMaxLibraryMemory;
  jpeg_mem_src(&d.info, d.data, static_cast<unsigned long>(d.size));
  jpeg_read_header(&d.info, TRUE);
  if (static_cast<long long>(d.info.image_width) * d.info.image_height > kMaxPixels) {
    std::snprintf(d.errors.message, sizeof d.errors.message, "the picture is too large (%u x %u)", d.info.image_width,
                  d.info.image_height);
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
  d.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  jpeg_start_decompress(&d.info);
  d.bitmap = Allocate(*d.owner, static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height));
  if (!d.bitmap) {
    std::snprintf(d.errors.message, sizeof d.errors.message, "out of memory for a picture of %u x %u",
                  d.info.output_width, d.info.output_height);
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  JSAMPARRAY inks = cmyk ? (*d.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE,
                                                       d.info.output_width * 4, 1)
                         : nullptr;
  while (d.info.output_scanline < d.info.output_height) {
    std::uint8_t* row = d.bitmap->View().Row(static_cast<int>(d.info.output_scanline));
    JSAMPROW into = cmyk ? inks[0] : row;
    jpeg_read_scanlines(&d.info, &into, 1);
    if (cmyk) CmykToBgr(inks[0], row, d.info.output_width, d.info.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&d.info);
  d.bytesRead = d.size - d.info.src->bytes_in_buffer;
  jpeg_destroy_decompress(&d.info);
  return true;
}

}  // namespace

PictureResult ReadJpeg(std::span<const std::uint8_t> data) {
  if (data.empty()) return PictureResult::Failure("not a JPEG file (no data)");
  std::unique_ptr<BitmapObject> bitmap;
  Decoding d{};
  d.data = data.data();
  d.size = data.size();
  d.owner = &bitmap;
  if (!Decode(d)) return PictureResult::Failure(std::string("the JPEG picture cannot be read: ") + d.errors.message);
  return PictureResult::Success(static_cast<HBITMAP>(AddObject(std::move(bitmap))), d.bytesRead);
}

}  // namespace win::gdi
