/*
 * Classifies numeric control kinds with lists of closed ranges. DefaultSectionOfKind walks a table
 * of sections and returns the first whose ranges hold the kind, while the three predicates test
 * one fixed list each. All of them go through InRanges, which turns down kinds outside 0 to 255
 * before a list is read.
 */
#include "skin/paint/ControlKinds.h"

#include <initializer_list>
#include <utility>

namespace skin {

namespace {

using Range = std::pair<int, int>;  // closed

bool InRanges(int Kind, std::initializer_list<Range> Ranges) {
  if (Kind < 0 || Kind > 255) return false;
  for (const auto& [first, last] : Ranges)
    if (Kind >= first && Kind <= last) return true;
  return false;
}

struct KindSection {
  std::initializer_list<Range> kinds;
  const char* section;
};

// No kind stands in two entries, so their order does not affect the result; a new entry should
// keep it so.
const KindSection g_sections[] = {
    {{{2, 8}, {10, 10}, {41, 41}, {76, 76}, {78, 78}, {83, 84}, {96, 97}, {131, 131}, {140, 140}, {227, 227}}, "EDIT"},
    {{{11, 18}, {81, 82}}, "COMBOBOX"},
    {{{19, 19}}, "BAR"},
    {{{20, 20}}, "BARTITLE"},
    {{{32, 32}, {152, 152}}, "CHECKBOX"},
    {{{33, 33}}, "RADIOBUTTON"},
    {{{51, 51}, {59, 59}, {68, 68}, {73, 73}}, "PANEL"},
    {{{52, 52}, {58, 58}}, "PANEL_LOW"},
    {{{53, 54}, {60, 60}}, "TOOLBAR"},
    {{{56, 56}}, "DRAGBAR"},
    {{{57, 57}}, "TABSHEET"},
    {{{74, 74}, {226, 226}}, "GROUPBOX"},
    {{{75, 75}}, "SPLITTER"},
    {{{92, 92}, {95, 95}}, "SPEEDBUTTON"},
    {{{93, 94}}, "BUTTON"},
    {{{98, 98}}, "TOOLBUTTON"},
    {{{141, 141}, {143, 143}}, "PAGECONTROL"},
    {{{151, 151}}, "STATUSBAR"},
    {{{161, 161}}, "GAUGE"},
    {{{165, 165}}, "TRACKBAR"},
};

}  // namespace

std::string DefaultSectionOfKind(int Kind) {
  for (const KindSection& entry : g_sections)
    if (InRanges(Kind, entry.kinds)) return entry.section;
  return {};
}

// 51 to 74 is one span, so codes without a default section, such as 61, count too.
bool IsNoHotKind(int Kind) { return InRanges(Kind, {{19, 19}, {51, 74}, {110, 110}, {141, 161}}); }

bool IsNoGlowKind(int Kind) {
  return InRanges(Kind, {{51, 52},
                         {54, 54},
                         {56, 60},
                         {68, 68},
                         {73, 74},
                         {92, 94},
                         {110, 110},
                         {141, 141},
                         {143, 143},
                         {151, 151},
                         {161, 161},
                         {226, 226}});
}

// Wider than the EDIT section in places: 11 to 18 default to COMBOBOX yet count here, while 227
// defaults to EDIT and does not.
bool IsEditKind(int Kind) { return InRanges(Kind, {{2, 18}, {41, 41}, {76, 84}, {96, 97}, {131, 140}}); }

}  // namespace skin
