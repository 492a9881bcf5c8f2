#pragma once
// The inflater binding of the PNG reader: one zlib stream, fed chunk by chunk, inflating into
// whatever buffer the caller names.
#include <cstddef>
#include <cstdint>

#include <zlib.h>

namespace skin {

class TLZ77Decoder {
 public:
  explicit TLZ77Decoder(int flushMode) : m_flushMode(flushMode) {}
  ~TLZ77Decoder();
  TLZ77Decoder(const TLZ77Decoder&) = delete;
  TLZ77Decoder& operator=(const TLZ77Decoder&) = delete;

  // Both raise EGraphicCompression when zlib refuses.
  void DecodeInit();
  void DecodeEnd();
  // Inflates from Source into Dest and moves both pointers past what was used and produced.
  void Decode(const std::uint8_t*& source, std::uint8_t*& dest, std::size_t packedSize, std::size_t unpackedSize);
  int Status() const { return m_status; }
  std::size_t AvailableInput() const { return m_stream.avail_in; }
  std::size_t AvailableOutput() const { return m_stream.avail_out; }

 private:
  z_stream m_stream{};
  int m_status = Z_OK;
  int m_flushMode;
  bool m_open = false;
};

}  // namespace skin
