#pragma once
// TGraphicsObject: the common base of fonts, pens and brushes. Each owns the drawing object it
// stands for, makes it on first use and tells its owner (usually a canvas) through OnChange
// whenever a property changes.
#include "classlib/Persistent.h"

namespace cl {

class TGraphicsObject : public TPersistent {
  CL_CLASS(TGraphicsObject, TPersistent)
 public:
  TNotifyEvent OnChange;

 protected:
  virtual void Changed() { CallEvent(OnChange, this); }
};

}  // namespace cl
