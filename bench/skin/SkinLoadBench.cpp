// Loading the stored skin "Pulsar" end to end (inflate the container, parse the options, decode the
// master bitmap, cut the masks, fill the records) beside the floor that zlib and libpng alone need
// for the same bytes: inflating every entry of the container, decoding the master bitmap's pixels
// from a PNG made here with libpng, and decoding the skin's own PNG pictures; both timed turn by turn.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include "bench/common/Alternate.h"
#include "classlib/graphics/Bitmap.h"
#include "skin/data/PulsarSkin.h"
#include "skin/data/SkinSources.h"
#include "skin/data/StoredSkins.h"
#include "tools/pngwriter/PngWriter.h"

using namespace benchcommon;
using namespace skin;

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
  static TsStoredSkins stored;
  if (stored.Count() == 0) AddPulsarSkin(stored);
  r.StoredSkins = &stored;
  return r;
}

std::uint32_t Int32At(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

struct Entry {
  std::string Name;
  Bytes Data;
};

// Every entry of the container inflated with zlib alone; the streams lie back to back.
std::vector<Entry> InflateEntries(std::span<const std::uint8_t> packed) {
  std::vector<Entry> entries;
  std::size_t at = 8;
  const std::uint32_t count = Int32At(&packed[4]);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t nameLength = Int32At(&packed[at]);
    std::string name(reinterpret_cast<const char*>(&packed[at + 4]), nameLength);
    at += 4 + nameLength;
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
    entries.push_back({std::move(name), std::move(out)});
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
    out.file = vesp::png::Encode({out.width, out.height, 3, rgb, {}});
    return out;
  }();
  return png;
}

void LoadStoredSkin(const TsSkinRequest& request) {
  NoNotices notices;
  auto result = LoadSkin(request, notices);
  benchmark::DoNotOptimize(result.Skin->ma.data());
}

// One PNG file decoded by libpng into pixels of the given format.
void DecodeWithLibpng(const Bytes& file, png_uint_32 format, Bytes& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) throw std::runtime_error("png");
  image.format = format;
  pixels.resize(PNG_IMAGE_SIZE(image));
  png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  benchmark::DoNotOptimize(pixels.data());
}

// The whole load beside inflating the entries alone, turn by turn.
void LoadStoredSkin_ZlibInflateEntries(benchmark::State& state) {
  const TsSkinRequest request = PulsarRequest();
  Alternate(
      state, [&] { LoadStoredSkin(request); },
      [] {
        auto entries = InflateEntries(PulsarSkinData());
        benchmark::DoNotOptimize(entries.data());
      });
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(PulsarSkinData().size()));
}

// The whole load beside zlib and libpng decoding the same pictures, turn by turn.
void LoadStoredSkin_ZlibAndLibpngSamePictures(benchmark::State& state) {
  const TsSkinRequest request = PulsarRequest();
  const MasterPng& png = PulsarMasterAsPng();
  Bytes pixels;
  Alternate(
      state, [&] { LoadStoredSkin(request); },
      [&] {
        auto entries = InflateEntries(PulsarSkinData());
        benchmark::DoNotOptimize(entries.data());
        DecodeWithLibpng(png.file, PNG_FORMAT_BGR, pixels);
        // The skin's own PNG pictures (the glows) as they are stored.
        for (const auto& entry : entries)
          if (entry.Name.ends_with(".PNG")) DecodeWithLibpng(entry.Data, PNG_FORMAT_BGRA, pixels);
      });
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(PulsarSkinData().size()));
}

BENCHMARK(LoadStoredSkin_ZlibAndLibpngSamePictures)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadStoredSkin_ZlibInflateEntries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
