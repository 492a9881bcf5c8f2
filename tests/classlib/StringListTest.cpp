/*
 * Exercises the string list against exact bytes and exact messages. The file and stream tests push
 * text through a temporary directory or a memory stream and compare either the resulting lines or
 * the bytes written. The remaining tests build short lists in memory and check lookup, name=value
 * lines, attached objects, sorting, bounds, change events and assignment. Errors are checked by
 * message as well as by type in most places, so the wording counts as part of the behaviour.
 * Several tests carry one list through successive steps, so later expectations depend on the order
 * of the earlier calls.
 */
#include <vector>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Streams.h"
#include "classlib/StringList.h"

#include "TempDir.h"

using namespace cl;

namespace {

// Copies the list out through Count and Strings, so a comparison covers length, order and content
// in one step.
std::vector<String> Lines(const TStrings& list) {
  std::vector<String> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
  return lines;
}

// Serves both directions: the load test reads bytes and expects lines, the save test writes lines
// and expects bytes.
struct FileCase {
  const char* name;
  // A std::string rather than a C string, because some cases contain a NUL. Those pass an explicit
  // length: "a\r\nb\0c\r\nd" is 9 bytes, and loading it gives only "a" and "b".
  std::string bytes;
  std::vector<String> lines;
};

// CR LF counts as one break, but LF CR counts as two, so "a\n\rb" gives "a", "" and "b". A break
// ends a line rather than starting another, so "a\r\nb\r\n" has two lines and a lone "\r\n" has
// one empty line.
TEST(StringListFile, LoadSplitsAtCrLfOrCrLfAndStopsAtNul) {
  const FileCase cases[] = {
      {"crlf without final break", "a\r\nb", {"a", "b"}},
      {"final crlf adds no line", "a\r\nb\r\n", {"a", "b"}},
      {"lone cr", "a\rb\r", {"a", "b"}},
      {"lone lf", "a\nb\n", {"a", "b"}},
      {"mixed breaks", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"lf then cr are two breaks", "a\n\rb", {"a", "", "b"}},
      {"cr cr lf", "a\r\r\nb", {"a", "", "b"}},
      {"empty lines inside", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
      {"nul ends the text", std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
      {"nul at start", std::string("\0a", 2), {}},
      {"empty file", "", {}},
      {"only a break", "\r\n", {""}},
      {"blanks kept", "  a \t\r\n", {"  a \t"}},
      {"high bytes kept", "caf\xE9\r\n\xFF", {"caf\xE9", "\xFF"}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir.Write("feeds.txt", c.bytes);
    // Starts with an entry so that a load which appended instead of replacing would fail, the
    // empty file included.
    TStringList list{"old entry"};
    list.LoadFromFile(dir.File("feeds.txt"));
    EXPECT_EQ(Lines(list), c.lines);
  }
}

// The break after the last line keeps an empty list (no bytes) distinct from a list with one empty
// line (a single CR LF).
TEST(StringListFile, SaveWritesCrLfAfterEveryLineAndTruncates) {
  const FileCase cases[] = {
      {"two lines", "a\r\nb\r\n", {"a", "b"}},
      {"empty list", "", {}},
      {"one empty line", "\r\n", {""}},
      {"embedded blanks", " x \r\n\r\ny\r\n", {" x ", "", "y"}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old content is longer than what the cases write, so a save that overwrote without
    // truncating would leave a visible tail.
    dir.Write("out.txt", "previous content that is longer than any case");
    TStringList list;
    for (const auto& line : c.lines) list.Add(line);
    list.SaveToFile(dir.File("out.txt"));
    EXPECT_EQ(dir.Read("out.txt"), c.bytes);
  }
}

TEST(StringListFile, RoundTripThroughFile) {
  TempDir dir;
  dir.Write("feeds.txt", "http://a/rss\nhttp://b/rss");
  TStringList list;
  list.LoadFromFile(dir.File("feeds.txt"));
  // The file came in with a lone LF and no final break; saving gives each line CR LF, the inserted
  // one and the last one too.
  list.Insert(0, "http://new");
  list.SaveToFile(dir.File("feeds.txt"));
  EXPECT_EQ(dir.Read("feeds.txt"), "http://new\r\nhttp://a/rss\r\nhttp://b/rss\r\n");
}

TEST(StringListFile, MissingFileAndUnwritablePathRaiseFileErrors) {
  TempDir dir;
  // The entry shows that a failed load leaves the existing lines alone.
  TStringList list{"kept"};
  try {
    list.LoadFromFile(dir.File("missing.txt"));
    FAIL() << "no exception";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message(),
              "Cannot open file \"" + dir.File("missing.txt") + "\". The system cannot find the file specified");
  }
  EXPECT_EQ(Lines(list), std::vector<String>{"kept"});
  // The parent directories do not exist, so the file cannot be created. Saving raises a different
  // class from the failed open above.
  EXPECT_THROW(list.SaveToFile(dir.File("no/such/dir.txt")), EFCreateError);
}

TEST(StringListStream, LoadsFromThePositionAndSavesAtIt) {
  TMemoryStream stream;
  stream.WriteBuffer("skip|x\ry", 8);
  // Offset 5 is just behind "skip|", so only "x\ry" is read, and the text ends where the stream
  // does.
  stream.SetPosition(5);
  TStringList list;
  list.LoadFromStream(stream);
  EXPECT_EQ(Lines(list), (std::vector<String>{"x", "y"}));

  TMemoryStream out;
  out.WriteBuffer("ab", 2);
  // Writing "ab" left the position at 2, so the saved lines follow those bytes instead of
  // replacing them.
  list.SaveToStream(out);
  EXPECT_EQ(String(static_cast<const char*>(out.Memory()), out.Size()), "abx\r\ny\r\n");
}

TEST(StringList, TextGetAndSet) {
  TStringList list;
  list.SetText("one\rtwo\n\nthree");
  EXPECT_EQ(Lines(list), (std::vector<String>{"one", "two", "", "three"}));
  // Reading the text back does not return the input: breaks become CR LF and the last line gains
  // one.
  EXPECT_EQ(list.Text(), "one\r\ntwo\r\n\r\nthree\r\n");
}

TEST(StringList, SearchesIgnoreLetterCaseOfCodePage1252) {
  TStringList list{"Alpha", "caf\xE9=1", "Key=Value", "x", "KEY=second", "noequals"};
  EXPECT_EQ(list.IndexOf("ALPHA"), 0);
  EXPECT_EQ(list.IndexOf("CAF\xC9=1"), 1);
  EXPECT_EQ(list.IndexOf("missing"), -1);
  EXPECT_EQ(list.IndexOfName("key"), 2);  // the first of two
  EXPECT_EQ(list.IndexOfName("CAF\xC9"), 1);
  EXPECT_EQ(list.IndexOfName("x"), -1);  // a line without "=" has no name
  EXPECT_EQ(list.IndexOfName("noequals"), -1);
  EXPECT_EQ(list.Values("KEY"), "Value");
  EXPECT_EQ(list.Names(2), "Key");
  EXPECT_EQ(list.Names(3), "");
  EXPECT_EQ(list.ValueFromIndex(4), "second");

  // With case respected, "KEY" passes over "Key=Value" at 2 and finds "KEY=second" at 4.
  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOf("ALPHA"), -1);
  EXPECT_EQ(list.IndexOfName("KEY"), 4);
}

// The name is everything before the "=", blanks included, and the value everything after it. "KEY
// = 1" therefore has the name "KEY " and the value " 1".
TEST(StringList, NamesAreNotTrimmed) {
  TStringList list{"KEY = 1", "KEY=2"};
  EXPECT_EQ(list.IndexOfName("KEY "), 0);
  EXPECT_EQ(list.Values("KEY"), "2");
  EXPECT_EQ(list.Values("KEY "), " 1");
}

// "B" finds "b=2" and rewrites the whole line, so the name takes the caller's spelling. "c" is not
// there and is appended. An empty value deletes the line for "a" and adds nothing for the unknown
// "zz".
TEST(StringList, SetValueAddsReplacesAndDeletes) {
  TStringList list{"a=1", "b=2"};
  list.SetValue("B", "3");
  list.SetValue("c", "4");
  list.SetValue("a", "");
  list.SetValue("zz", "");
  EXPECT_EQ(Lines(list), (std::vector<String>{"B=3", "c=4"}));
}

TEST(StringList, ObjectsTravelWithTheirStrings) {
  TObject first, second, third;
  TStringList list;
  list.AddObject("b", &first);
  list.AddObject("a", &second);
  list.InsertObject(1, "c", &third);
  // The list stands at b, c, a. Taking out index 0 and putting it back at index 2 gives c, a, b.
  list.Move(0, 2);
  EXPECT_EQ(Lines(list), (std::vector<String>{"c", "a", "b"}));
  EXPECT_EQ(list.Objects(0), &third);
  EXPECT_EQ(list.Objects(2), &first);
  EXPECT_EQ(list.IndexOfObject(&second), 1);
  // Switching sorting on reorders the lines already present, and the objects must move with them.
  list.SetSorted(true);
  EXPECT_EQ(Lines(list), (std::vector<String>{"a", "b", "c"}));
  EXPECT_EQ(list.Objects(0), &second);
  EXPECT_EQ(list.Objects(1), &first);
  list.Delete(0);
  EXPECT_EQ(list.IndexOfObject(&second), -1);
}

TEST(StringList, SortedListKeepsOrderAndAppliesDuplicates) {
  TStringList list;
  list.SetSorted(true);
  for (const char* s : {"pear", "Apple", "fig", "apple"}) list.Add(s);
  EXPECT_EQ(Lines(list), (std::vector<String>{"Apple", "fig", "pear"}));  // dupIgnore, case-insensitive
  EXPECT_EQ(list.Add("APPLE"), 0);
  EXPECT_EQ(list.IndexOf("PEAR"), 2);
  int index = -1;
  // A failed search still sets the index to the insertion point: "grape" belongs between "fig" at
  // 1 and "pear" at 2, so it gets 2.
  EXPECT_FALSE(list.Find("grape", index));
  EXPECT_EQ(index, 2);

  list.SetDuplicates(dupAccept);
  list.Add("FIG");
  EXPECT_EQ(list.Count(), 4);
  // "fig" and "FIG" now stand side by side as equals, and the search answers with the first of
  // them.
  EXPECT_EQ(list.IndexOf("fig"), 1);

  list.SetDuplicates(dupError);
  try {
    list.Add("Pear");
    FAIL() << "no exception";
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), "String list does not allow duplicates");
  }
  try {
    // A sorted list chooses positions itself, so inserting at an index or replacing a line in
    // place raises.
    list.Insert(0, "x");
    FAIL() << "no exception";
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), "Operation not allowed on sorted list");
  }
  EXPECT_THROW(list.SetString(0, "x"), EStringListError);
  EXPECT_EQ(list.Count(), 4);
}

