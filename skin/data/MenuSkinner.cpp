/*
 * Holds one flag for the whole program, false until set.
 */
#include "skin/data/MenuSkinner.h"

namespace skin {

bool& SkinnedMenuFlag() {
  static bool flag = false;
  return flag;
}

}  // namespace skin
