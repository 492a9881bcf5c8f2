#pragma once
// The class library's basic types. Strings are 8-bit in code page 1252; wide strings are UTF-16.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Types.h"

namespace cl {

using String = std::string;
using WideString = std::u16string;

using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using LongInt = std::int32_t;
using LongWord = std::uint32_t;
using Int64 = std::int64_t;
using Byte = std::uint8_t;
using Word = std::uint16_t;
using TColor = std::int32_t;

using TRect = win::RECT;
using TPoint = win::POINT;

class TObject;

// A method-pointer event: empty until assigned, and an empty event is never called.
template <typename Signature>
using TEvent = std::function<Signature>;

using TNotifyEvent = TEvent<void(TObject* Sender)>;

template <typename Event, typename... Args>
void CallEvent(const Event& event, Args&&... args) {
  if (event) event(std::forward<Args>(args)...);
}

}  // namespace cl
