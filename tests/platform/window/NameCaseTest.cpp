#include <string>

#include "platform/system/Atoms.h"
#include "platform/system/CaseFold.h"
#include "tests/platform/window/MessageLog.h"

namespace win::test {
namespace {

class NameCase : public WindowTest {};

// Class names, atoms, properties and registered messages are one kind of name: each is found
// under the spelling of the others exactly when the platform's case rule says they match.
TEST_F(NameCase, EveryKindOfNameMatchesByTheSameRule) {
  struct Row {
    std::u16string stored, asked;
    bool same;
  };
  const Row rows[] = {
      {u"Plain_Name", u"PLAIN_name", true},
      {u"\u00C9t\u00E9", u"\u00E9T\u00C9", true},                        // Latin-1
      {u"\u00FFx", u"\u0178X", true},                                    // y diaeresis, capital outside Latin-1
      {u"\u0141\u00F3d\u017A", u"\u0142\u00D3D\u0179", true},            // Latin Extended-A
      {u"\u03A3\u03BF\u03C6\u03AF", u"\u03C3\u039F\u03A6\u03AF", true},  // Greek
      {u"\u041E\u043A\u043D\u043E", u"\u043E\u041A\u041D\u041E", true},  // Cyrillic
      {u"Stra\u00DFe", u"STRASSE", false},                               // sharp s has no one-letter capital
      {u"Fix", u"F\u0131x", false},                                      // dotless i stays apart
  };
  const HWND hwnd = MakeTop();
  int tag = 0;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const std::u16string prefix = u"NameCase" + std::u16string(1, char16_t(u'0' + i));
    const std::u16string stored = prefix + rows[i].stored, asked = prefix + rows[i].asked;
    const bool same = rows[i].same;
    SCOPED_TRACE(i);
    EXPECT_EQ(EqualsNoCase(stored, asked), same);

    WNDCLASSW wc{};
    wc.lpfnWndProc = RecorderProc;
    wc.lpszClassName = stored.c_str();
    ASSERT_NE(RegisterClassW(&wc), 0);
    WNDCLASSW found{};
    EXPECT_EQ(GetClassInfoW(nullptr, asked.c_str(), &found) != FALSE, same) << "class name";
    EXPECT_TRUE(UnregisterClassW(stored.c_str(), nullptr));

    const ATOM atom = GlobalAddAtomW(stored.c_str());
    EXPECT_EQ(GlobalFindAtomW(asked.c_str()) == atom, same) << "atom";
    GlobalDeleteAtom(atom);

    EXPECT_TRUE(SetPropW(hwnd, stored.c_str(), &tag));
    EXPECT_EQ(GetPropW(hwnd, asked.c_str()) == &tag, same) << "property";
    RemovePropW(hwnd, stored.c_str());

    EXPECT_EQ(RegisterWindowMessageW(stored.c_str()) == RegisterWindowMessageW(asked.c_str()), same) << "message";
  }
}

}  // namespace
}  // namespace win::test
