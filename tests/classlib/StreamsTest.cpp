/*
 * Checks the stream classes over memory, files and embedded resources. They share one position
 * that reads, writes and seeks move along, and plain Read and Write answer how many bytes they
 * handled, while ReadBuffer and WriteBuffer raise an exception when they fall short. Memory
 * streams are tested for growth and cutting, file streams for open modes and error texts, and
 * resource streams for lookup by name and type.
 */
#include <cstring>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/StringList.h"

#include "TempDir.h"

using namespace cl;

namespace {

// Callers pass the same object twice, once for its memory and once for its size. The explicit
// length keeps zero bytes in the result.
String Contents(const TCustomMemoryStream& stream, TStream& s) {
  return String(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(s.Size()));
}

TEST(MemoryStream, WriteSeekReadAndGrowth) {
  TMemoryStream stream;
  stream.WriteBuffer("abcdef", 6);
  EXPECT_EQ(stream.Position(), 6);
  // Two back from the end of 6 is position 4. XYZ then overwrites e and f and adds one byte, which
  // makes the size 7.
  EXPECT_EQ(stream.Seek(-2, soEnd), 4);
  stream.WriteBuffer("XYZ", 3);  // past the end: grows
  EXPECT_EQ(stream.Size(), 7);
  EXPECT_EQ(Contents(stream, stream), "abcdXYZ");

  stream.SetPosition(1);
  char buffer[8] = {};
  // Six of the 7 bytes lie after position 1, so a request for 8 is cut to 6 and the next read
  // gives 0.
  EXPECT_EQ(stream.Read(buffer, 8), 6);  // what there is
  EXPECT_EQ(String(buffer, 6), "bcdXYZ");
  EXPECT_EQ(stream.Read(buffer, 1), 0);

  stream.SetPosition(10);  // beyond the end, as the library allows
  stream.WriteBuffer("!", 1);
  EXPECT_EQ(stream.Size(), 11);
  // The size was 7 and the write began at 10, so places 7 to 9 are filled with zeros.
  EXPECT_EQ(Contents(stream, stream), String("abcdXYZ\0\0\0!", 11));

  stream.SetPosition(-3);
  EXPECT_EQ(stream.Read(buffer, 1), 0);
  stream.SetPosition(10);
  // Cutting the stream below the position pulls the position back, here from 10 to 2.
  stream.SetSize(2);
  EXPECT_EQ(stream.Position(), 2);
  stream.SetSize(5);  // grown again: what was cut off does not come back
  EXPECT_EQ(Contents(stream, stream), String("ab\0\0\0", 5));
  stream.Clear();
  EXPECT_EQ(stream.Size(), 0);
}

TEST(Stream, ReadBufferRaisesOnShortRead) {
  TMemoryStream stream;
  stream.WriteBuffer("abc", 3);
  // Two bytes are left after position 1, one fewer than the 3 requested below.
  stream.SetPosition(1);
  char buffer[4];
  try {
    stream.ReadBuffer(buffer, 3);
    FAIL() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Stream read error");
    EXPECT_TRUE(e.InheritsFrom(EStreamError::StaticClass()));
  }
}

TEST(Stream, CopyFromCopiesTheRestOrEverything) {
  std::vector<Byte> bytes(100000);
  std::iota(bytes.begin(), bytes.end(), 0);
  TMemoryStream source;
  source.WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
  source.SetPosition(99990);

  TMemoryStream part;
  EXPECT_EQ(part.CopyFrom(source, 10), 10);
  EXPECT_EQ(std::memcmp(part.Memory(), bytes.data() + 99990, 10), 0);
  TMemoryStream whole;
  // A count of 0 copies the whole source from its start, although its position stood near the end.
  EXPECT_EQ(whole.CopyFrom(source, 0), 100000);
  EXPECT_EQ(std::memcmp(whole.Memory(), bytes.data(), bytes.size()), 0);
  // One byte is left, so a copy of 5 cannot be met and raises the read error.
  source.SetPosition(99999);
  EXPECT_THROW(part.CopyFrom(source, 5), EReadError);
}

TEST(FileStream, CreateWriteReopenAndTruncate) {
  TempDir dir;
  const String name = dir.File("data.bin");
  {
    TFileStream file(name, fmCreate);
    file.WriteBuffer("0123456789", 10);
    EXPECT_EQ(file.Size(), 10);
    // The position was 10 after the write and must follow the new end. Leaving the block closes
    // the file before its content is checked.
    file.SetSize(4);
    EXPECT_EQ(file.Position(), 4);
  }
  EXPECT_EQ(dir.Read("data.bin"), "0123");
  {
    // This mode keeps the existing content, so the two bytes are added behind the 4 that are left.
    TFileStream file(name, fmOpenReadWrite | fmShareDenyNone);
    file.Seek(0, soEnd);
    file.WriteBuffer("45", 2);
  }
  TFileStream file(name, fmOpenRead);
  char buffer[8] = {};
  EXPECT_EQ(file.Read(buffer, 8), 6);
  EXPECT_EQ(String(buffer, 6), "012345");
  EXPECT_EQ(file.Write("x", 1), 0);  // opened for reading
  EXPECT_EQ(file.FileName(), name);
}

TEST(FileStream, OpenExistingGivesNothingWhereThereIsNoFile) {
  TempDir dir;
  dir.Write("data.bin", "0123456789");
  // Covers a missing file, a missing folder, a folder in place of a file, and an empty name. Each
  // gives null where the constructor would raise an exception.
  for (const String& absent : {dir.File("none.bin"), dir.File("no/x.bin"), dir.File(""), String()})
    EXPECT_EQ(TFileStream::OpenExisting(absent, fmOpenRead), nullptr) << absent;

  // The name is matched without regard to case, yet FileName answers the caller's spelling and not
  // the one on disk.
  const auto file = TFileStream::OpenExisting(dir.File("DATA.BIN"), fmOpenRead | fmShareDenyWrite);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->FileName(), dir.File("DATA.BIN"));
  file->SetPosition(6);
  TMemoryStream memory;
  memory.LoadFromStream(*file);  // the whole file, wherever the stream stood
  EXPECT_EQ(Contents(memory, memory), "0123456789");
  EXPECT_EQ(memory.Position(), 0);
}

