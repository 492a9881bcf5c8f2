#pragma once
// The skin manager's published menu settings: the section behind the glyph column of popups and
// the optional vertical line at their left edge.
#include <memory>
#include <string>

#include "classlib/Persistent.h"
#include "classlib/Types.h"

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
};

// Asked for each new popup with its first item: the line's section, caption and glyph, and whether
// the popup shows the line at all.
using TacGetExtraLineData = cl::TEvent<void(cl::TMenuItem* FirstItem, std::string& SkinSection, std::string& Caption,
                                            std::unique_ptr<cl::TBitmap>& Glyph, bool& LineVisible)>;

}  // namespace skin
