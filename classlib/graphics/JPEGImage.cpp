/*
 * Pairs a decoded bitmap, used for size and drawing, with the JPEG bytes it came from, used for
 * saving. Loading and assigning replace both together before calling Changed, so the two stay in
 * step.
 */
#include "classlib/graphics/JPEGImage.h"

#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/graphics/StreamBytes.h"
#include "platform/gdi/JpegReader.h"

namespace cl {

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::Assign(const TPersistent* source) {
  if (!source) {
    m_bitmap.Assign(nullptr);
    m_data.clear();
    Changed(this);
    return;
  }
  const auto* jpeg = dynamic_cast<const TJPEGImage*>(source);
  if (!jpeg) {
    TGraphic::Assign(source);
    return;
  }
  if (jpeg == this) return;
  m_bitmap.Assign(&jpeg->m_bitmap);
  m_data = jpeg->m_data;
  Changed(this);
}

void TJPEGImage::AssignTo(TPersistent* dest) const {
  if (auto* bitmap = dynamic_cast<TBitmap*>(dest)) {
    bitmap->Assign(&m_bitmap);
  } else {
    TGraphic::AssignTo(dest);
  }
}

void TJPEGImage::LoadFromStream(TStream& stream) {
  const Int64 start = stream.Position();
  const StreamBytes bytes(stream);
  win::gdi::PictureResult result = win::gdi::ReadJpeg(bytes.Bytes());
  // Throws before either member is touched, so a failed load keeps the old picture.
  if (!result.Ok()) throw EInvalidGraphic(Format(SInvalidJPEG, {result.Error()}));
  const auto data = bytes.Bytes().first(result.BytesRead());
  // StreamBytes left the stream at its end; this puts it right after the JPEG, so 5000 bytes read
  // from position 100 leave it at 5100.
  stream.SetPosition(start + static_cast<Int64>(result.BytesRead()));
  m_bitmap.SetHandle(result.Release());
  m_data.assign(data.begin(), data.end());
  Changed(this);
}

void TJPEGImage::SaveToStream(TStream& stream) {
  if (!m_data.empty()) stream.WriteBuffer(m_data.data(), static_cast<Int64>(m_data.size()));
}

void TJPEGImage::Draw(TCanvas* canvas, const TRect& rect) { m_bitmap.Draw(canvas, rect); }

}  // namespace cl
