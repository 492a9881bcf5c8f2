/*
 * Packs the four message parts into one record, rejecting a negative number before the unsigned
 * cast.
 */
#include "skin/data/MessageUtils.h"

#include "classlib/Exceptions.h"

namespace skin {

cl::TMessage MakeMessage(int Msg, win::WPARAM WParam, win::LPARAM LParam, win::LRESULT Result) {
  if (Msg < 0) throw cl::ERangeError();
  return {static_cast<win::UINT>(Msg), WParam, LParam, Result};
}

}  // namespace skin
