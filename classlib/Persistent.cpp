/*
 * Routes a copy through the source's AssignTo, whose base version raises EConvertError; a null
 * source raises it too, named as "nil".
 */
#include "classlib/Persistent.h"

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"

namespace cl {

void TPersistent::Assign(const TPersistent* source) {
  if (source) {
    source->AssignTo(this);
    return;
  }
  throw EConvertError(Format(SAssignError, {"nil", ClassName()}));
}

void TPersistent::AssignTo(TPersistent* dest) const {
  throw EConvertError(Format(SAssignError, {ClassName(), dest ? dest->ClassName() : String("nil")}));
}

}  // namespace cl
