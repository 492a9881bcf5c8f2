/*
 * Moves bytes between memory, files and program resources through one set of Read, Write and Seek
 * calls. The base class helpers are built on those calls: ReadBuffer and WriteBuffer turn a short
 * transfer into an exception, and copying, loading and saving go through them. Memory streams read
 * from a pointer and a size kept in TCustomMemoryStream, so a descendant that changes its storage
 * must set both again. A file stream owns a POSIX descriptor until its destructor closes it.
 */
#include "classlib/Streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/FileUtils.h"
#include "classlib/Format.h"
#include "classlib/Resources.h"

namespace cl {

Int64 TStream::Size() {
  // The size is found by seeking to the end, so the old position is noted first and restored
  // afterwards.
  const Int64 position = Seek(0, soCurrent);
  const Int64 size = Seek(0, soEnd);
  Seek(position, soBeginning);
  return size;
}

void TStream::SetSize(Int64) {}

void TStream::ReadBuffer(void* buffer, Int64 count) {
  // A zero count never reaches Read, so an empty buffer with a null pointer is accepted here.
  if (count != 0 && Read(buffer, count) != count) throw EReadError();
}

void TStream::WriteBuffer(const void* buffer, Int64 count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError();
}

Int64 TStream::CopyFrom(TStream& source, Int64 count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  // Blocks hold at most 0xF000 (61440) bytes: a count of 100000 is copied as 61440 and then 38560.
  std::vector<Byte> buffer(static_cast<std::size_t>(std::min<Int64>(count, 0xF000)));
  for (Int64 left = count; left > 0;) {
    const Int64 n = std::min<Int64>(left, static_cast<Int64>(buffer.size()));
    source.ReadBuffer(buffer.data(), n);
    WriteBuffer(buffer.data(), n);
    left -= n;
  }
  return count;
}

Int64 TCustomMemoryStream::Read(void* buffer, Int64 count) {
  // Seek does not clamp, so the position can be negative or past the end; both read as end of
  // data.
  if (count <= 0 || m_position < 0 || m_position >= m_size) return 0;
  const Int64 n = std::min(count, m_size - m_position);
  std::memcpy(buffer, m_memory + m_position, static_cast<std::size_t>(n));
  m_position += n;
  return n;
}

Int64 TCustomMemoryStream::Seek(Int64 offset, TSeekOrigin origin) {
  switch (origin) {
    case soBeginning: m_position = offset; break;
    case soCurrent: m_position += offset; break;
    // The offset is added to the size, so going back from the end takes a negative one: size 10
    // and offset -4 give 6.
    case soEnd: m_position = m_size + offset; break;
  }
  return m_position;
}

void TCustomMemoryStream::SaveToStream(TStream& stream) { stream.WriteBuffer(m_memory, m_size); }

void TCustomMemoryStream::SaveToFile(const String& fileName) {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

Int64 TMemoryStream::Write(const void* buffer, Int64 count) {
  if (count <= 0 || m_position < 0) return 0;
  const Int64 end = m_position + count;
  // Growing comes before the copy because it can move the storage. With size 4 and position 10,
  // writing 3 bytes grows to 13 and leaves bytes 4 to 9 zero.
  if (end > Size()) SetSize(end);
  std::memcpy(m_data.data() + m_position, buffer, static_cast<std::size_t>(count));
  m_position = end;
  return count;
}

void TMemoryStream::Resize(Int64 size) {
  if (size < 0) throw EStreamError(SMemoryStreamError);
  m_data.resize(static_cast<std::size_t>(size));
  // The vector may have reallocated, so the base's pointer and size are refreshed before anything
  // reads through them.
  SetPointer(m_data.data(), size);
  if (m_position > size) m_position = size;
}

void TMemoryStream::SetSize(Int64 size) {
  const std::size_t old = m_data.size();
  Resize(size);
  if (m_data.size() > old) std::fill(m_data.begin() + static_cast<std::ptrdiff_t>(old), m_data.end(), Byte{0});
}

void TMemoryStream::Clear() {
  SetSize(0);
  // Resize pulls back a position past the end but leaves a negative one, hence the explicit reset.
  m_position = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream) {
  stream.SetPosition(0);
  const Int64 size = stream.Size();
  // Resize skips the zero fill because ReadBuffer overwrites all the bytes or throws.
  Resize(size);
  stream.ReadBuffer(m_data.data(), size);
  m_position = 0;
}

void TMemoryStream::LoadFromFile(const String& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

TFileStream::TFileStream(const String& fileName, Word mode) : m_fileName(fileName) {
  const String path = HostPath(fileName);
  // All the bits of fmCreate must be set, so share flags such as 0x0020 do not select creation.
  if ((mode & fmCreate) == fmCreate) {
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_fd < 0) throw EFCreateError(Format(SFCreateError, {fileName, SystemErrorText(errno)}));
    return;
  }
  m_fd = OpenHost(path, mode);
  if (m_fd < 0) throw EFOpenError(Format(SFOpenError, {fileName, SystemErrorText(errno)}));
}

int TFileStream::OpenHost(const String& hostPath, Word mode) {
  // The low two bits choose the access; fmOpenRead | fmShareDenyWrite is 0x0020, which masks to 0
  // and opens read-only.
  const int access = (mode & 3) == fmOpenWrite ? O_WRONLY : (mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  const int fd = ::open(hostPath.c_str(), access | O_CLOEXEC);
  // A directory opens read-only here but is no file to the library.
  struct stat info {};
  if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    // Set after close, which may itself change errno.
    errno = EISDIR;
    return -1;
  }
  return fd;
}

std::unique_ptr<TFileStream> TFileStream::OpenExisting(const String& fileName, Word mode) {
  if (fileName.empty()) return nullptr;
  const int fd = OpenHost(HostPath(fileName), mode);
  // These three errors mean that no such file exists or that it is a folder; others, such as
  // denied access, throw below.
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR || errno == EISDIR)) return nullptr;
  if (fd < 0) throw EFOpenError(Format(SFOpenError, {fileName, SystemErrorText(errno)}));
  // The constructor taking a descriptor is private, so make_unique could not call it.
  return std::unique_ptr<TFileStream>(new TFileStream(fileName, Opened{fd}));
}

