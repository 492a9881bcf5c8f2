/*
 * Runs the main window against replaced services and a fake messenger window. SetUp starts the
 * skin and Unicode layers, moves into the test's folder and swaps in service callbacks that record
 * into the fixture's lists; TearDown undoes this. A test usually stores a user id, creates the
 * form with StartApp, loads a file through StartFeed and then moves the virtual clock with
 * Advance. The messenger reads the registry at the moment a command arrives, so its lists show
 * what was stored then and not what is stored at the end.
 */
#include "tests/app/AppFixture.h"

#include <sstream>

#include <unistd.h>

#include "classlib/Registry.h"
#include "classlib/extctrls/Timer.h"
#include "classlib/forms/Application.h"
#include "classlib/stdctrls/BitBtn.h"
#include "classlib/stdctrls/ComboBox.h"

using cl::String;

namespace app::test {

namespace {

// The window procedure is a plain function and finds its recorder here, so only one messenger can
// record at a time.
FakeMessenger* g_messenger = nullptr;

// For the user "alice" this gives "\Software\Yahoo\Pager\profiles\alice\Custom Msgs". Without a
// stored id the profile part stays empty.
String ProfileKey() {
  cl::TRegistry registry;
  String id;
  if (registry.OpenKey("\\Software\\Yahoo\\Pager", false)) id = registry.ReadString("Yahoo! User ID");
  return "\\Software\\Yahoo\\Pager\\profiles\\" + id + "\\Custom Msgs";
}

win::LRESULT MessengerProc(win::HWND hwnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) {
  if (msg == win::WM_COMMAND && wp == 388 && g_messenger && RSSTreeForm) {
    // Counted before the registry is opened, so commands can exceed the number of statuses.
    ++g_messenger->commands;
    cl::TRegistry registry;
    if (registry.OpenKey(ProfileKey(), false)) {
      // The plain "1" is read only when it exists and "1_W" does not; if both are there, "1_W"
      // wins.
      const bool eight = registry.ValueExists("1") && !registry.ValueExists("1_W");
      g_messenger->statuses.push_back(registry.ReadString(eight ? "1" : "1_W"));
      g_messenger->lastBusy = registry.ReadInteger("1_DND");
      // A negative size is raised to 0, because converted to size_t it would ask for an enormous
      // string.
      std::string bytes(static_cast<std::size_t>(std::max(0, registry.GetDataSize("1_bin"))), '\0');
      registry.ReadBinaryData("1_bin", bytes.data(), static_cast<int>(bytes.size()));
      g_messenger->lastBinary = bytes;
    }
    return 0;
  }
  return win::DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace

FakeMessenger::FakeMessenger() {
  win::WNDCLASSA wc{};
  wc.lpfnWndProc = MessengerProc;
  wc.lpszClassName = "YahooBuddyMain";
  win::RegisterClassA(&wc);
  m_window = win::CreateWindowExA(0, "YahooBuddyMain", "Messenger", win::WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
  g_messenger = this;
}

FakeMessenger::~FakeMessenger() {
  // Cleared before the window goes, so that messages sent during its destruction find no recorder.
  g_messenger = nullptr;
  win::DestroyWindow(m_window);
}

void AppTest::SetUp() {
  ControlTest::SetUp();
  m_skinEngine = std::make_unique<skin::TSkinEngineUnit>();
  m_unicode = std::make_unique<uni::TUnicodeUnit>();
  char buffer[4096];
  if (getcwd(buffer, sizeof buffer)) m_savedFolder = buffer;
  ASSERT_EQ(chdir(m_folder.Path().c_str()), 0);
  // The services are copied before any is replaced. The new callbacks capture this fixture, so
  // TearDown must put the copy back before the fixture dies.
  m_savedServices = AppServices();
  AppServices().InputBox = [this](const String& caption, const String&, const String& value) {
    prompts.push_back(caption);
    // With no scripted answer left, the offered value comes back unchanged.
    if (answers.empty()) return value;
    String answer = answers.front();
    answers.pop_front();
    return answer;
  };
  AppServices().Halt = [this](int code) {
    halts.push_back(code);
    // Throwing keeps the code after Halt from running, as a real exit would; the code is noted
    // first and survives even if the exception is swallowed.
    throw HaltCalled{code};
  };
  AppServices().ShellExecuteA = [this](win::HWND window, const char* operation, const char* file,
                                       const char* parameters, const char* directory, int showCmd) {
    shellCalls.push_back(
        {window, operation ? operation : "", file ? file : "", parameters != nullptr, directory != nullptr, showCmd});
    // ShellExecute reports success by a value above 32, so 42 reads as success.
    return reinterpret_cast<win::HINSTANCE>(42);
  };
}

void AppTest::TearDown() {
  // The layers stop in the reverse of their start order, and before the base fixture is torn down.
  m_unicode.reset();
  m_skinEngine.reset();
  ControlTest::TearDown();
  RSSTreeForm = nullptr;
  ReleaseInstanceSemaphore();
  AppServices() = m_savedServices;
  // The process leaves the test folder here, before the member that owns that folder is destroyed.
  if (!m_savedFolder.empty()) {
    EXPECT_EQ(chdir(m_savedFolder.c_str()), 0);
  }
}

TRSSTreeForm& AppTest::StartApp() {
  cl::Application->SetTitle("Vesperine");
  cl::Application->CreateForm(RSSTreeForm);
  return *RSSTreeForm;
}

void AppTest::WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(Path(name), std::ios::binary) << bytes;
}

std::string AppTest::ReadFile(const std::string& name) {
  std::ifstream in(Path(name), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string AppTest::WriteFeed(const std::string& name, const std::string& xml) {
  WriteFile(name, xml);
  return Path(name);
}

// Rss({"G"}) yields one item with title G, link L0, description D0 and date P0. Titles go in
// unescaped, so a title with markup characters must be passed already escaped.
std::string AppTest::Rss(const std::vector<std::string>& titles, const std::string& channelTitle) {
  std::string xml = "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><title>" + channelTitle +
                    "</title><link>http://example.test/</link><description>d</description>\n";
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const std::string n = std::to_string(i);
    xml += "  <item><title>" + titles[i] + "</title><link>L" + n + "</link><description>D" + n +
           "</description><pubDate>P" + n + "</pubDate></item>\n";
  }
  return xml + "</channel></rss>\n";
}

void AppTest::StoreUserId(const String& id) {
  cl::TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("\\Software\\Yahoo\\Pager", true));
  registry.WriteString("Yahoo! User ID", id);
}

// "<missing>" stands for an absent key or value, which keeps it apart from a value that is stored
// but empty.
String AppTest::ReadValue(const String& key, const String& name) {
  cl::TRegistry registry;
  if (!registry.OpenKey(key, false) || !registry.ValueExists(name)) return "<missing>";
  return registry.ReadString(name);
}

// The address goes in at the top and is selected by index 0. The click handler is called directly,
// so its exceptions reach the test.
void AppTest::StartFeed(TRSSTreeForm& form, const std::string& address) {
  form.ComboBox1->Items()->Insert(0, address);
  form.ComboBox1->SetItemIndex(0);
  form.BitBtn1Click(form.BitBtn1);
}

// The time is rounded up to whole steps of 100: Advance(250) moves the clock by 300, and
// Advance(0) does nothing.
void AppTest::Advance(std::uint64_t ms) {
  // Step in small pieces so that each timer fires at its own time.
  for (std::uint64_t done = 0; done < ms; done += 100) {
    clock.Advance(100);
    Pump();
  }
}

}  // namespace app::test
