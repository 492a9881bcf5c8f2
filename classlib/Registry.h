#pragma once
// TRegistry: one open key at a time under a root key (HKEY_CURRENT_USER unless changed). Paths
// that begin with "\" start at the root; others continue from the open key. Reads of a value of
// the wrong kind and refused writes raise ERegistryException with the library's texts.
#include <vector>

#include "classlib/Object.h"
#include "platform/registry/Registry.h"

namespace cl {

enum class TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

class TRegistry : public TObject {
  CL_CLASS(TRegistry, TObject)
 public:
  explicit TRegistry(win::REGSAM access = win::KEY_ALL_ACCESS);
  ~TRegistry() override;

  win::HKEY RootKey() const { return m_rootKey; }
  void SetRootKey(win::HKEY key);
  win::HKEY CurrentKey() const { return m_currentKey; }
  const String& CurrentPath() const { return m_currentPath; }
  win::REGSAM Access() const { return m_access; }
  void SetAccess(win::REGSAM access) { m_access = access; }

  // True when the key is open; with canCreate the key and its missing parents are made.
  bool OpenKey(const String& key, bool canCreate);
  // Tries full read rights, then the weaker ones; Access() tells which succeeded.
  bool OpenKeyReadOnly(const String& key);
  void CloseKey();
  bool KeyExists(const String& key);
  bool DeleteKey(const String& key);

  bool ValueExists(const String& name);
  bool DeleteValue(const String& name);
  TRegDataType GetDataType(const String& name);
  // -1 when the value does not exist.
  int GetDataSize(const String& name);
  std::vector<String> GetValueNames();
  std::vector<String> GetKeyNames();

  // A missing value reads as an empty string.
  String ReadString(const String& name);
  void WriteString(const String& name, const String& value);
  void WriteExpandString(const String& name, const String& value);
  int ReadInteger(const String& name);
  void WriteInteger(const String& name, int value);
  bool ReadBool(const String& name) { return ReadInteger(name) != 0; }
  void WriteBool(const String& name, bool value) { WriteInteger(name, value ? 1 : 0); }
  // Copies at most `size` bytes; answers how many the value holds.
  int ReadBinaryData(const String& name, void* buffer, int size);
  void WriteBinaryData(const String& name, const void* buffer, int size);

 private:
  // The key a path starts from, and the path as the platform wants it (no leading "\").
  win::HKEY BaseKeyOf(const String& key, String& relative) const;
  String FullPathOf(const String& key) const;
  void ChangeKey(win::HKEY key, String path);
  void PutData(const String& name, const void* data, win::DWORD size, win::DWORD type);
  // Reads the whole value, raising "Failed to get data" when it cannot be read.
  std::vector<win::BYTE> GetData(const String& name, win::DWORD& type);

  win::HKEY m_rootKey;
  win::HKEY m_currentKey = nullptr;
  String m_currentPath;
  win::REGSAM m_access;
};

}  // namespace cl