TEST(FileStream, OpenAndCreateErrorsCarryNameAndReason) {
  TempDir dir;
  struct ErrorCase {
    const char* what;
    String name;
    Word mode;
    String message;
  };
  const ErrorCase cases[] = {
      {"missing file", dir.File("none.bin"), fmOpenRead,
       "Cannot open file \"" + dir.File("none.bin") + "\". The system cannot find the file specified"},
      {"directory", dir.File(""), fmOpenRead, "Cannot open file \"" + dir.File("") + "\". Access is denied"},
      {"missing folder", dir.File("no/x.bin"), fmCreate,
       "Cannot create file \"" + dir.File("no/x.bin") + "\". The system cannot find the file specified"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      TFileStream file(c.name, c.mode);
      ADD_FAILURE() << "no exception";
    } catch (const EFileStreamError& e) {
      EXPECT_EQ(e.Message(), c.message);
      // Both classes are caught through their common base, so the class name has to show which
      // step failed.
      EXPECT_EQ(e.ClassName(), c.mode == fmCreate ? "EFCreateError" : "EFOpenError");
    }
  }
}

TEST(ResourceStream, ReadsEmbeddedBlocksByNameWithoutRegardToCase) {
  TResourceStream greeting(nullptr, "greeting", RT_RCDATA);
  TStringList lines;
  lines.LoadFromStream(greeting);
  EXPECT_EQ(lines.Text(), "Hello\r\nresources\r\n");

  TResourceStream all(nullptr, "ALLBYTES", "RCDATA");
  // The block holds the values 0 to 255 three times over, which shows that no byte value is
  // altered or ends the data early. The type is given as text here and as RT_RCDATA elsewhere.
  ASSERT_EQ(all.Size(), 768);
  std::vector<Byte> bytes(768);
  all.ReadBuffer(bytes.data(), 768);
  for (int i = 0; i < 768; ++i) ASSERT_EQ(bytes[i], i % 256) << i;

  TResourceStream empty(nullptr, "Empty", RT_RCDATA);
  EXPECT_EQ(empty.Size(), 0);
  // An empty resource is valid, and writing to it is still refused.
  EXPECT_THROW(empty.WriteBuffer("x", 1), EStreamError);
}

TEST(ResourceStream, UnknownNameOrTypeRaisesResNotFound) {
  // GREETING exists, but as RCDATA: the type is part of the lookup, although the message names the
  // resource alone.
  const std::pair<const char*, const char*> cases[] = {{"MISSING", RT_RCDATA}, {"GREETING", "BITMAP"}};
  for (const auto& [name, type] : cases) {
    SCOPED_TRACE(name);
    try {
      TResourceStream stream(nullptr, name, type);
      ADD_FAILURE() << "no exception";
    } catch (const EResNotFound& e) {
      EXPECT_EQ(e.Message(), String("Resource ") + name + " not found");
    }
  }
}

}  // namespace
