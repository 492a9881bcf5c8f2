/*
 * Drives one zlib inflate stream: DecodeInit opens it, each Decode call feeds it one block, and
 * DecodeEnd or the destructor closes it.
 */
#include "skin/data/LZ77Decoder.h"

#include "skin/data/GraphicErrors.h"

namespace skin {

TLZ77Decoder::~TLZ77Decoder() {
  if (m_open) inflateEnd(&m_stream);
}

void TLZ77Decoder::DecodeInit() {
  m_status = inflateInit(&m_stream);
  if (m_status < 0) throw EGraphicCompression(graphic_text::kLZ77Error);
  m_open = true;
}

void TLZ77Decoder::DecodeEnd() {
  // Cleared before inflateEnd, so that after a throw the destructor does not end the stream again.
  m_open = false;
  m_status = inflateEnd(&m_stream);
  if (m_status < 0) throw EGraphicCompression(graphic_text::kLZ77Error);
}

void TLZ77Decoder::Decode(const std::uint8_t*& source, std::uint8_t*& dest, std::size_t packedSize,
                          std::size_t unpackedSize) {
  m_stream.next_in = const_cast<Bytef*>(source);
  m_stream.avail_in = static_cast<uInt>(packedSize);
  m_stream.next_out = dest;
  m_stream.avail_out = static_cast<uInt>(unpackedSize);
  // Decode does not throw; the outcome stays in m_status.
  m_status = inflate(&m_stream, m_flushMode);
  source = m_stream.next_in;
  dest = m_stream.next_out;
}

}  // namespace skin
