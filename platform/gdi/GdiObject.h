#pragma once
// Every drawing object (bitmap, brush, pen, font, ...) lives in one handle table, so that
// SelectObject, GetObject, GetObjectType and DeleteObject accept any kind, including kinds defined
// elsewhere in the platform (fonts are made by the text code and registered here).
#include <memory>

#include "platform/Types.h"

namespace win::gdi {

class GdiObject {
 public:
  virtual ~GdiObject() = default;
  virtual DWORD Kind() const = 0;  // OBJ_*
  // GetObject: copies at most `size` bytes of the object's record to `out` and returns the number
  // copied; with `out` null returns the size of the record.
  virtual int Describe(int size, void* out) const = 0;

  bool IsStock() const { return m_stock; }
  void MarkStock() { m_stock = true; }

 private:
  bool m_stock = false;  // stock objects ignore DeleteObject
};

HGDIOBJ AddObject(std::unique_ptr<GdiObject> object);
GdiObject* FindObject(HGDIOBJ handle);

template <typename T>
T* FindObjectAs(HGDIOBJ handle) {
  return dynamic_cast<T*>(FindObject(handle));
}

// The text code registers its stock fonts (SYSTEM_FONT, DEFAULT_GUI_FONT, ...) here;
// GetStockObject hands them out and new device contexts start with SYSTEM_FONT.
void SetStockObject(int index, HGDIOBJ object);

}  // namespace win::gdi