TFileStream::~TFileStream() {
  if (m_fd >= 0) ::close(m_fd);
}

Int64 TFileStream::Read(void* buffer, Int64 count) {
  Int64 total = 0;
  while (count > total) {
    const ssize_t n = ::read(m_fd, static_cast<Byte*>(buffer) + total, static_cast<std::size_t>(count - total));
    // A signal can interrupt the call before any byte moves; that is retried, while end of file or
    // another error ends the loop with the bytes moved so far.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

Int64 TFileStream::Write(const void* buffer, Int64 count) {
  Int64 total = 0;
  while (count > total) {
    const ssize_t n = ::write(m_fd, static_cast<const Byte*>(buffer) + total, static_cast<std::size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

Int64 TFileStream::Seek(Int64 offset, TSeekOrigin origin) {
  const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  return ::lseek(m_fd, offset, whence);
}

void TFileStream::SetSize(Int64 size) {
  if (::ftruncate(m_fd, size) != 0) throw EStreamError(SWriteError);
  // ftruncate leaves the file offset alone, so a position beyond the new end is pulled back to it.
  if (Position() > size) SetPosition(size);
}

TResourceStream::TResourceStream(win::HINSTANCE, const String& name, const char* type) {
  const TResourceBlock* block = FindResourceBlock(type, name);
  if (!block) throw EResNotFound(Format(SResNotFound, {name}));
  // The stream reads the resource block in place, without a copy of its own.
  SetPointer(block->data, static_cast<Int64>(block->size));
}

Int64 TResourceStream::Write(const void*, Int64) { throw EStreamError(SCantWriteResourceStream); }

}  // namespace cl
