#pragma once
// The outcome of reading a picture: a bitmap (or an icon), or the reason there is none. The platform
// reports and never throws; the class library turns a failure into its own exception.
#include <cstddef>
#include <string>

#include "platform/Types.h"

namespace win::gdi {

template <typename Handle>
class ReadResult {
 public:
  static ReadResult Failure(std::string reason);
  // Takes `handle`; `bytesRead` is how much of the input the picture took.
  static ReadResult Success(Handle handle, std::size_t bytesRead);

  ReadResult(ReadResult&& other) noexcept;
  ReadResult& operator=(ReadResult&& other) noexcept;
  ~ReadResult();  // deletes what nobody took

  bool Ok() const { return m_handle != nullptr; }
  Handle Get() const { return m_handle; }
  // The caller owns the handle from now on (DeleteObject for bitmaps, DestroyIcon for icons).
  Handle Release();
  const std::string& Error() const { return m_error; }
  // A stream goes on after the picture: this many bytes of it were the picture's.
  std::size_t BytesRead() const { return m_bytesRead; }

 private:
  ReadResult() = default;

  Handle m_handle = nullptr;
  std::string m_error;
  std::size_t m_bytesRead = 0;
};

using PictureResult = ReadResult<HBITMAP>;
using IconResult = ReadResult<HICON>;

}  // namespace win::gdi
