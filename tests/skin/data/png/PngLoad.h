/*
 * Decodes a whole PNG held in memory into a new picture; if loading throws, the exception reaches
 * the caller and the picture is freed.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "skin/data/PNGGraphic.h"
#include "tests/skin/data/png/PngPixels.h"

namespace skin::test {

namespace pngtest {

inline std::unique_ptr<TPNGGraphic> LoadPng(const std::vector<std::uint8_t>& bytes) {
  auto graphic = std::make_unique<TPNGGraphic>();
  PngMemoryInput input(bytes.data(), bytes.size());
  graphic->LoadFromStream(input);
  return graphic;
}

}  // namespace pngtest

}  // namespace skin::test
