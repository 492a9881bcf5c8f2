#include "platform/region/Region.h"

#include <algorithm>

namespace win {
namespace {

struct Span {
  LONG left;
  LONG right;
  bool operator==(const Span&) const = default;
};

bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The x spans of a region's band that covers the whole of [top, bottom), or none.
std::vector<Span> SpansOver(const std::vector<RECT>& rects, LONG top, LONG bottom) {
  std::vector<Span> spans;
  for (const RECT& r : rects) {
    if (r.top <= top && r.bottom >= bottom) spans.push_back({r.left, r.right});
    if (r.top > top) break;
  }
  return spans;
}

bool Keeps(Region::Op op, bool inA, bool inB) {
  switch (op) {
    case Region::Op::And: return inA && inB;
    case Region::Op::Or: return inA || inB;
    case Region::Op::Diff: return inA && !inB;
    case Region::Op::Xor: return inA != inB;
  }
  return false;
}

bool Inside(const std::vector<Span>& spans, LONG x) {
  return std::any_of(spans.begin(), spans.end(), [x](const Span& s) { return s.left <= x && x < s.right; });
}

std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, Region::Op op) {
  std::vector<LONG> xs;
  for (const Span& s : a) xs.insert(xs.end(), {s.left, s.right});
  for (const Span& s : b) xs.insert(xs.end(), {s.left, s.right});
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::vector<Span> out;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    if (!Keeps(op, Inside(a, xs[i]), Inside(b, xs[i]))) continue;
    if (!out.empty() && out.back().right == xs[i])
      out.back().right = xs[i + 1];
    else
      out.push_back({xs[i], xs[i + 1]});
  }
  return out;
}

}  // namespace

void Region::SetRect(const RECT& rect) {
  m_rects.clear();
  if (!IsEmptyRect(rect)) m_rects.push_back(rect);
}

Region::Kind Region::GetKind() const {
  if (m_rects.empty()) return Kind::Null;
  return m_rects.size() == 1 ? Kind::Simple : Kind::Complex;
}

RECT Region::Bounds() const {
  if (m_rects.empty()) return {};
  RECT box = m_rects.front();
  for (const RECT& r : m_rects) {
    box.left = std::min(box.left, r.left);
    box.right = std::max(box.right, r.right);
  }
  box.bottom = m_rects.back().bottom;
  return box;
}

bool Region::Contains(int x, int y) const {
  return std::any_of(m_rects.begin(), m_rects.end(), [x, y](const RECT& r) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  });
}

bool Region::Intersects(const RECT& rect) const {
  if (IsEmptyRect(rect)) return false;
  return std::any_of(m_rects.begin(), m_rects.end(), [&rect](const RECT& r) {
    return r.left < rect.right && rect.left < r.right && r.top < rect.bottom && rect.top < r.bottom;
  });
}

void Region::Offset(int dx, int dy) {
  for (RECT& r : m_rects) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
}

// Cuts the plane into bands at every top and bottom of either operand and combines the x spans of
// each band; a band whose spans equal the band just above it grows that band instead.
Region Region::Combine(const Region& a, const Region& b, Op op) {
  std::vector<LONG> ys;
  for (const RECT& r : a.m_rects) ys.insert(ys.end(), {r.top, r.bottom});
  for (const RECT& r : b.m_rects) ys.insert(ys.end(), {r.top, r.bottom});
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  Region result;
  std::vector<Span> previous;
  std::size_t previousStart = 0;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
    const LONG top = ys[i];
    const LONG bottom = ys[i + 1];
    const auto spans = CombineSpans(SpansOver(a.m_rects, top, bottom), SpansOver(b.m_rects, top, bottom), op);
    if (spans.empty()) {
      previous.clear();
      continue;
    }
    if (spans == previous && result.m_rects.back().bottom == top) {
      for (std::size_t k = previousStart; k < result.m_rects.size(); ++k) result.m_rects[k].bottom = bottom;
      continue;
    }
    previousStart = result.m_rects.size();
    for (const Span& s : spans) result.m_rects.push_back({s.left, top, s.right, bottom});
    previous = spans;
  }
  return result;
}

}  // namespace win
