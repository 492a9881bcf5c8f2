#pragma once
// Streams: the abstract TStream with its buffer helpers, memory and file streams.
#include <memory>
#include <vector>

#include "classlib/Object.h"
#include "classlib/Resources.h"
#include "classlib/UninitializedAllocator.h"

namespace cl {

enum TSeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };

class TStream : public TObject {
  CL_CLASS(TStream, TObject)
 public:
  // Read and Write move what they can and return the number of bytes moved.
  virtual Int64 Read(void* buffer, Int64 count) = 0;
  virtual Int64 Write(const void* buffer, Int64 count) = 0;
  virtual Int64 Seek(Int64 offset, TSeekOrigin origin) = 0;

  Int64 Position() { return Seek(0, soCurrent); }
  void SetPosition(Int64 position) { Seek(position, soBeginning); }
  virtual Int64 Size();
  virtual void SetSize(Int64 size);

  // The whole count or an EReadError / EWriteError.
  void ReadBuffer(void* buffer, Int64 count);
  void WriteBuffer(const void* buffer, Int64 count);
  // Copies count bytes from source's position; count 0 copies all of source from its start.
  Int64 CopyFrom(TStream& source, Int64 count);
};

class TCustomMemoryStream : public TStream {
  CL_CLASS(TCustomMemoryStream, TStream)
 public:
  Int64 Read(void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 Size() override { return m_size; }

  const void* Memory() const { return m_memory; }
  void SaveToStream(TStream& stream);
  void SaveToFile(const String& fileName);

 protected:
  void SetPointer(const void* memory, Int64 size) {
    m_memory = static_cast<const Byte*>(memory);
    m_size = size;
  }
  Int64 m_position = 0;

 private:
  const Byte* m_memory = nullptr;
  Int64 m_size = 0;
};

class TMemoryStream : public TCustomMemoryStream {
  CL_CLASS(TMemoryStream, TCustomMemoryStream)
 public:
  Int64 Write(const void* buffer, Int64 count) override;
  void SetSize(Int64 size) override;

  void* Memory() { return m_data.data(); }
  void Clear();
  void LoadFromStream(TStream& stream);
  void LoadFromFile(const String& fileName);

 private:
  // Grows without zero-filling; SetSize zeroes what it adds, a load overwrites it.
  void Resize(Int64 size);

  std::vector<Byte, UninitializedAllocator<Byte>> m_data;
};

// File open modes; the share flags are accepted and have no effect here.
inline constexpr Word fmOpenRead = 0x0000;
inline constexpr Word fmOpenWrite = 0x0001;
inline constexpr Word fmOpenReadWrite = 0x0002;
inline constexpr Word fmShareCompat = 0x0000;
inline constexpr Word fmShareExclusive = 0x0010;
inline constexpr Word fmShareDenyWrite = 0x0020;
inline constexpr Word fmShareDenyRead = 0x0030;
inline constexpr Word fmShareDenyNone = 0x0040;
inline constexpr Word fmCreate = 0xFF00;

class TFileStream : public TStream {
  CL_CLASS(TFileStream, TStream)
 public:
  // EFCreateError or EFOpenError with the file name and the system's reason.
  TFileStream(const String& fileName, Word mode);
  ~TFileStream() override;
  // The file opened with mode (not fmCreate); null when there is no such file or it is a folder,
  // where the constructor raises EFOpenError. Other failures raise it here too.
  static std::unique_ptr<TFileStream> OpenExisting(const String& fileName, Word mode);

  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  void SetSize(Int64 size) override;

  const String& FileName() const { return m_fileName; }

 private:
  struct Opened {
    int fd;
  };
  TFileStream(const String& fileName, Opened opened) : m_fileName(fileName), m_fd(opened.fd) {}
  // The descriptor, or -1 with errno set; a folder fails with EISDIR.
  static int OpenHost(const String& hostPath, Word mode);

  String m_fileName;
  int m_fd = -1;
};

// A read-only stream over one of the program's RCDATA resources.
class TResourceStream : public TCustomMemoryStream {
  CL_CLASS(TResourceStream, TCustomMemoryStream)
 public:
  // EResNotFound "Resource %s not found" when the program has no such resource.
  TResourceStream(win::HINSTANCE instance, const String& name, const char* type);

  // EStreamError: a resource cannot be written.
  Int64 Write(const void* buffer, Int64 count) override;
};

}  // namespace cl
