// gtest before Xlib: Xlib's macros (None, Bool) would break gtest's headers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/x11/XConnection.h"
#include "tests/e2e/support/XDisplayTest.h"

namespace {

using win::x11::XConnection;

class XConnectionTest : public e2e::XDisplayTest {};

TEST_F(XConnectionTest, AtomsInternedTogetherAreTheOnesTheServerGivesEveryClient) {
  auto ours = XConnection::Open(Session().Display().c_str());
  ASSERT_TRUE(ours);
  // A name the server knew, names it never saw (made by the call), one twice, and the same again.
  const std::vector<std::string> names{"WM_STATE", "_VESP_TEST_FIRST", "_VESP_TEST_SECOND", "_VESP_TEST_FIRST"};
  ours->InternAll(names);
  ours->InternAll(names);
  for (const std::string& name : names) {
    const Atom known = XInternAtom(X().Get(), name.c_str(), True);  // another client, asking only
    EXPECT_NE(known, static_cast<Atom>(None)) << name;
    EXPECT_EQ(ours->Intern(name), known) << name;
  }
  EXPECT_NE(ours->Intern("_VESP_TEST_FIRST"), ours->Intern("_VESP_TEST_SECOND"));
}

}  // namespace
