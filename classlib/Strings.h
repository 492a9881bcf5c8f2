#pragma once
// TStrings: the abstract list of strings with an object per string. Descendants store the items
// (TStringList, a control's item list); everything built on the five primitives lives here: text,
// files, name=value pairs, searching, assigning.
//
// Text rules: reading text, a line ends at CR, at LF or at CR LF; a NUL ends the text; a last line
// without a line break counts and a break at the very end adds no empty line. Writing text puts CR LF
// after every line.
#include "classlib/Persistent.h"

namespace cl {

class TStream;

class TStrings : public TPersistent {
  CL_CLASS(TStrings, TPersistent)
 public:
  // The primitives. Index errors raise EStringListError "List index out of bounds (%d)".
  virtual int Count() const = 0;
  virtual String Strings(int index) const = 0;
  virtual TObject* Objects(int index) const;
  virtual void SetString(int index, const String& s);
  virtual void SetObject(int index, TObject* object);
  virtual void Insert(int index, const String& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  String operator[](int index) const { return Strings(index); }

  virtual int Add(const String& s);
  int AddObject(const String& s, TObject* object);
  void InsertObject(int index, const String& s, TObject* object);
  void AddStrings(const TStrings& strings);
  virtual void Exchange(int index1, int index2);
  virtual void Move(int currentIndex, int newIndex);

  // Searches compare through CompareStrings: without regard to letter case unless a descendant
  // says otherwise. First match wins; -1 when absent.
  virtual int IndexOf(const String& s) const;
  int IndexOfName(const String& name) const;
  int IndexOfObject(const TObject* object) const;

  // name=value lines: the name is the text before the first "=", untrimmed; a line without "=" has
  // no name. SetValue with an empty value deletes the line.
  String Names(int index) const;
  String Values(const String& name) const;
  void SetValue(const String& name, const String& value);
  String ValueFromIndex(int index) const;

  String Text() const;
  virtual void SetText(const String& text);

  void LoadFromFile(const String& fileName);
  void SaveToFile(const String& fileName) const;
  // Reads from the stream's position to its end; writes at its position.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;

  void Assign(const TPersistent* source) override;
  bool Equals(const TStrings& other) const;

  // Changes between BeginUpdate and the matching EndUpdate are announced once, at the end.
  void BeginUpdate();
  void EndUpdate();

 protected:
  virtual int CompareStrings(const String& a, const String& b) const;
  virtual void SetUpdateState(bool updating);
  int UpdateCount() const { return m_updateCount; }
  [[noreturn]] static void IndexError(int index);

 private:
  int m_updateCount = 0;
};

// Holds a BeginUpdate until the scope ends, also when an exception leaves it.
class TStringsUpdate {
 public:
  explicit TStringsUpdate(TStrings& strings) : m_strings(strings) { m_strings.BeginUpdate(); }
  ~TStringsUpdate() { m_strings.EndUpdate(); }
  TStringsUpdate(const TStringsUpdate&) = delete;
  TStringsUpdate& operator=(const TStringsUpdate&) = delete;

 private:
  TStrings& m_strings;
};

}  // namespace cl
