/*
 * Tests access to published properties by name at run time. Small classes publish their properties
 * during static initialisation; the tests then look up a TPropInfo and read or write ordinals,
 * objects, events and sets through it. A mismatch between the kind of property and the accessor
 * gives an empty result or changes nothing, whereas bad set text raises. The last test covers the
 * separate conversion of OLE result codes into exceptions.
 */
#include <gtest/gtest.h>

#include "classlib/ComObj.h"
#include "classlib/Exceptions.h"
#include "classlib/TypInfo.h"
#include "classlib/graphics/Font.h"

using namespace cl;

namespace {

class TBase : public TObject {
  CL_CLASS(TBase, TObject)
 public:
  int Width() const { return m_width; }
  void SetWidth(int v) { m_width = v; }
  TFont* Font() const { return m_font.get(); }

 private:
  // The tests rely on these starting values: 7 is read through the property and is also the proof
  // that a refused write changed nothing.
  int m_width = 7;
  std::unique_ptr<TFont> m_font = std::make_unique<TFont>();
};

class TDerived : public TBase {
  CL_CLASS(TDerived, TBase)
 public:
  TEvent<void(TObject* Sender, int& Value)> OnMeasure;
  int Depth() const { return m_depth; }
  void SetDepth(int v) { m_depth = v; }

 private:
  int m_depth = 3;
};

// Publishes nothing, so lookups on it have to come back empty.
class TUnpublished : public TObject {
  CL_CLASS(TUnpublished, TObject)
};

// The initialiser runs once before the tests start, so they find the properties in place whatever
// their order.
const bool g_published = [] {
  PublishProperties(TBase::StaticClass(),
                    {OrdProperty("Width", &TBase::Width, &TBase::SetWidth), ObjectProperty("Font", &TBase::Font)});
  PublishProperties(TDerived::StaticClass(), {OrdProperty("Depth", &TDerived::Depth, &TDerived::SetDepth),
                                              MethodProperty("OnMeasure", &TDerived::OnMeasure)});
  TPropInfo readOnly;
  readOnly.Name = "Fixed";
  readOnly.GetOrd = [](const TObject&) { return Int64{42}; };
  // A second call for the same class adds to the first: "Depth" and "OnMeasure" can still be found
  // afterwards.
  PublishProperties(TDerived::StaticClass(), {readOnly});
  return true;
}();

// The search starts at the object's own class and goes up to its ancestors, never down, so a TBase
// object has no "Depth". The whole name has to match, so "Widt" finds nothing, and a null object
// is answered with null.
TEST(TypInfo, LookupWalksTheClassChainIgnoringLetterCase) {
  TDerived derived;
  TBase base;
  TUnpublished none;
  EXPECT_TRUE(g_published);
  struct Case {
    const TObject* object;
    const char* name;
    bool found;
  };
  const Case cases[] = {{&derived, "Depth", true}, {&derived, "WIDTH", true}, {&derived, "font", true},
                        {&base, "Depth", false},   {&base, "Width", true},    {&none, "Width", false},
                        {nullptr, "Width", false}, {&derived, "", false},     {&derived, "Widt", false}};
  for (const auto& c : cases) EXPECT_EQ(GetPropInfo(c.object, c.name) != nullptr, c.found) << c.name;
}

TEST(TypInfo, OrdinalAndObjectAccess) {
  TDerived d;
  // The property was published by TBase, yet its info works on a TDerived object.
  const TPropInfo* width = GetPropInfo(&d, "Width");
  EXPECT_EQ(GetOrdProp(&d, width), 7);
  SetOrdProp(&d, width, 12);
  EXPECT_EQ(d.Width(), 12);
  EXPECT_EQ(GetObjectProp(&d, GetPropInfo(&d, "Font")), d.Font());
  // Kinds are kept apart: an ordinal is no object and an object no number.
  EXPECT_EQ(GetObjectProp(&d, width), nullptr);
  EXPECT_EQ(GetOrdProp(&d, GetPropInfo(&d, "Font")), 0);
  // A property without a writer is read-only.
  const TPropInfo* fixed = GetPropInfo(&d, "Fixed");
  SetOrdProp(&d, fixed, 1);
  EXPECT_EQ(GetOrdProp(&d, fixed), 42);
}

TEST(TypInfo, EventsReadAndWriteAsTheirOwnType) {
  using TMeasureEvent = TEvent<void(TObject * Sender, int& Value)>;
  TDerived d;
  const TPropInfo* measure = GetPropInfo(&d, "OnMeasure");
  ASSERT_NE(measure, nullptr);
  EXPECT_EQ(measure->Kind, TTypeKind::Method);
  EXPECT_FALSE(GetMethodProp(&d, measure).has_value()) << "unassigned";

  SetMethodProp(&d, measure, TMeasureEvent([](TObject*, int& v) { v = 5; }));
  int value = 0;
  CallEvent(d.OnMeasure, &d, value);
  EXPECT_EQ(value, 5);
  const std::any assigned = GetMethodProp(&d, measure);
  // Cleared so that the second 5 can only come from the event that was read back.
  value = 0;
  std::any_cast<TMeasureEvent>(assigned)(&d, value);
  EXPECT_EQ(value, 5) << "read back, the event is the one set";

  // The value travels as std::any, so its type is known only at run time. An int is no event of
  // this type and leaves the property unassigned.
  SetMethodProp(&d, measure, std::any(42));
  EXPECT_FALSE(d.OnMeasure) << "a value of another type clears the event";
  EXPECT_FALSE(GetMethodProp(&d, GetPropInfo(&d, "Width")).has_value()) << "a number is no event";
  // An event written to an ordinal property is ignored, and the width keeps its initial 7.
  SetMethodProp(&d, GetPropInfo(&d, "Width"), TMeasureEvent([](TObject*, int&) {}));
  EXPECT_EQ(d.Width(), 7);
}

TEST(TypInfo, FontStyleAsASetAndItsText) {
  TFont font;
  const TPropInfo* style = GetPropInfo(&font, "Style");
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->Kind, TTypeKind::Set);
  EXPECT_EQ(GetSetProp(&font, style), "");
  font.SetStyle(fsBold | fsUnderline);
  EXPECT_EQ(GetSetProp(&font, style), "fsBold,fsUnderline");

