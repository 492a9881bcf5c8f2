/*
 * Checks the registry object against a store of its own in a temporary folder. A key is opened
 * first and then serves as the base for value calls and relative paths; a path with a leading
 * backslash starts at the root. Values are written and read back by kind, and a wrong kind or a
 * refused write raises an exception with a fixed text. Missing keys and values mostly come back as
 * plain answers such as false, -1 or an empty string.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Registry.h"
#include "tests/platform/system/ScopedEnvironment.h"

namespace cl {
namespace {

// The member order matters: the folder must exist before its path goes into the environment
// variable, and the variable must be set before the registry object is built. Destruction runs the
// other way round.
class RegistryObject : public ::testing::Test {
 protected:
  win::test::ScopedTempFolder m_folder;
  win::test::ScopedEnv m_env{"VESPERINE_REGISTRY", m_folder / "registry.sqlite3"};
  TRegistry m_registry;
};

TEST_F(RegistryObject, PathsStartAtTheRootWithABackslashAndAtTheOpenKeyWithout) {
  ASSERT_TRUE(m_registry.OpenKey("\\Software\\Vendor", true));
  EXPECT_EQ(m_registry.CurrentPath(), "Software\\Vendor");
  // Without a leading backslash the path continues from the open key, so Sub\Deeper lands under
  // Software\Vendor.
  ASSERT_TRUE(m_registry.OpenKey("Sub\\Deeper", true));
  EXPECT_EQ(m_registry.CurrentPath(), "Software\\Vendor\\Sub\\Deeper");
  m_registry.WriteString("Name", "value");
  // With no key open, the next path starts at the root although it has no leading backslash.
  m_registry.CloseKey();

  // Key and value names ignore case.
  ASSERT_TRUE(m_registry.OpenKey("software\\VENDOR\\sub\\deeper", false));
  EXPECT_TRUE(m_registry.ValueExists("NAME"));
  EXPECT_EQ(m_registry.ReadString("name"), "value");
  EXPECT_FALSE(m_registry.OpenKey("\\Software\\Missing", false));
  EXPECT_EQ(m_registry.CurrentPath(), "software\\VENDOR\\sub\\deeper") << "a failed open keeps the open key";
}

TEST_F(RegistryObject, ValuesRoundTripByKind) {
  ASSERT_TRUE(m_registry.OpenKey("\\Software\\Kinds", true));
  m_registry.WriteString("Text", "abc");
  m_registry.WriteString("Empty", "");
  m_registry.WriteInteger("Number", -5);
  const char bytes[] = {'a', 'b', 'c', '\0'};
  // The size is passed explicitly, so the zero byte at the end is stored as data.
  m_registry.WriteBinaryData("Bytes", bytes, 4);

  EXPECT_EQ(m_registry.ReadString("Text"), "abc");
  EXPECT_EQ(m_registry.ReadString("Empty"), "");
  EXPECT_EQ(m_registry.ReadInteger("Number"), -5);
  char read[8] = {};
  // The buffer has room for 8 bytes, but the answer is the 4 that were stored.
  EXPECT_EQ(m_registry.ReadBinaryData("Bytes", read, sizeof read), 4);
  EXPECT_EQ(std::memcmp(read, bytes, 4), 0);
  EXPECT_EQ(m_registry.GetDataType("Number"), TRegDataType::rdInteger);
  EXPECT_EQ(m_registry.GetDataType("Bytes"), TRegDataType::rdBinary);
  // The size of a string counts its closing zero: three letters make 4.
  EXPECT_EQ(m_registry.GetDataSize("Text"), 4);
  EXPECT_EQ(m_registry.GetDataSize("Missing"), -1);
  EXPECT_EQ(m_registry.ReadString("Missing"), "") << "a missing string reads empty";
  EXPECT_TRUE(m_registry.DeleteValue("Text"));
  EXPECT_FALSE(m_registry.ValueExists("Text"));
}

TEST_F(RegistryObject, WrongKindsAndRefusedWritesRaiseTheLibraryTexts) {
  ASSERT_TRUE(m_registry.OpenKey("\\Software\\Errors", true));
  m_registry.WriteInteger("Number", 1);
  m_registry.WriteString("Text", "x");
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  // A missing number raises an exception, unlike a missing string, which reads as empty.
  const Case cases[] = {
      {"string of a number", [&] { m_registry.ReadString("Number"); }, "Invalid data type for 'Number'"},
      {"number of a string", [&] { m_registry.ReadInteger("Text"); }, "Invalid data type for 'Text'"},
      {"missing number", [&] { m_registry.ReadInteger("None"); }, "Failed to get data for 'None'"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": nothing raised";
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message(), c.message) << c.what;
    }
  }

  // A second object on the same store sees what m_registry has written. It opens the key for
  // reading, so its write must be refused.
  TRegistry reader;
  ASSERT_TRUE(reader.OpenKeyReadOnly("\\Software\\Errors"));
  EXPECT_EQ(reader.ReadInteger("Number"), 1);
  try {
    reader.WriteString("Text", "y");
    ADD_FAILURE() << "a read-only key took a write";
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message(), "Failed to set data for 'Text'");
  }
  // The refused write has left the old value in place.
  EXPECT_EQ(reader.ReadString("Text"), "x");
}

TEST_F(RegistryObject, WithoutAnOpenKeyNothingIsReadOrWritten) {
  EXPECT_FALSE(m_registry.ValueExists("Anything"));
  EXPECT_FALSE(m_registry.OpenKeyReadOnly("\\Software\\Nowhere"));
  // A failed open with no key open before it leaves the current key null. Asking for a value then
  // answers false, while writing raises an exception.
  EXPECT_EQ(m_registry.CurrentKey(), nullptr);
  EXPECT_THROW(m_registry.WriteString("Name", "v"), ERegistryException);
}

TEST_F(RegistryObject, KeysAreListedCheckedAndDeleted) {
  ASSERT_TRUE(m_registry.OpenKey("\\Software\\Tree\\A", true));
  // The leading backslash is needed here: A is the open key at this point, and a relative path
  // would create B beneath it.
  ASSERT_TRUE(m_registry.OpenKey("\\Software\\Tree\\B", true));
  // Opens without creating, which works because Tree came into being on the way to A and B.
  ASSERT_TRUE(m_registry.OpenKey("\\Software\\Tree", false));
  EXPECT_EQ(m_registry.GetKeyNames(), (std::vector<String>{"A", "B"}));
  EXPECT_TRUE(m_registry.KeyExists("A"));
  EXPECT_TRUE(m_registry.DeleteKey("A"));
  // Asks by the full path, so the answer does not depend on which key is open.
  EXPECT_FALSE(m_registry.KeyExists("\\Software\\Tree\\A"));
}

}  // namespace
}  // namespace cl
