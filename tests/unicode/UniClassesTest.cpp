// Wide property storage: helpers sorted by component and gone with it, wide values kept in step
// with their 8-bit properties, and the resource filers of wide properties.
#include <vector>

#include <gtest/gtest.h>

#include "classlib/TypInfo.h"
#include "platform/system/CodePage.h"
#include "unicode/UniClasses.h"

namespace uni::test {
namespace {

// Checks wide property storage without any window, in three groups. Helpers that carry an int are
// made through the factory into a list, and the tests follow who frees whom as components and
// lists go away. The synchronising functions run against a plain 8-bit property that logs its
// writes. TWideThing, registered during static initialisation, passes through a reader and a
// writer, which reach the layer's extra value names through its DefineProperties. The legacy
// switch is global, so a test that turns it on must turn it off again.
class TValueHelper : public TWideComponentHelper {
  CL_CLASS(TValueHelper, TWideComponentHelper)
 public:
  // The factory is called with component, list and value only, so it supplies owner itself; extra
  // arguments follow the list.
  TValueHelper(cl::TComponent* owner, cl::TComponent* component, TWideComponentHelperList* list, int value)
      : TWideComponentHelper(owner, component, list), Value(value) {}
  int Value;
};

TEST(WideComponentHelper, HelpersStaySortedAndGoWithTheirComponents) {
  TWideComponentHelperList list;
  // Neighbouring addresses: one allocation, helpers made in an order unlike the addresses'.
  auto owner = cl::MakeComponent<cl::TComponent>();
  std::vector<cl::TComponent*> components;
  for (int i = 0; i < 6; ++i) components.push_back(cl::NewComponent<cl::TComponent>(owner.get()));
  // Each helper's value is the index of its component, so a later lookup can prove that it found
  // the right helper.
  for (const int i : {3, 0, 5, 1, 4, 2}) MakeWideComponentHelper<TValueHelper>(components[i], list, i);
  ASSERT_EQ(list.Count(), 6);
  // std::less gives a total order even for unrelated pointers, which a plain < does not promise.
  // Being strict, it also rules out two entries for one component.
  for (int i = 1; i < list.Count(); ++i)
    EXPECT_TRUE(std::less<const cl::TComponent*>()(list.Items(i - 1)->Component(), list.Items(i)->Component()));

  owner->RemoveComponent(components[2]);  // frees it
  EXPECT_EQ(list.Count(), 5) << "the helper freed itself";
  // Index 2 is left out because its pointer now dangles. The others must still be found after an
  // entry has gone from the middle.
  for (const int i : {0, 1, 3, 4, 5}) {
    auto* helper = dynamic_cast<TValueHelper*>(list.Find(components[i]));
    ASSERT_NE(helper, nullptr) << i;
    EXPECT_EQ(helper->Value, i);
  }
  EXPECT_EQ(list.Find(nullptr), nullptr);
  // Frees the five remaining components, and their helpers leave the list. The list is declared
  // before the owner, so it is still alive when they do.
  owner.reset();
  EXPECT_EQ(list.Count(), 0);
}

TEST(WideComponentHelper, OnlyTheFactoryMakesHelpers) {
  try {
    cl::MakeComponent<TWideComponentHelper>();
    FAIL() << "a helper without component and list must raise";
  } catch (const EUniInternalError& e) {
    EXPECT_EQ(e.Message(), "Unicode Layer Internal Error: TWideComponentHelper.Create should never be encountered.");
  }
}

TEST(WideComponentHelper, AListFreedFirstLetsItsComponentsLive) {
  auto component = cl::MakeComponent<cl::TComponent>();
  {
    // The inner scope ends the list before the component, the reverse of the order in the first
    // test.
    TWideComponentHelperList list;
    MakeWideComponentHelper<TValueHelper>(component.get(), list, 1);
  }
  component.reset();  // no helper left to notify
}

// The 8-bit property as the class library keeps it, and what the layer asked of it.
struct AnsiProperty {
  cl::String value;
  // Every write in order, empty ones included, so a test sees how often the property was set as
  // well as its final value.
  std::vector<cl::String> writes;
  void Set(const cl::String& s) {
    value = s;
    writes.push_back(s);
  }
};

TEST(SyncedWideString, AnEightBitChangeBehindTheLayerWins) {
  cl::WideString stored = u"\u0E2A a";
  EXPECT_EQ(SyncWideString(stored, "? a"), u"\u0E2A a") << "its 8-bit form still matches";
  // The stored text converts to "? a", which differs from "changed", so the 8-bit text is widened,
  // returned and also stored.
  EXPECT_EQ(SyncWideString(stored, "changed"), u"changed");
  EXPECT_EQ(stored, u"changed");
  EXPECT_EQ(SyncWideString(stored, "caf\xE9"), u"caf\u00E9");
}

TEST(SyncedWideString, SettingGoesThroughEmptyWhenTheEightBitFormDoesNotChange) {
  struct Case {
    const char* name;
    cl::WideString before;
    cl::WideString value;
    std::vector<cl::String> writes;
  };
  // The Thai letters U+0E2A and U+0E27 both become "?" in 8 bits. Going from one to the other
  // leaves "?!" as it was, so "" is written first to make the second write a real change. A
  // literal "?!" replacing a Thai text is written once, without the empty step, and an identical
  // wide text causes no write.
  const Case cases[] = {
      {"NewText", u"old", u"new", {"new"}},
      {"SameText", u"same", u"same", {}},
      {"OtherMissingCharacters", u"\u0E2A!", u"\u0E27!", {"", "?!"}},
      {"MissingCharactersFirstTime", u"?!", u"\u0E27!", {"", "?!"}},
      {"QuestionMarkItself", u"\u0E27!", u"?!", {"?!"}},
      {"Empty", u"x", u"", {""}},
  };
  for (const Case& c : cases) {
    cl::WideString stored = c.before;
    // Starts the 8-bit side as the converted old text with an empty log, so both sides agree
    // before the call.
    AnsiProperty ansi{win::WideToAnsi(c.before), {}};
    SetSyncedWideString(c.value, stored, ansi.value, [&ansi](const cl::String& s) { ansi.Set(s); });
    EXPECT_EQ(stored, c.value) << c.name;
    EXPECT_EQ(ansi.writes, c.writes) << c.name;
    EXPECT_EQ(ansi.value, win::WideToAnsi(c.value)) << c.name;
  }
}

// A persistent with one wide-string and one wide-character property, as a layer control has.
class TWideThing : public cl::TPersistent {
  CL_CLASS(TWideThing, cl::TPersistent)
 public:
  const cl::WideString& Caption() const { return m_caption; }
  void SetCaption(const cl::WideString& value) { m_caption = value; }
  char16_t PasswordChar() const { return m_passwordChar; }
  void SetPasswordChar(char16_t value) { m_passwordChar = value; }
  // Called by the reader and the writer; it offers value names that are not published properties,
  // such as CaptionW or PasswordChar_UTF7.
  void DefineProperties(cl::TFiler* filer) override { DefineWideProperties(filer, this); }