  struct Case {
    const char* text;
    TFontStyles style;
  };
  // The brackets are optional, letter case is ignored and empty elements are skipped, so ",,"
  // gives the empty set. Each text replaces the whole style, as the cases run on one font without
  // a reset.
  const Case cases[] = {{"fsItalic", fsItalic},
                        {"[fsStrikeOut, fsbold]", fsStrikeOut | fsBold},
                        {"fsItalic,", fsItalic},
                        {",,", 0},
                        {"", 0}};
  for (const auto& c : cases) {
    SetSetProp(&font, style, c.text);
    EXPECT_EQ(font.Style(), c.style) << c.text;
  }
  // The first element of the bad text is valid, so a conversion that applied elements one by one
  // would turn bold into italic before failing.
  font.SetStyle(fsBold);
  try {
    SetSetProp(&font, style, "fsItalic,fsHeavy");
    FAIL() << "no exception";
  } catch (const EPropertyConvertError& e) {
    EXPECT_EQ(e.Message(), "Invalid property element: fsHeavy");
  }
  EXPECT_EQ(font.Style(), fsBold);  // nothing set when the text is wrong
  // The result is the element's position, with fsBold at 0 and fsItalic at 1. The prefix belongs
  // to the name, so "Italic" alone gives -1.
  EXPECT_EQ(GetEnumValue(style, "FSITALIC"), 1);
  EXPECT_EQ(GetEnumValue(style, "Italic"), -1);
}

TEST(OleErrors, FailureResultsRaiseWithTheSystemTextOrTheCode) {
  EXPECT_NO_THROW(OleCheck(0));
  // Only negative results are failures; 1 is a success code and must not raise.
  EXPECT_NO_THROW(OleCheck(1));
  struct Case {
    win::HRESULT code;
    const char* text;
  };
  // HRESULT is signed, so these constants with the top bit set need the cast. The last code has no
  // system text here and is reported as eight hexadecimal digits.
  const Case cases[] = {{static_cast<win::HRESULT>(0x80004001), "Not implemented"},
                        {static_cast<win::HRESULT>(0x80070057), "The parameter is incorrect."},
                        {static_cast<win::HRESULT>(0x8000FFFF), "OLE error 8000FFFF"}};
  for (const auto& c : cases) {
    try {
      OleCheck(c.code);
      ADD_FAILURE() << c.text;
    } catch (const EOleSysError& e) {
      EXPECT_EQ(e.Message(), c.text);
      EXPECT_EQ(e.ErrorCode(), c.code);
    }
  }
}

}  // namespace
