#pragma once
// TPersistent: an object that can take over another's state through Assign.
#include "classlib/Object.h"

namespace cl {

class TFiler;

class TPersistent : public TObject {
  CL_CLASS(TPersistent, TObject)
 public:
  // Copies source's state into this object. A class that knows how overrides Assign (for sources it
  // recognises) or AssignTo (for destinations it recognises); otherwise EConvertError
  // "Cannot assign a <source> to a <this>".
  virtual void Assign(const TPersistent* source);
  // The object that stores this one in a form (a collection's owner, for example).
  virtual TPersistent* GetOwner() const { return nullptr; }
  // Names the extra values, beyond the published properties, that a form resource keeps for this
  // object (through filer->DefineProperty).
  virtual void DefineProperties(TFiler* /*filer*/) {}

 protected:
  virtual void AssignTo(TPersistent* dest) const;
};

}  // namespace cl
