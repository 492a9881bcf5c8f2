/*
 * Creates a uniquely named directory under the system's temporary path and reads and writes files
 * in it byte for byte.
 */
#pragma once
// A fresh directory for one test, removed with everything in it at the end.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vesp-classlib-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and it creates the
    // directory as it picks the name.
    m_path = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The overload with an error code does not throw when removal fails, which matters in a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  // A copy would share the path, and the first of the two to be destroyed would delete the
  // directory under the other.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return (m_path / name).string(); }

  void Write(const std::string& name, const std::string& bytes) const {
    // Binary mode keeps CR and LF untranslated. The temporary stream closes at the end of the
    // statement, so the bytes are written out before the caller opens the file.
    std::ofstream(File(name), std::ios::binary) << bytes;
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path m_path;
};