TEST(StringList, IndexOutOfBoundsNamesTheIndex) {
  TStringList list{"a"};
  // The calls share one list, so each has to fail before changing anything; the check after the
  // loop confirms it.
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"Strings", [&] { list.Strings(1); }},
      {"Objects", [&] { list.Objects(-1); }},
      {"Delete", [&] { list.Delete(1); }},
      {"Insert", [&] { list.Insert(2, "x"); }},
      {"SetString", [&] { list.SetString(5, "x"); }},
      {"Exchange", [&] { list.Exchange(0, 3); }},
  };
  // The message names the offending index: Exchange(0, 3) reports 3, not the valid 0.
  const int expected[] = {1, -1, 1, 2, 5, 3};
  for (std::size_t i = 0; i < std::size(calls); ++i) {
    SCOPED_TRACE(calls[i].first);
    try {
      calls[i].second();
      ADD_FAILURE() << "no exception";
    } catch (const EStringListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(expected[i]) + ")");
    }
  }
  EXPECT_EQ(Lines(list), std::vector<String>{"a"});
}

TEST(StringList, ChangeEventsFireOncePerUpdate) {
  TStringList list;
  int changing = 0, changed = 0;
  list.OnChanging = [&](TObject* sender) {
    EXPECT_EQ(sender, &list);
    ++changing;
  };
  list.OnChange = [&](TObject*) { ++changed; };
  list.Add("a");
  list.Add("b");
  EXPECT_EQ(changing, 2);
  EXPECT_EQ(changed, 2);
  // Replacing the whole text counts as one change, although it brings in three lines.
  list.SetText("x\ny\nz");
  EXPECT_EQ(changing, 3);
  EXPECT_EQ(changed, 3);
  // Inside the bracket the deletion and the clearing raise no OnChange; the closing EndUpdate
  // raises one for both.
  list.BeginUpdate();
  list.Delete(0);
  list.Clear();
  EXPECT_EQ(changed, 3);
  list.EndUpdate();
  EXPECT_EQ(changed, 4);
}

TEST(StringList, AssignCopiesStringsAndObjects) {
  TObject tag;
  TStringList source{"x", "y"};
  source.SetObject(1, &tag);
  TStringList copy{"old"};
  copy.Assign(&source);
  EXPECT_TRUE(copy.Equals(source));
  EXPECT_EQ(copy.Objects(1), &tag);

  try {
    copy.Assign(nullptr);
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a nil to a TStringList");
  }
}

}  // namespace
