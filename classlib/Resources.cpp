#include "classlib/Resources.h"

#include <map>

#include "classlib/SysUtils.h"

namespace cl {

namespace {

// Built on first use, so registrations from any translation unit may run first.
std::map<String, TResourceBlock>& Blocks() {
  static std::map<String, TResourceBlock> blocks;
  return blocks;
}

bool IsRCData(const char* type) {
  if (!type) return false;
  if (win::IS_INTRESOURCE(type)) return type == RT_RCDATA;
  return SameText(type, "RCDATA");
}

}  // namespace

const TResourceBlock* FindResourceBlock(const char* type, const String& name) {
  if (!IsRCData(type)) return nullptr;
  const auto it = Blocks().find(AnsiUpperCase(name));
  return it == Blocks().end() ? nullptr : &it->second;
}

TResourceRegistration::TResourceRegistration(const char* name, const Byte* data, std::size_t size) {
  Blocks()[AnsiUpperCase(name)] = TResourceBlock{data, size};
}

}  // namespace cl
