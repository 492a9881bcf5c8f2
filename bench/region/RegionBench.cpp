// Region work the window manager and skinned windows do all the time, through win::Region and through
// pixman's own region calls on the same rectangles, each side timed turn by turn with the other. Before the runs the
// program checks that both end with the same rectangle lists.
#include <cstdint>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>
#include <pixman.h>

#include "bench/common/Alternate.h"
#include "platform/region/Region.h"

namespace {

using benchcommon::Alternate;
using win::RECT;
using win::Region;

// Update rectangles scattered over a full-HD screen, from a fixed seed so every run sees the same.
std::vector<RECT> ScatteredRects(int count, std::uint32_t seed) {
  std::vector<RECT> rects;
  std::uint32_t state = seed;
  const auto next = [&state](int range) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(range));
  };
  for (int i = 0; i < count; ++i) {
    const int x = next(1800), y = next(1000), w = 4 + next(120), h = 4 + next(80);
    rects.push_back({x, y, x + w, y + h});
  }
  return rects;
}

// The transparent runs of a 400 x 300 window mask with rounded corners of radius 12: per corner row one
// run out to the curve, and on the outer rows a stray run of anti-aliased pixels beside it.
constexpr RECT kWindow{0, 0, 400, 300};
constexpr int kCorner = 12;

std::vector<RECT> CornerRuns() {
  std::vector<RECT> runs;
  for (int row = 0; row < kCorner; ++row) {
    const int d = kCorner - row;
    int inset = 0;
    while (inset < kCorner && (kCorner - inset) * (kCorner - inset) + d * d > kCorner * kCorner) ++inset;
    for (const int y : {row, kWindow.bottom - 1 - row}) {
      if (inset > 0) {
        runs.push_back({0, y, inset, y + 1});
        runs.push_back({kWindow.right - inset, y, kWindow.right, y + 1});
      }
      if (row < 3) {
        runs.push_back({inset + 1, y, inset + 2, y + 1});
        runs.push_back({kWindow.right - inset - 2, y, kWindow.right - inset - 1, y + 1});
      }
    }
  }
  return runs;
}

Region OursUnion(const std::vector<RECT>& rects) {
  Region update;
  for (const RECT& r : rects) update.Unite(Region(r));
  return update;
}

Region OursWindowRegion(const std::vector<RECT>& runs) {
  Region shape(kWindow);
  for (const RECT& r : runs) shape.Subtract(Region(r));
  return shape;
}

// pixman's side: plain calls, each region initialised and finished by hand as pixman's users do.
void PixmanUnion(pixman_region32_t* out, const std::vector<RECT>& rects) {
  pixman_region32_init(out);
  for (const RECT& r : rects)
    pixman_region32_union_rect(out, out, r.left, r.top, static_cast<unsigned>(r.right - r.left),
                               static_cast<unsigned>(r.bottom - r.top));
}

void PixmanWindowRegion(pixman_region32_t* out, const std::vector<RECT>& runs) {
  pixman_region32_init_rect(out, kWindow.left, kWindow.top, kWindow.right, kWindow.bottom);
  for (const RECT& r : runs) {
    pixman_region32_t run;
    pixman_region32_init_rect(&run, r.left, r.top, static_cast<unsigned>(r.right - r.left),
                              static_cast<unsigned>(r.bottom - r.top));
    pixman_region32_subtract(out, out, &run);
    pixman_region32_fini(&run);
  }
}

void BM_UnionAccumulated(benchmark::State& state) {
  const auto rects = ScatteredRects(static_cast<int>(state.range(0)), 1);
  Alternate(
      state, [&] { benchmark::DoNotOptimize(OursUnion(rects)); },
      [&] {
        pixman_region32_t update;
        PixmanUnion(&update, rects);
        benchmark::DoNotOptimize(pixman_region32_n_rects(&update));
        pixman_region32_fini(&update);
      });
}

// Two complex regions of 200 scattered rectangles each, combined once per iteration.
void BM_Combine(benchmark::State& state) {
  const Region a = OursUnion(ScatteredRects(200, 1)), b = OursUnion(ScatteredRects(200, 2));
  pixman_region32_t pa, pb;
  PixmanUnion(&pa, ScatteredRects(200, 1));
  PixmanUnion(&pb, ScatteredRects(200, 2));
  const bool subtract = state.range(0) != 0;
  Alternate(
      state, [&] { benchmark::DoNotOptimize(subtract ? a.Subtracted(b) : a.Intersected(b)); },
      [&] {
        pixman_region32_t out;
        pixman_region32_init(&out);
        if (subtract)
          pixman_region32_subtract(&out, &pa, &pb);
        else
          pixman_region32_intersect(&out, &pa, &pb);
        benchmark::DoNotOptimize(pixman_region32_n_rects(&out));
        pixman_region32_fini(&out);
      });
  pixman_region32_fini(&pa);
  pixman_region32_fini(&pb);
}

void BM_WindowRegionFromCornerRuns(benchmark::State& state) {
  const auto runs = CornerRuns();
  Alternate(
      state, [&] { benchmark::DoNotOptimize(OursWindowRegion(runs)); },
      [&] {
        pixman_region32_t shape;
        PixmanWindowRegion(&shape, runs);
        benchmark::DoNotOptimize(pixman_region32_n_rects(&shape));
        pixman_region32_fini(&shape);
      });
}

BENCHMARK(BM_UnionAccumulated)->ArgName("rects")->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Combine)->ArgName("subtract")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowRegionFromCornerRuns)->Unit(benchmark::kMicrosecond);

std::vector<RECT> PixmanRects(pixman_region32_t* region) {
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(region, &count);
  std::vector<RECT> rects;
  for (int i = 0; i < count; ++i) rects.push_back({boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  pixman_region32_fini(region);
  return rects;
}

void Compare(const char* what, const Region& ours, pixman_region32_t* theirs) {
  const std::vector<RECT> expected = PixmanRects(theirs);
  const std::vector<RECT> got = ours.Rects();
  std::printf("%-34s %zu rectangles, %s\n", what, got.size(),
              got == expected ? "same as pixman" : "DIFFERENT FROM PIXMAN");
}

void CompareResults() {
  for (const int count : {200, 1000}) {
    pixman_region32_t theirs;
    PixmanUnion(&theirs, ScatteredRects(count, 1));
    Compare(count == 200 ? "Union of 200:" : "Union of 1000:", OursUnion(ScatteredRects(count, 1)), &theirs);
  }
  const Region a = OursUnion(ScatteredRects(200, 1)), b = OursUnion(ScatteredRects(200, 2));
  pixman_region32_t pa, pb, out;
  PixmanUnion(&pa, ScatteredRects(200, 1));
  PixmanUnion(&pb, ScatteredRects(200, 2));
  pixman_region32_init(&out);
  pixman_region32_intersect(&out, &pa, &pb);
  Compare("Intersection:", a.Intersected(b), &out);
  pixman_region32_init(&out);
  pixman_region32_subtract(&out, &pa, &pb);
  Compare("Subtraction:", a.Subtracted(b), &out);
  pixman_region32_fini(&pa);
  pixman_region32_fini(&pb);
  PixmanWindowRegion(&out, CornerRuns());
  Compare("Window region from corner runs:", OursWindowRegion(CornerRuns()), &out);
}

}  // namespace

int main(int argc, char** argv) {
  CompareResults();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
