// Goal: loading a 1 MB feed into the tree takes at most 1.3 times libxml2's bare parse of the same
// bytes. Both run here, in one process, over the same file.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <stdlib.h>
#include <unistd.h>

#include "app/AppServices.h"
#include "app/rssTree.h"
#include "classlib/Registry.h"
#include "classlib/comctrls/TreeView.h"
#include "classlib/forms/Application.h"
#include "classlib/forms/FormsUnit.h"
#include "classlib/stdctrls/ComboBox.h"
#include "platform/Api.h"
#include "platform/display/headless/HeadlessDisplay.h"

namespace {

// A feed of about 1 MB: items with every element the loader reads.
std::string MakeFeed() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss version=\"2.0\"><channel><title>Bench</title>\n";
  for (int i = 0; xml.size() < (1u << 20); ++i) {
    const std::string n = std::to_string(i);
    xml += "<item><title>Story number " + n + " &amp; more</title><link>https://news.example/story/" + n +
           "</link><description><![CDATA[A longer description of story " + n +
           " with <b>markup</b> kept as text, about one line long.]]></description><pubDate>Sat, 12 Dec 2026 " +
           "18:00:00 GMT</pubDate><guid>" + n + "</guid></item>\n";
  }
  return xml + "</channel></rss>\n";
}

// The main window headless, in a folder of its own with a registry of its own.
struct Fixture {
  Fixture() {
    folder = std::filesystem::temp_directory_path() / ("vesp-feed-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("VESPERINE_REGISTRY", (folder / "registry.sqlite3").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    std::filesystem::current_path(folder);
    bytes = MakeFeed();
    std::ofstream(folder / "feed.xml", std::ios::binary) << bytes;
    win::SetDisplayBackend(std::make_unique<win::HeadlessDisplay>(win::SIZE{1024, 768}));
    forms = std::make_unique<cl::TFormsUnit>();
    cl::TRegistry registry;
    registry.OpenKey("\\Software\\Yahoo\\Pager", true);
    registry.WriteString("Yahoo! User ID", "bench");
    cl::Application->CreateForm(app::RSSTreeForm);
    app::RSSTreeForm->ComboBox1->Items()->Insert(0, (folder / "feed.xml").string());
    app::RSSTreeForm->ComboBox1->SetItemIndex(0);
  }
  ~Fixture() {
    forms.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
  std::string bytes;
  std::unique_ptr<cl::TFormsUnit> forms;
};

std::unique_ptr<Fixture> g_fixture;

Fixture& Shared() {
  if (!g_fixture) g_fixture = std::make_unique<Fixture>();
  return *g_fixture;
}

void BM_LoadFeedIntoTree(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    app::RSSTreeForm->LoadFeed();
    benchmark::DoNotOptimize(app::RSSTreeForm->TreeView1->Items()->Count());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
  state.counters["items"] = app::RSSTreeForm->TreeView1->Items()->Count() - 1;
}

void BM_Libxml2BareParse(benchmark::State& state) {
  Fixture& f = Shared();
  const std::string path = (f.folder / "feed.xml").string();
  for (auto _ : state) {
    // Reading the file is part of both sides.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    xmlDocPtr doc = xmlReadMemory(data.data(), static_cast<int>(data.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    benchmark::DoNotOptimize(doc);
    xmlFreeDoc(doc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes.size()));
}

BENCHMARK(BM_LoadFeedIntoTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Libxml2BareParse)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_fixture.reset();  // the window goes before the libraries' own statics
  return 0;
}
