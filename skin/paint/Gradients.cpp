#include "skin/paint/Gradients.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "classlib/Exceptions.h"
#include "classlib/SysUtils.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/gdi/Gdi.h"
#include "skin/data/WordUtils.h"
#include "skin/paint/ColorMath.h"

namespace skin {

namespace {

// One band's colour as it moves by a constant step: the running value is kept in single precision
// while each step is added in double, which is what fixes the rounding of every row or column.
class ChannelRamp {
 public:
  ChannelRamp(cl::TColor From, cl::TColor To, int Steps) {
    for (int ch = 0; ch < 3; ++ch) {
      const int from = static_cast<int>(static_cast<std::uint32_t>(From) >> (ch * 8) & 0xFF);
      const int to = static_cast<int>(static_cast<std::uint32_t>(To) >> (ch * 8) & 0xFF);
      m_value[ch] = static_cast<float>(from);
      m_step[ch] = static_cast<double>(to - from) / Steps;
    }
  }
  // The current colour as blue, green, red bytes.
  void Write(std::uint8_t* Bgr) const {
    for (int ch = 0; ch < 3; ++ch) Bgr[2 - ch] = static_cast<std::uint8_t>(std::clamp(Nearest(m_value[ch]), 0, 255));
  }
  void Advance() {
    for (int ch = 0; ch < 3; ++ch) m_value[ch] = static_cast<float>(m_value[ch] + m_step[ch]);
  }

 private:
  float m_value[3];
  double m_step[3];
};

std::uint8_t* Row(cl::TBitmap* Bmp, int Y) { return static_cast<std::uint8_t*>(Bmp->ScanLine(Y)); }

// One pixel, then the filled part copied onto the rest, doubling each time.
void FillRow(std::uint8_t* Row, int Left, int Right, const std::uint8_t* Bgr) {
  if (Right <= Left) return;
  std::uint8_t* p = Row + Left * 3;
  const std::size_t total = static_cast<std::size_t>(Right - Left) * 3;
  std::memcpy(p, Bgr, 3);
  for (std::size_t done = 3; done < total; done *= 2) std::memcpy(p + done, p, std::min(done, total - done));
}

void PaintVertical(cl::TBitmap* Bmp, const cl::TRect& R, const TsGradArray& Points, int OffsetY) {
  const int last = R.bottom - 1;
  const int height = R.bottom - R.top;
  std::uint8_t bgr[3];
  // A single row has no band of any length: it takes the first colour.
  if (height == 1) {
    ChannelRamp(Points[0].Color1, Points[0].Color1, 1).Write(bgr);
    FillRow(Row(Bmp, R.top), R.left, R.right, bgr);
    return;
  }
  int y = R.top + OffsetY;
  for (std::size_t i = 0; i < Points.size(); ++i) {
    const int y0 = y;
    y = i + 1 == Points.size() ? last : std::min(last, y0 + (height + OffsetY) * Points[i].Percent / 100);
    if (y - y0 < 1) continue;
    ChannelRamp ramp(Points[i].Color1, Points[i].Color2, y - y0);
    for (int row = y0; row <= y; ++row, ramp.Advance()) {
      if (row < R.top) continue;
      ramp.Write(bgr);
      FillRow(Row(Bmp, row), R.left, R.right, bgr);
    }
  }
}

void PaintHorizontal(cl::TBitmap* Bmp, const cl::TRect& R, const TsGradArray& Points) {
  const int last = R.right - 1;
  const double hundredth = (R.right - R.left) / 100.0;
  // One row of colours, then copied into every row.
  std::vector<std::uint8_t> line(static_cast<std::size_t>(R.right - R.left) * 3);
  bool painted = false;
  int x = R.left;
  for (std::size_t i = 0; i < Points.size(); ++i) {
    const int x0 = x;
    x = i + 1 == Points.size() ? last : std::min(last, Nearest(x0 + Points[i].Percent * hundredth));
    if (x - x0 <= 0) continue;
    ChannelRamp ramp(Points[i].Color1, Points[i].Color2, x - x0);
    for (int column = x0; column <= x; ++column, ramp.Advance())
      ramp.Write(&line[static_cast<std::size_t>(column - R.left) * 3]);
    painted = true;
  }
  // The bands meet end to end from R.Left to R.Right - 1, so a painted line is a whole line. A
  // single column has no band of any length: it takes the first colour.
  if (!painted) {
    if (R.right - R.left != 1) return;
    ChannelRamp(Points[0].Color1, Points[0].Color1, 1).Write(line.data());
  }
  for (int row = R.top; row < R.bottom; ++row) std::memcpy(Row(Bmp, row) + R.left * 3, line.data(), line.size());
}

void PaintMesh(cl::TBitmap* Bmp, const cl::TRect& R, const TsGradArray& Points) {
  const int cx = R.left + (R.right - R.left) / 2, cy = R.top + (R.bottom - R.top) / 2;
  const win::POINT corners[5] = {{R.left, R.top}, {cx, cy}, {R.right, R.top}, {R.right, R.bottom}, {R.left, R.bottom}};
  win::TRIVERTEX vertices[5];
  cl::TColor colour = Points[0].Color1;
  for (int i = 0; i < 5; ++i) {
    if (corners[i].x < 0 || corners[i].y < 0) return;
    if (static_cast<std::size_t>(i) < Points.size()) colour = Points[i].Color1;
    vertices[i] = win::VertexOf(corners[i].x, corners[i].y, static_cast<win::COLORREF>(colour));
  }
  const win::GRADIENT_TRIANGLE mesh[4] = {{0, 1, 2}, {1, 2, 3}, {0, 1, 4}, {4, 1, 3}};
  win::GradientFill(Bmp->Canvas()->Handle(), vertices, 5, mesh, 4, win::GRADIENT_FILL_TRIANGLE);
}

}  // namespace

void ParseGradientData(const std::string& Text, TsGradArray& Points) {
  Points.clear();
  if (Text.empty()) return;
  const TSysCharSet delimiters = CharSet(";");
  const int n = CountWords(Text, delimiters) / 5;
  Points.assign(static_cast<std::size_t>(n), TsGradPoint{});
  for (int i = 0; i < n; ++i) {
    const auto number = [&](int word) { return cl::StrToInt(ExtractWordAt(5 * i + word, Text, delimiters)); };
    TsGradPoint& p = Points[static_cast<std::size_t>(i)];
    p.Color1 = number(1);
    p.Color2 = number(2);
    const int percent = number(3);
    if (percent < 0) throw cl::ERangeError();
    p.Percent = std::min(100, percent);
    p.Mode = number(4);
  }
}

void PaintGradient(cl::TBitmap* Bmp, cl::TRect R, const TsGradArray& Points, int /*Unused*/, int OffsetY) {
  if (!Bmp || Bmp->Empty() || Bmp->PixelFormat() != cl::pf24bit || Points.empty()) return;
  R.right = std::min(R.right, Bmp->Width());
  R.bottom = std::min(R.bottom, Bmp->Height());
  R.left = std::max(R.left, 0);
  R.top = std::max(R.top, 0);
  if (R.right <= R.left || R.bottom <= R.top) return;
  switch (Points[0].Mode) {
    case 0: PaintVertical(Bmp, R, Points, OffsetY); break;
    case 1: PaintHorizontal(Bmp, R, Points); break;
    case 2: PaintMesh(Bmp, R, Points); break;
    default: break;
  }
}

}  // namespace skin
