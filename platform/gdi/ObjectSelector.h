#pragma once
// Selects a pen, brush, font or bitmap into a DC for the length of a scope; the object it replaced
// goes back in when the scope ends, also when the painting raises.
#include "platform/gdi/Gdi.h"

namespace win {

class ObjectSelector {
 public:
  ObjectSelector(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(SelectObject(dc, object)) {}
  ~ObjectSelector() { SelectObject(m_dc, m_old); }
  ObjectSelector(const ObjectSelector&) = delete;
  ObjectSelector& operator=(const ObjectSelector&) = delete;

 private:
  HDC m_dc;
  HGDIOBJ m_old;
};

}  // namespace win
