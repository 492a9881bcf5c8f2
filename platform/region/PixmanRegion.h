#pragma once
// Owns one pixman region: set up when made, freed when it goes, deep-copied on copy, handed over on move.
// pixman reports a failed allocation by its return value; here it becomes std::bad_alloc.
#include <new>
#include <utility>

#include <pixman.h>

namespace win {

class PixmanRegion {
 public:
  PixmanRegion() { pixman_region32_init(&m_region); }
  explicit PixmanRegion(const pixman_box32_t& box) { pixman_region32_init_with_extents(&m_region, &box); }
  // Any boxes, overlapping or empty ones too.
  PixmanRegion(const pixman_box32_t* boxes, int count) {
    if (!pixman_region32_init_rects(&m_region, boxes, count)) {
      pixman_region32_init(&m_region);
      throw std::bad_alloc();
    }
  }
  ~PixmanRegion() { pixman_region32_fini(&m_region); }

  PixmanRegion(const PixmanRegion& other) : PixmanRegion() { *this = other; }
  PixmanRegion& operator=(const PixmanRegion& other) {
    Check(pixman_region32_copy(&m_region, &other.m_region));
    return *this;
  }
  // The structure holds no pointer into itself, so moving it is copying it and leaving an empty one behind.
  PixmanRegion(PixmanRegion&& other) noexcept : m_region(other.m_region) { pixman_region32_init(&other.m_region); }
  PixmanRegion& operator=(PixmanRegion&& other) noexcept {
    std::swap(m_region, other.m_region);
    return *this;
  }

  pixman_region32_t* Get() { return &m_region; }
  const pixman_region32_t* Get() const { return &m_region; }

  static void Check(pixman_bool_t succeeded) {
    if (!succeeded) throw std::bad_alloc();
  }

 private:
  pixman_region32_t m_region;
};

}  // namespace win
