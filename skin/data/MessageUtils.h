#pragma once
// A window message record made from its parts.
#include "classlib/controls/Messages.h"

namespace skin {

// ERangeError for a negative message number.
cl::TMessage MakeMessage(int Msg, win::WPARAM WParam, win::LPARAM LParam, win::LRESULT Result);

}  // namespace skin
