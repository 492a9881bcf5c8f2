#pragma once
// How a skinned tool button lays its caption out: on one line when it fits, else broken into two
// lines between words, as many words on the first line as fit.
#include <functional>
#include <string>

namespace skin {

struct TToolButtonLines {
  std::string Line1;
  std::string Line2;
  // True: Line2 is empty and the whole text goes on one line.
  bool OneLine() const { return Line2.empty(); }
};

// Words are runs of characters other than the blank. WidthOf measures a text.
TToolButtonLines SplitToolButtonCaption(const std::string& Text, int MaxWidth,
                                        const std::function<int(const std::string&)>& WidthOf);

}  // namespace skin
