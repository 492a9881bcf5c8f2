#pragma once
// One direction of a grid: its columns (or rows), how many of them are fixed, their sizes, the line
// after each cell and the first scrollable one shown. Positions are pixels from the client edge.
#include <vector>

namespace cl {

class TGridAxis {
 public:
  int Count() const { return static_cast<int>(m_sizes.size()); }
  // New cells take the default size.
  void SetCount(int count);
  int Fixed() const { return m_fixed; }
  void SetFixed(int fixed) { m_fixed = fixed; }
  int DefaultSize() const { return m_defaultSize; }
  // Every cell takes the new default size.
  void SetDefaultSize(int size);
  int Size(int index) const { return m_sizes[static_cast<std::size_t>(index)]; }
  void SetSize(int index, int size) { m_sizes[static_cast<std::size_t>(index)] = size; }
  // The width of the line after each cell.
  int LineWidth() const { return m_lineWidth; }
  void SetLineWidth(int width) { m_lineWidth = width; }
  int First() const { return m_first; }
  void SetFirst(int first) { m_first = first; }

  // Where a cell starts, or -1 for a scrollable cell before First.
  int Start(int index) const;
  // The pixels the fixed cells and their lines take.
  int FixedExtent() const;
  // The scrollable cells from First that fit whole into extent pixels; at least one while any is left.
  int VisibleCount(int extent) const;
  // The highest First that still shows the last cell whole.
  int MaxFirst(int extent) const;
  // The cell shown at a pixel (its line counts with it), or -1.
  int IndexAt(int pixel, int extent) const;

 private:
  std::vector<int> m_sizes;
  int m_fixed = 0;
  int m_defaultSize = 0;
  int m_lineWidth = 0;
  int m_first = 0;
};

}  // namespace cl
