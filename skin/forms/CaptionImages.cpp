/*
 * Looks up the caption buttons' masks by key in the skin's GLOBALINFO section and pairs each index
 * with its alignment flag. The frame kind picks the first set, a missing close image replaces that
 * set as a whole, and the MDI buttons come last because they may borrow the form's own.
 */
#include "skin/forms/CaptionImages.h"

#include "skin/data/LoadedSkin.h"

namespace skin {

TCaptionImages ChooseCaptionImages(const TsLoadedSkin& Skin, bool NormalFrame, bool MDIParent) {
  TCaptionImages out;
  const int global = Skin.FindSectionIndex("GLOBALINFO");
  if (global < 0) return out;
  auto find = [&](const char* key) { return Skin.FindMaskIndex(global, "GLOBALINFO", key); };
  auto set = [&](const char* prefix, bool aligned, TCaptionImage& close, TCaptionImage& max, TCaptionImage& min) {
    const std::string p = prefix;
    close = {find((p + "CLOSE").c_str()), aligned};
    max = {find((p + "MAX").c_str()), aligned};
    min = {find((p + "MIN").c_str()), aligned};
  };

  if (NormalFrame) {
    set("BICON", true, out.Close, out.Max, out.Min);
    out.Help = {find("BICONHELP"), true};
  } else {
    set("SICON", false, out.Close, out.Max, out.Min);
    // A tool window without a small help image takes the large one, still marked as not aligned.
    const int help = find("SICONHELP");
    out.Help = {help >= 0 ? help : find("BICONHELP"), false};
  }

  // Close decides for the whole set: without it, max and min images already found are replaced
  // too.
  if (out.Close.ImageIndex < 0) {
    set("BICON", true, out.Close, out.Max, out.Min);
    out.Help = {find("BICONHELP"), true};
    if (MDIParent) set("BICON", true, out.MDIClose, out.MDIMax, out.MDIMin);
    out.MDIClose.HaveAlignment = out.MDIMax.HaveAlignment = out.MDIMin.HaveAlignment = true;
  } else {
    if (MDIParent) set("SICON", false, out.MDIClose, out.MDIMax, out.MDIMin);
    // Without small MDI images the child's buttons look like the form's own.
    if (out.MDIMin.ImageIndex < 0) {
      out.MDIClose = {out.Close.ImageIndex, true};
      out.MDIMax = {out.Max.ImageIndex, true};
      out.MDIMin = {out.Min.ImageIndex, true};
    }
  }
  out.TitleButton = find("TITLEBUTTON");
  return out;
}

}  // namespace skin
