#pragma once
// The Unicode layer's own exceptions: bad input it was handed, and states it should never reach.
#include "classlib/Exceptions.h"

namespace uni {

class EUniGeneralError : public cl::Exception {
  CL_CLASS(EUniGeneralError, cl::Exception)
 public:
  using Exception::Exception;
};

class EUniInternalError : public cl::Exception {
  CL_CLASS(EUniInternalError, cl::Exception)
 public:
  using Exception::Exception;
};

}  // namespace uni
