/*
 * Checks that the font, brush and pen objects keep their properties and their platform handles in
 * step. A test sets properties, asks for the handle and reads the platform's own record back from
 * it; one goes the other way and adopts an existing handle. The font tests also pin down the order
 * on a change: listeners hear of it while the old handle still exists, and only then is that
 * handle deleted. A canvas that has the font selected depends on this order.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/graphics/Brush.h"
#include "classlib/graphics/Font.h"
#include "classlib/graphics/Pen.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/text/Text.h"

using namespace cl;

namespace {

// Reads back what the platform stored for the font. If the call fails, the failure is recorded and
// a record of zeros is returned, so the caller carries on.
win::LOGFONTA LogFontOf(win::HGDIOBJ handle) {
  win::LOGFONTA lf{};
  EXPECT_EQ(win::GetObjectA(handle, sizeof lf, &lf), static_cast<int>(sizeof lf));
  return lf;
}

TEST(Font, DefaultsAreTheClassicDialogFont) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Color(), clWindowText);
  EXPECT_EQ(font.Style(), 0u);
  EXPECT_EQ(font.Charset(), win::DEFAULT_CHARSET);
  EXPECT_EQ(font.Pitch(), fpDefault);
}

TEST(Font, SizeAndHeightConvertAtTheScreenResolution) {
  const struct {
    int size;
    int height;
  } cases[] = {{8, -11}, {9, -12}, {10, -13}, {11, -15}, {12, -16}, {14, -19}, {72, -96}, {0, 0}};
  // The heights fit 96 pixels per inch: minus size * 96 / 72, rounded. Size 8 gives 10.67 and so
  // -11, and size 10 gives 13.33 and so -13. Back again, 11 * 72 / 96 = 8.25 rounds to 8, so each
  // size in the table survives the round trip.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    TFont font;
    font.SetSize(c.size);
    EXPECT_EQ(font.Height(), c.height);
    font.SetHeight(c.height);
    EXPECT_EQ(font.Size(), c.size);
  }
  TFont large;
  // At 120 pixels per inch size 9 becomes 9 * 120 / 72 = 15, where the usual resolution gives 12.
  large.SetPixelsPerInch(120);
  large.SetSize(9);
  EXPECT_EQ(large.Height(), -15);
}

TEST(Font, HandleCarriesEveryPropertyButColour) {
  TFont font;
  font.SetName("Tahoma");
  font.SetHeight(-13);
  font.SetStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
  font.SetCharset(win::RUSSIAN_CHARSET);
  font.SetPitch(fpFixed);
  // Given in tenths of a degree, so 900 is a quarter turn. It has to reach both the escapement and
  // the orientation of the logical font.
  font.SetOrientation(900);
  const win::LOGFONTA lf = LogFontOf(font.Handle());
  EXPECT_STREQ(lf.lfFaceName, "Tahoma");
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfWeight, win::FW_BOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfStrikeOut, 1);
  EXPECT_EQ(lf.lfCharSet, win::RUSSIAN_CHARSET);
  // The mask drops the font family, which shares this byte in the upper four bits.
  EXPECT_EQ(lf.lfPitchAndFamily & 0x0F, win::FIXED_PITCH);
  EXPECT_EQ(lf.lfEscapement, 900);
  EXPECT_EQ(lf.lfOrientation, 900);

  TFont plain;
  EXPECT_EQ(LogFontOf(plain.Handle()).lfWeight, win::FW_NORMAL);
}

TEST(Font, ChangesFireOnChangeAndReplaceTheHandle) {
  TFont font;
  std::vector<TObject*> senders;
  font.OnChange = [&](TObject* sender) { senders.push_back(sender); };
  const win::HFONT first = font.Handle();
  EXPECT_EQ(font.Handle(), first) << "made once and kept";

  // A logical font has no colour field, so a new colour is announced to listeners but the handle
  // can stay.
  font.SetColor(clRed);
  EXPECT_EQ(senders.size(), 1u);
  EXPECT_EQ(font.Handle(), first) << "the colour is not part of the handle";

  font.SetStyle(fsBold);
  EXPECT_EQ(senders.size(), 2u);
  EXPECT_EQ(win::GetObjectType(first), 0u) << "the old handle is deleted";
  EXPECT_NE(font.Handle(), first);
  EXPECT_EQ(LogFontOf(font.Handle()).lfWeight, win::FW_BOLD);

  // Setting a property to the value it has changes nothing.
  font.SetStyle(fsBold);
  // This name and the height below are the defaults, which the font has kept so far. The empty
  // name further down raises no change either.
  font.SetName("MS Sans Serif");
  font.SetHeight(-11);
  font.SetColor(clRed);
  font.SetName("");
  EXPECT_EQ(senders.size(), 2u);
  EXPECT_EQ(senders.front(), &font);
}

TEST(Font, ListenersSeeTheNewHandleWhileTheOldStillExists) {
  TFont font;
  const win::HFONT old = font.Handle();
  win::HFONT seen = nullptr;
  bool oldAlive = false;
  // The listener acts like a canvas: it checks that the old handle is still valid and asks for the
  // new one in the middle of the change.
  font.OnChange = [&](TObject*) {
    oldAlive = win::GetObjectType(old) == win::OBJ_FONT;
    seen = font.Handle();
  };
  font.SetHeight(-20);
  EXPECT_TRUE(oldAlive) << "a canvas deselects the old handle before it goes";
  EXPECT_EQ(LogFontOf(seen).lfHeight, -20);
  // The handle made inside the listener is kept and not built a second time.
  EXPECT_EQ(font.Handle(), seen);
}

TEST(Font, AssignCopiesEverythingAndTellsListeners) {
  TFont source;
  source.SetName("Tahoma");
  source.SetHeight(-14);
  source.SetColor(clBlue);
  source.SetStyle(fsItalic);
  source.SetCharset(win::GREEK_CHARSET);
  source.SetPitch(fpVariable);
  TFont target;
  int changes = 0;
  target.OnChange = [&](TObject*) { ++changes; };
  target.Assign(&source);
  // One notice covers the whole copy, not one for each property that differs.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(target.Name(), "Tahoma");
  EXPECT_EQ(target.Height(), -14);
  EXPECT_EQ(target.Color(), clBlue);
  EXPECT_EQ(target.Style(), fsItalic);
  EXPECT_EQ(target.Charset(), win::GREEK_CHARSET);
  EXPECT_EQ(target.Pitch(), fpVariable);
  EXPECT_NE(target.Handle(), source.Handle()) << "each font owns its handle";

  TBrush brush;
  try {
    target.Assign(&brush);
    FAIL() << "a brush is no font";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TBrush to a TFont");
  }
}

TEST(Font, SetHandleAdoptsTheLogicalFont) {
  win::LOGFONTA lf{};
  lf.lfHeight = -17;
  // A weight heavier than FW_BOLD must still be reported as bold, because the style knows only
  // bold or not bold.
  lf.lfWeight = win::FW_HEAVY;
  lf.lfUnderline = 1;
  lf.lfCharSet = win::EASTEUROPE_CHARSET;
  lf.lfPitchAndFamily = win::VARIABLE_PITCH | win::FF_SWISS;
  std::strcpy(lf.lfFaceName, "Verdana");
  const win::HFONT handle = win::CreateFontIndirectA(&lf);
  {
    // The inner block ends the font's life before the last check, which needs the destructor to
    // have run.
    TFont font;
    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    font.SetHandle(handle);
    EXPECT_EQ(changes, 1);
    // The font takes over this very handle instead of making its own from the properties, and so
    // becomes responsible for deleting it.
    EXPECT_EQ(font.Handle(), handle);
    EXPECT_EQ(font.Name(), "Verdana");
    EXPECT_EQ(font.Height(), -17);
    EXPECT_EQ(font.Style(), fsBold | fsUnderline);
    EXPECT_EQ(font.Charset(), win::EASTEUROPE_CHARSET);
    EXPECT_EQ(font.Pitch(), fpVariable);
  }
  EXPECT_EQ(win::GetObjectType(handle), 0u) << "the font owned the handle it took";
}

TEST(BrushAndPen, HandlesFollowTheProperties) {
  TBrush brush;
  win::LOGBRUSH lb;
  ASSERT_GT(win::GetObjectA(brush.Handle(), sizeof lb, &lb), 0);
  EXPECT_EQ(lb.lbStyle, win::BS_SOLID);
  EXPECT_EQ(lb.lbColor, 0xFFFFFFu);
  brush.SetColor(clBtnFace);
  ASSERT_GT(win::GetObjectA(brush.Handle(), sizeof lb, &lb), 0);
  EXPECT_EQ(lb.lbColor, win::GetSysColor(win::COLOR_BTNFACE)) << "system colours are looked up";
  brush.SetStyle(bsClear);
  // A clear brush uses the platform's shared stock object and not a handle of its own.
  EXPECT_EQ(brush.Handle(), win::GetStockObject(win::NULL_BRUSH));
  brush.SetColor(clRed);
  EXPECT_EQ(brush.Style(), bsSolid) << "choosing a colour makes a clear brush solid";

  TPen pen;
  win::LOGPEN lp;
  pen.SetColor(clLime);
  pen.SetWidth(3);
  // The invisible style does not wipe out width and colour: the record below still holds 3 and
  // lime.
  pen.SetStyle(psClear);
  ASSERT_GT(win::GetObjectA(pen.Handle(), sizeof lp, &lp), 0);
  EXPECT_EQ(lp.lopnStyle, static_cast<win::UINT>(win::PS_NULL));
  EXPECT_EQ(lp.lopnWidth.x, 3);
  EXPECT_EQ(lp.lopnColor, 0x00FF00u);
  pen.SetWidth(0);
  EXPECT_EQ(pen.Width(), 3) << "a width below 1 is ignored";

  TPen copy;
  // The mode is not part of the logical pen, so Assign has to carry it over as a property of its
  // own.
  pen.SetMode(pmXor);
  copy.Assign(&pen);
  EXPECT_EQ(copy.Color(), clLime);
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.Style(), psClear);
  EXPECT_EQ(copy.Mode(), pmXor);
}

TEST(BrushAndPen, PenModesMapToRasterOperations) {
  const struct {
    TPenMode mode;
    int rop2;
  } cases[] = {{pmBlack, win::R2_BLACK},      {pmWhite, win::R2_WHITE},           {pmNop, win::R2_NOP},
               {pmNot, win::R2_NOT},          {pmCopy, win::R2_COPYPEN},          {pmNotCopy, win::R2_NOTCOPYPEN},
               {pmMerge, win::R2_MERGEPEN},   {pmMask, win::R2_MASKPEN},          {pmXor, win::R2_XORPEN},
               {pmNotXor, win::R2_NOTXORPEN}, {pmMaskNotPen, win::R2_MASKNOTPEN}, {pmMergePenNot, win::R2_MERGEPENNOT}};
  // The mode is streamed into the message so that a failure names the row of the table.
  for (const auto& c : cases) EXPECT_EQ(PenModeRop2(c.mode), c.rop2) << c.mode;
}

}  // namespace
