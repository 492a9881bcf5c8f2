#pragma once
// The byte stream a picture is read from: sequential reads, a position that can be moved and a
// known size. PngMemoryInput reads from bytes held by the caller, PngStreamInput from a
// class-library stream.
#include <cstddef>
#include <cstdint>

namespace cl {
class TStream;
}

namespace skin {

class PngInput {
 public:
  virtual ~PngInput() = default;
  // Reads up to count bytes; returns how many were read (fewer only at the end).
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual std::uint64_t Position() const = 0;
  virtual void Seek(std::uint64_t position) = 0;
  virtual std::uint64_t Size() const = 0;
  std::uint64_t Remaining() const { return Size() > Position() ? Size() - Position() : 0; }
  // Reads exactly count bytes or raises EReadError.
  void ReadBuffer(void* buffer, std::size_t count);
};

class PngMemoryInput : public PngInput {
 public:
  PngMemoryInput(const void* data, std::size_t size) : m_data(static_cast<const std::uint8_t*>(data)), m_size(size) {}
  std::size_t Read(void* buffer, std::size_t count) override;
  std::uint64_t Position() const override { return m_position; }
  void Seek(std::uint64_t position) override { m_position = position; }
  std::uint64_t Size() const override { return m_size; }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::uint64_t m_position = 0;
};

class PngStreamInput : public PngInput {
 public:
  // The stream's size is taken once: it does not change while a picture is read from it.
  explicit PngStreamInput(cl::TStream& stream);
  std::size_t Read(void* buffer, std::size_t count) override;
  std::uint64_t Position() const override;
  void Seek(std::uint64_t position) override;
  std::uint64_t Size() const override { return m_size; }

 private:
  cl::TStream& m_stream;
  std::uint64_t m_size;
};

}  // namespace skin
