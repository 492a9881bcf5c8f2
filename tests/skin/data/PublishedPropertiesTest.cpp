/*
 * Exercises reading and changing an object's published properties by name. TForeignTree publishes
 * a set, an ordinal and an object property, and the functions under test reach its getters and
 * setters through that registration. A read of a property that is absent or of the wrong kind
 * gives a fixed answer, -1, null or false, and a write to one changes nothing.
 */
#include <gtest/gtest.h>

#include "classlib/TypInfo.h"
#include "classlib/graphics/Font.h"
#include "skin/data/PublishedProperties.h"

namespace skin::test {

namespace {

// A control of a library the skin does not know, with a set whose names overlap.
class TForeignTree : public cl::TObject {
  CL_CLASS(TForeignTree, cl::TObject)
 public:
  unsigned Options() const { return m_options; }
  void SetOptions(unsigned v) { m_options = v; }
  int Color() const { return m_color; }
  void SetColor(int v) { m_color = v; }
  cl::TFont* Font() const { return m_font.get(); }

 private:
  unsigned m_options = 0;
  // The starting value differs from -1, so a real read cannot be mistaken for the answer given for
  // an absent property.
  int m_color = 0x123456;
  std::unique_ptr<cl::TFont> m_font = std::make_unique<cl::TFont>();
};

// Each flag is the bit at its name's position in the published list: hoOwnerDraw is third, so 1 <<
// 2 = 4. hoDrag is also the start of hoDragDrop, which exposes any matching by part of a name.
enum : unsigned { hoDrag = 1, hoDragDrop = 2, hoOwnerDraw = 4, hoVisible = 8, hoHigh = 1u << 31 };

// The lambda runs once during static initialisation, so the properties are registered before the
// tests ask for them.
const bool g_published = [] {
  std::vector<std::string> names = {"hoDrag", "hoDragDrop", "hoOwnerDraw", "hoVisible"};
  // The list is padded to 33 names, one more than a 32-bit set can hold: index 31 is the top bit,
  // and index 32 has no bit to stand for it.
  names.resize(33, "hoSpare");
  names[31] = "hoHigh";
  names[32] = "hoBeyond";
  cl::PublishProperties(TForeignTree::StaticClass(),
                        {cl::SetProperty("Options", &TForeignTree::Options, &TForeignTree::SetOptions, names),
                         cl::OrdProperty("Color", &TForeignTree::Color, &TForeignTree::SetColor),
                         cl::ObjectProperty("Font", &TForeignTree::Font)});
  return true;
}();

TEST(PublishedProperties, AbsentPropertiesGiveTheirAbsenceValues) {
  ASSERT_TRUE(g_published);
  TForeignTree tree;
  cl::TFont font;
  EXPECT_TRUE(HasProperty(&tree, "Options"));
  EXPECT_TRUE(HasProperty(&tree, "color"));
  EXPECT_FALSE(HasProperty(&tree, "FocusColor"));
  EXPECT_FALSE(HasProperty(nullptr, "Color"));

  EXPECT_EQ(GetOrdProperty(&tree, "Color"), 0x123456);
  EXPECT_EQ(GetOrdProperty(&tree, "FocusColor"), -1);
  EXPECT_EQ(GetOrdProperty(&tree, "Font"), -1);  // an object is no ordinal
  SetOrdProperty(&tree, "FocusColor", 5);        // nothing to set, nothing happens
  SetOrdProperty(&tree, "Color", 0x00FF00);
  EXPECT_EQ(tree.Color(), 0x00FF00);

  // The pointer returned is the tree's own font and not a copy, so a write through it shows up in
  // the tree, which keeps ownership.
  EXPECT_EQ(GetObjectProperty(&tree, "Font"), tree.Font());
  EXPECT_EQ(GetObjectProperty(&tree, "Color"), nullptr);
  EXPECT_EQ(GetObjectProperty(&tree, "Header"), nullptr);
  // A nested property, as the adapters reach a control's font colour.
  SetOrdProperty(GetObjectProperty(&tree, "Font"), "Color", 0x0000FF);
  EXPECT_EQ(tree.Font()->Color(), 0x0000FF);
  SetOrdProperty(&font, "Style", cl::fsItalic);
  EXPECT_EQ(font.Style(), static_cast<cl::TFontStyles>(cl::fsItalic));
}

TEST(PublishedProperties, SetElementsByExactName) {
  TForeignTree tree;
  // These flags add up to 0x80000006, which is negative as an int, so the hoHigh case shows that
  // the top bit survives the lookup.
  tree.SetOptions(hoDragDrop | hoOwnerDraw | hoHigh);
  struct Case {
    const char* element;
    bool held;
  };
  const Case cases[] = {{"hoDragDrop", true}, {"hoOwnerDraw", true}, {"hoDrag", false},    {"hoownerdraw", false},
                        {"OwnerDraw", false}, {"hoHigh", true},      {"hoVisible", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(SetPropertyContains(&tree, "Options", c.element), c.held) << c.element;
  EXPECT_FALSE(SetPropertyContains(&tree, "Color", "hoDrag"));
  EXPECT_FALSE(SetPropertyContains(&tree, "Missing", "hoDrag"));
}

TEST(PublishedProperties, ChangingOneElementLeavesTheOthers) {
  struct Case {
    const char* what;
    unsigned before;
    const char* element;
    bool include;
    unsigned after;
  };
  const Case cases[] = {
      {"add to an empty set", 0, "hoOwnerDraw", true, hoOwnerDraw},
      {"add beside others", hoDrag, "hoVisible", true, hoDrag | hoVisible},
      {"add what is there", hoOwnerDraw, "hoOwnerDraw", true, hoOwnerDraw},
      {"remove the last", hoDrag | hoVisible, "hoVisible", false, hoDrag},
      {"remove the first", hoDrag | hoVisible, "hoDrag", false, hoVisible},
      {"remove the only one", hoOwnerDraw, "hoOwnerDraw", false, 0},
      {"remove what is not there", hoVisible, "hoDrag", false, hoVisible},
      // Whole names only: a name inside a longer one is neither found nor cut out of it.
      {"add a name that starts a longer one", hoDragDrop, "hoDrag", true, hoDragDrop | hoDrag},
      {"remove a name that starts a longer one", hoDragDrop, "hoDrag", false, hoDragDrop},
      {"remove a name that ends a longer one", hoDragDrop | hoVisible, "Drop", false, hoDragDrop | hoVisible},
      {"add a name the set lacks", hoVisible, "hoNoSuch", true, hoVisible},
      {"letter case counts", hoVisible, "HOVISIBLE", false, hoVisible},
  };
  // Each row gets a fresh tree and compares the whole set, so a neighbour lost or gained by
  // mistake fails as well. Adding hoDrag to hoDragDrop must give 2 | 1 = 3.
  for (const auto& c : cases) {
    TForeignTree tree;
    tree.SetOptions(c.before);
    ChangeSetProperty(&tree, "Options", c.element, c.include);
    EXPECT_EQ(tree.Options(), c.after) << c.what;
  }
  TForeignTree tree;
  // Color is not a set and a null object has no properties, so both calls must return without
  // writing anything.
  ChangeSetProperty(&tree, "Color", "hoDrag", true);
  ChangeSetProperty(nullptr, "Options", "hoDrag", true);
  EXPECT_EQ(tree.Color(), 0x123456);
}

}  // namespace

}  // namespace skin::test
