#pragma once
// The record hung on each item node of the feed tree: the item's texts that the status and the
// detail labels need besides its title (the node's own text).
#include "classlib/Types.h"

namespace app {

struct TRSSFeedData {
  cl::String Link;
  cl::String Description;
  cl::String PubDate;
};

}  // namespace app
