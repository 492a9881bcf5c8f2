#pragma once
// What a skin load tells the user, shown in boxes: a rejected packed skin in the skin library's
// warning box, a skin newer than the engine in the class library's plain message box.
#include "skin/data/SkinSources.h"

namespace skin {

class TsMessageBoxNotices final : public TsSkinNotices {
 public:
  void Warning(const std::string& Text) override;
  void Message(const std::string& Text) override;
};

}  // namespace skin
