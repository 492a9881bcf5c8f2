#pragma once
// The outcome of reading a picture: a bitmap, or the reason there is none. The platform reports and
// never throws; the class library turns a failure into its own exception.
#include "platform/Types.h"

#include <cstddef>
#include <string>

namespace win::gdi {

class PictureResult {
 public:
  static PictureResult Failure(std::string reason);
  // Takes `bitmap`; `bytesRead` is how much of the input the picture took.
  static PictureResult Success(HBITMAP bitmap, std::size_t bytesRead);

  PictureResult(PictureResult&& other) noexcept;
  PictureResult& operator=(PictureResult&& other) noexcept;
  ~PictureResult();  // deletes a bitmap nobody took

  bool Ok() const { return m_bitmap != nullptr; }
  HBITMAP Bitmap() const { return m_bitmap; }
  // The caller owns the bitmap from now on (DeleteObject).
  HBITMAP Release();
  const std::string& Error() const { return m_error; }
  // A stream goes on after the picture: this many bytes of it were the picture's.
  std::size_t BytesRead() const { return m_bytesRead; }

 private:
  PictureResult() = default;

  HBITMAP m_bitmap = nullptr;
  std::string m_error;
  std::size_t m_bytesRead = 0;
};

}  // namespace win::gdi
