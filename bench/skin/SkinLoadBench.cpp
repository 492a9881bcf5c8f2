// Loading each skin of the program end to end (the stored "Pulsar", the packed "Umbra", the folder
// "Linen": read or inflate the pictures, parse the options, decode the master bitmap, cut the masks,
// fill the records) beside the floor that zlib and libpng alone need for the same pictures: reading
// from disk every file the load reads there (the packed file, the folder's files), inflating every
// entry of a container, decoding the master bitmap's pixels from a PNG made here with libpng, and
// decoding the skin's own PNG pictures; both timed turn by turn.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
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

MasterPng MasterAsPng(const TsSkinRequest& request) {
  NoNotices notices;
  const auto skin = LoadSkin(request, notices).Skin;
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
}

// A file read whole as a plain program reads it: one open, one read into a buffer that is not
// zero-filled first.
struct FileBytes {
  std::unique_ptr<std::uint8_t[]> data;
  std::size_t size = 0;
  std::span<const std::uint8_t> Span() const { return {data.get(), size}; }
};

FileBytes ReadFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) throw std::runtime_error("cannot read " + path.string());
  FileBytes file{std::unique_ptr<std::uint8_t[]>(new std::uint8_t[static_cast<std::size_t>(info.st_size)]),
                 static_cast<std::size_t>(info.st_size)};
  for (std::size_t at = 0; at < file.size;) {
    const ssize_t n = ::read(fd, file.data.get() + at, file.size - at);
    if (n <= 0) break;
    at += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return file;
}

// A skin as the load takes it and what the floor works on: the files the load reads from disk (the
// packed file, or the folder's files), the stored container, the master bitmap as a PNG.
struct BenchSkin {
  TsSkinRequest request;
  std::vector<std::filesystem::path> files;
  std::span<const std::uint8_t> stored;
  MasterPng master;
  std::int64_t bytes = 0;
};

// The build's skin folder, as the program's "c:\Skins" holds it.
const std::filesystem::path SkinFolder = VESP_BINARY_DIR "/Skins";

const BenchSkin& Skin(int which) {
  static const std::vector<BenchSkin> skins = [] {
    std::vector<BenchSkin> all(3);
    all[0].request = PulsarRequest();
    all[0].stored = PulsarSkinData();
    all[0].bytes = static_cast<std::int64_t>(PulsarSkinData().size());
    for (int i : {1, 2}) {
      all[i].request.SkinDirectory = SkinFolder.string();
      all[i].request.StoredSkins = all[0].request.StoredSkins;
    }
    all[1].request.SkinName = "Umbra";
    all[1].files = {SkinFolder / "Umbra.asz"};
    all[2].request.SkinName = "Linen";
    for (const auto& file : std::filesystem::directory_iterator(SkinFolder / "Linen"))
      all[2].files.push_back(file.path());
    for (auto& s : all) {
      s.master = MasterAsPng(s.request);
      for (const auto& file : s.files) s.bytes += static_cast<std::int64_t>(std::filesystem::file_size(file));
    }
    return all;
  }();
  return skins.at(static_cast<std::size_t>(which));
}

void LoadOneSkin(const TsSkinRequest& request) {
  NoNotices notices;
  auto result = LoadSkin(request, notices);
  benchmark::DoNotOptimize(result.Skin->ma.data());
}

// One PNG file decoded by libpng into pixels of the given format.
void DecodeWithLibpng(std::span<const std::uint8_t> file, png_uint_32 format, Bytes& pixels) {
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
      state, [&] { LoadOneSkin(request); },
      [] {
        auto entries = InflateEntries(PulsarSkinData());
        benchmark::DoNotOptimize(entries.data());
      });
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(PulsarSkinData().size()));
}

// Every entry of a container inflated, and its own PNG pictures (the glows) decoded as stored.
void InflateAndDecode(std::span<const std::uint8_t> packed, Bytes& pixels) {
  auto entries = InflateEntries(packed);
  benchmark::DoNotOptimize(entries.data());
  for (const auto& entry : entries)
    if (entry.Name.ends_with(".PNG")) DecodeWithLibpng(entry.Data, PNG_FORMAT_BGRA, pixels);
}

// The whole load beside zlib and libpng decoding the same pictures, turn by turn.
void LoadSkin_ZlibAndLibpngSamePictures(benchmark::State& state, int which) {
  const BenchSkin& skin = Skin(which);
  Bytes pixels;
  Alternate(
      state, [&] { LoadOneSkin(skin.request); },
      [&] {
        DecodeWithLibpng(skin.master.file, PNG_FORMAT_BGR, pixels);
        for (const auto& path : skin.files) {
          const FileBytes file = ReadFile(path);
          benchmark::DoNotOptimize(file.data.get());
          if (path.extension() == ".asz") InflateAndDecode(file.Span(), pixels);
          if (path.extension() == ".PNG") DecodeWithLibpng(file.Span(), PNG_FORMAT_BGRA, pixels);
        }
        if (!skin.stored.empty()) InflateAndDecode(skin.stored, pixels);
      });
  state.SetBytesProcessed(state.iterations() * skin.bytes);
}

BENCHMARK_CAPTURE(LoadSkin_ZlibAndLibpngSamePictures, Pulsar_stored, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadSkin_ZlibAndLibpngSamePictures, Umbra_packed, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadSkin_ZlibAndLibpngSamePictures, Linen_folder, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadStoredSkin_ZlibInflateEntries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