 private:
  // Not empty, so a value that was dropped can be told from one that cleared the caption.
  cl::WideString m_caption = u"stored";
  char16_t m_passwordChar = 0;
};

// The comma expression runs the registration while this constant is initialised; the value true
// itself carries no information.
const bool g_published =
    (cl::PublishProperties(
         TWideThing::StaticClass(),
         {cl::WideStringProperty("Caption", &TWideThing::Caption, &TWideThing::SetCaption),
          cl::WideCharProperty("PasswordChar", &TWideThing::PasswordChar, &TWideThing::SetPasswordChar, u'\0')}),
     true);

cl::TFilerValue Ansi(const cl::String& s) { return {cl::TValueType::vaString, s, {}}; }
cl::TFilerValue Wide(const cl::WideString& s) { return {cl::TValueType::vaWString, {}, s}; }

class WidePropertyFilerTest : public ::testing::Test {
 protected:
  // Each call uses a new reader on the same thing, so results of earlier calls remain. The owner
  // matters because its designing state decides whether legacy values apply.
  void Read(cl::TFilerValues values, cl::TComponent* owner = nullptr) {
    cl::TReader reader(owner ? owner : m_owner.get(), std::move(values));
    reader.ReadProperties(&thing);
  }
  // Turns the legacy switch on for one test.
  struct LegacyRead {
    LegacyRead() { ReadLegacyWideStrings = true; }
    // Resets the global switch even when a failed assertion leaves the test early.
    ~LegacyRead() { ReadLegacyWideStrings = false; }
  };
  TWideThing thing;
  cl::TOwned<cl::TComponent> m_owner = cl::MakeComponent<cl::TComponent>();
};

TEST_F(WidePropertyFilerTest, LegacyWideStringValuesAreReadAndDropped) {
  ASSERT_FALSE(ReadLegacyWideStrings);
  // The bytes E0 B8 AA are UTF-8 for U+0E2A, and "+Dio-" is the same letter in UTF-7. The third
  // name matches despite its lower case, and its invalid byte FF raises nothing.
  Read({{"CaptionW", Ansi("\xE0\xB8\xAA")}, {"Caption_UTF7", Ansi("+Dio-")}, {"captionw", Ansi("not UTF-8 \xFF")}});
  EXPECT_EQ(thing.Caption(), u"stored");
}

TEST_F(WidePropertyFilerTest, LegacyValuesApplyOnlyWhenSwitchedOnOutsideTheDesigner) {
  LegacyRead on;
  Read({{"CaptionW", Ansi("\xE0\xB8\xAA!")}});
  EXPECT_EQ(thing.Caption(), u"\u0E2A!");
  Read({{"Caption_UTF7", Ansi("+AOk-a")}});
  EXPECT_EQ(thing.Caption(), u"\u00E9a");
  // With a designing owner the value is still consumed without an error, but the caption keeps the
  // text of the previous read.
  m_owner->SetDesigning(true);
  Read({{"CaptionW", Ansi("designer")}});
  EXPECT_EQ(thing.Caption(), u"\u00E9a");
}

TEST_F(WidePropertyFilerTest, WideCharValuesHoldExactlyOneCharacter) {
  Read({{"PasswordCharW", Wide(u"\u25CF")}});
  EXPECT_EQ(thing.PasswordChar(), u'\u25CF');
  Read({{"PasswordCharW", Ansi("*")}});
  EXPECT_EQ(thing.PasswordChar(), u'*');
  // The base64 run may end with the string instead of a "-": "AOk" holds the bits of 00E9.
  Read({{"PasswordChar_UTF7", Ansi("+AOk")}});
  EXPECT_EQ(thing.PasswordChar(), u'\u00E9');
  Read({{"PasswordChar_UTF7", Ansi("")}});
  EXPECT_EQ(thing.PasswordChar(), u'\0');

  try {
    Read({{"PasswordCharW", Wide(u"ab")}});
    ADD_FAILURE() << "two characters must raise";
  } catch (const cl::EReadError& e) {
    EXPECT_EQ(e.Message(), "Invalid property value");
  }
  // An empty wide value raises, unlike the empty UTF-7 value above, which reads as the null
  // character. Malformed UTF-7, a "+" followed by no base64 digit, raises the layer's own
  // exception type.
  EXPECT_THROW(Read({{"PasswordCharW", Wide(u"")}}), cl::ERangeError);
  EXPECT_THROW(Read({{"PasswordChar_UTF7", Ansi("+!")}}), EUniGeneralError);
}

TEST_F(WidePropertyFilerTest, AValueNobodyDefinesIsAReadError) {
  try {
    Read({{"CaptionX", Ansi("?")}});
    FAIL() << "an unknown value must raise";
  } catch (const cl::EReadError& e) {
    EXPECT_EQ(e.Message(), "Property CaptionX does not exist");
  }
}

TEST_F(WidePropertyFilerTest, OnlyAWideCharOffItsDefaultIsWritten) {
  cl::TWriter writer;
  // Caption holds "stored" here and is still not written, while the password character is at its
  // default.
  EXPECT_TRUE(writer.WriteProperties(&thing).empty()) << "wide strings are never written as extra values";
  thing.SetPasswordChar(u'\u25CF');
  const cl::TFilerValues values = writer.WriteProperties(&thing);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].first, "PasswordCharW");
  EXPECT_EQ(values[0].second.Type, cl::TValueType::vaWString);
  EXPECT_EQ(values[0].second.WideText, u"\u25CF");

  // An inherited form writes only what differs from its ancestor.
  TWideThing ancestor;
  ancestor.SetPasswordChar(u'\u25CF');
  writer.SetAncestor(&ancestor);
  EXPECT_TRUE(writer.WriteProperties(&thing).empty());
}

}  // namespace
}  // namespace uni::test
