#include "skin/adapters/ToolButtonCaption.h"

#include <vector>

namespace skin {

TToolButtonLines SplitToolButtonCaption(const std::string& Text, int MaxWidth,
                                        const std::function<int(const std::string&)>& WidthOf) {
  if (WidthOf(Text) <= MaxWidth) return {Text, {}};
  // Where each word starts and ends.
  std::vector<std::pair<std::size_t, std::size_t>> words;
  for (std::size_t i = 0; i < Text.size();) {
    if (Text[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < Text.size() && Text[i] != ' ') ++i;
    words.emplace_back(start, i);
  }
  std::size_t fitting = 0;
  while (fitting + 1 < words.size() && WidthOf(Text.substr(0, words[fitting].second)) <= MaxWidth) ++fitting;
  // A first word wider than the button alone: the text is broken and cut where it is drawn.
  if (fitting == 0) return {Text, {}};
  return {Text.substr(0, words[fitting - 1].second), Text.substr(words[fitting].first)};
}

}  // namespace skin
