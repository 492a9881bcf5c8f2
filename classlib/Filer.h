#pragma once
// Filers: the reading and writing sides of an object's extra resource values, the ones it names in
// DefineProperties beside its published properties. A form here is built in code, so the values
// come and go as a list of named strings (8-bit or wide) rather than as a byte stream.
#include <functional>
#include <utility>
#include <vector>

#include "classlib/Persistent.h"

namespace cl {

class TComponent;
class TReader;
class TWriter;

enum class TValueType { vaString, vaWString };

struct TFilerValue {
  TValueType Type = TValueType::vaString;
  String Text;          // vaString
  WideString WideText;  // vaWString
};
using TFilerValues = std::vector<std::pair<String, TFilerValue>>;

using TReaderProc = std::function<void(TReader&)>;
using TWriterProc = std::function<void(TWriter&)>;

class TFiler {
 public:
  virtual ~TFiler() = default;
  // One extra value: readData takes it when the resource has it, writeData stores it when hasData.
  virtual void DefineProperty(const String& name, const TReaderProc& readData, const TWriterProc& writeData,
                              bool hasData) = 0;
  // While writing an inherited form: the ancestor's instance of the object being written.
  TPersistent* Ancestor() const { return m_ancestor; }
  void SetAncestor(TPersistent* ancestor) { m_ancestor = ancestor; }

 private:
  TPersistent* m_ancestor = nullptr;
};

class TReader : public TFiler {
 public:
  // values: the extra values stored for one object; owner: the component whose form is read.
  TReader(TComponent* owner, TFilerValues values);

  TComponent* Owner() const { return m_owner; }
  // Gives each value to the definition of its name (EReadError "Property %s does not exist" for a
  // value nobody defines), in the order stored.
  void ReadProperties(TPersistent* instance);

  // The value being read, as 8-bit or as wide text, whichever way it was stored.
  String ReadString() const;
  WideString ReadWideString() const;

  void DefineProperty(const String& name, const TReaderProc& readData, const TWriterProc& writeData,
                      bool hasData) override;

 private:
  TComponent* m_owner;
  TFilerValues m_values;
  const TFilerValue* m_current = nullptr;
  const String* m_currentName = nullptr;
  bool m_taken = false;
};

class TWriter : public TFiler {
 public:
  // The extra values instance wants stored, in the order it defines them.
  TFilerValues WriteProperties(TPersistent* instance);

  void WriteString(const String& value);
  void WriteWideString(const WideString& value);

  void DefineProperty(const String& name, const TReaderProc& readData, const TWriterProc& writeData,
                      bool hasData) override;

 private:
  TFilerValues m_values;
};

}  // namespace cl
