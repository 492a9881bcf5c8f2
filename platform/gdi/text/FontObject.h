#pragma once
// A font handle's object: the logical font as created, realised on first use and again after the
// stand-in faces change (FontLibrary::UseStandIns), so that every handle draws with the faces in use.
#include <memory>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/text/LogFont.h"

namespace win {

class RealizedFont;

namespace gdi {
class DeviceContext;
}

class FontObject final : public gdi::GdiObject {
 public:
  explicit FontObject(const LOGFONTW& logFont) : m_logFont(logFont) {}

  DWORD Kind() const override;
  int Describe(int size, void* out) const override;  // LOGFONTA
  int DescribeWide(int size, void* out) const;

  const LOGFONTW& LogFont() const { return m_logFont; }
  RealizedFont& Realized();

 private:
  LOGFONTW m_logFont;
  std::shared_ptr<RealizedFont> m_realized;
  unsigned m_realizedIn = 0;  // the library's stand-in generation m_realized was made in
};

// The font selected into a device context (the system font when none is).
RealizedFont& SelectedFont(const gdi::DeviceContext& dc);

}  // namespace win
