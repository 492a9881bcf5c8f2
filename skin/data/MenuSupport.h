#pragma once
// The skin manager's published menu settings: the section behind the glyph column of popups and
// the optional vertical line at their left edge.
#include <memory>
#include <string>

#include "classlib/Persistent.h"
#include "classlib/Types.h"
#include "classlib/graphics/Font.h"

namespace cl {
class TBitmap;
class TMenuItem;
}  // namespace cl

namespace skin {

class TacMenuSupport : public cl::TPersistent {
  CL_CLASS(TacMenuSupport, cl::TPersistent)
 public:
  std::string IcoLineSkin;
  bool UseExtraLine = false;
  int ExtraLineWidth = 32;
  // The extra line's caption is written upwards in this font's face, size (as the cell height),
  // italic, underline, strike-out and charset, never bold.
  std::unique_ptr<cl::TFont> ExtraLineFont = std::make_unique<cl::TFont>();
};

// Asked for each new popup with its first item: the line's section, caption and glyph, and whether
// the popup shows the line at all.
using TacGetExtraLineData = cl::TEvent<void(cl::TMenuItem* FirstItem, std::string& SkinSection, std::string& Caption,
                                            std::unique_ptr<cl::TBitmap>& Glyph, bool& LineVisible)>;

}  // namespace skin
