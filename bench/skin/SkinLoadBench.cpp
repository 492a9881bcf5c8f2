// Loading the stored skin "Pulsar" end to end (inflate the container, parse the options, decode the
// master bitmap, cut the masks, fill the records) beside the floor that zlib and libpng alone need
// for the same bytes: inflating every entry of the container and decoding the master bitmap's
// pixels from a PNG made here with libpng.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "classlib/graphics/Bitmap.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct NoNotices : TsSkinNotices {
  void Warning(const std::string&) override {}
  void Message(const std::string&) override {}
};

TsSkinRequest PulsarRequest() {
  TsSkinRequest r;
  r.SkinDirectory = "Z:\\none";
  r.SkinName = PulsarSkinName;
  r.StoredSkins.push_back({PulsarSkinName, PulsarSkinData()});
  return r;
}

std::uint32_t Int32At(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

// Every entry of the container inflated with zlib alone; the streams lie back to back.
std::vector<Bytes> InflateEntries(std::span<const std::uint8_t> packed) {
  std::vector<Bytes> entries;
  std::size_t at = 8;
  const std::uint32_t count = Int32At(&packed[4]);
  for (std::uint32_t i = 0; i < count; ++i) {
    at += 4 + Int32At(&packed[at]);
    Bytes out(Int32At(&packed[at]));
    at += 4;
    z_stream z{};
    inflateInit(&z);
    z.next_in = const_cast<Bytef*>(&packed[at]);
    z.avail_in = static_cast<uInt>(packed.size() - at);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    if (inflate(&z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("damaged entry");
    at += z.total_in;
    inflateEnd(&z);
    entries.push_back(std::move(out));
  }
  return entries;
}

// The master bitmap's pixels, as the load leaves them, written once as a 24-bit PNG.
struct MasterPng {
  Bytes file;
  int width = 0, height = 0;
};

const MasterPng& PulsarMasterAsPng() {
  static const MasterPng png = [] {
    NoNotices notices;
    const auto skin = LoadSkin(PulsarRequest(), notices).Skin;
    cl::TBitmap& master = *skin->MasterBitmap;
    MasterPng out;
    out.width = master.Width(), out.height = master.Height();
    Bytes rgb;
    for (int y = 0; y < out.height; ++y) {
      const auto* p = static_cast<const std::uint8_t*>(master.ScanLine(y));
      for (int x = 0; x < out.width; ++x, p += 3) rgb.insert(rgb.end(), {p[2], p[1], p[0]});
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = out.width, image.height = out.height, image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr);
    out.file.resize(size);
    if (!png_image_write_to_memory(&image, out.file.data(), &size, 0, rgb.data(), 0, nullptr))
      throw std::runtime_error(image.message);
    out.file.resize(size);
    return out;
  }();
  return png;
}

void LoadStoredSkin(benchmark::State& state) {
  const TsSkinRequest request = PulsarRequest();
  NoNotices notices;
  for (auto _ : state) {
    auto result = LoadSkin(request, notices);
    benchmark::DoNotOptimize(result.Skin->ma.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(PulsarSkinData().size()));
}

void ZlibInflateEntries(benchmark::State& state) {
  for (auto _ : state) {
    auto entries = InflateEntries(PulsarSkinData());
    benchmark::DoNotOptimize(entries.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(PulsarSkinData().size()));
}

void ZlibAndLibpngSamePictures(benchmark::State& state) {
  const MasterPng& png = PulsarMasterAsPng();
  Bytes pixels(static_cast<std::size_t>(png.width) * png.height * 3);
  for (auto _ : state) {
    auto entries = InflateEntries(PulsarSkinData());
    benchmark::DoNotOptimize(entries.data());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.file.data(), png.file.size())) throw std::runtime_error("png");
    image.format = PNG_FORMAT_BGR;
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(PulsarSkinData().size()));
}

BENCHMARK(LoadStoredSkin)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZlibInflateEntries)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZlibAndLibpngSamePictures)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
