#pragma once
// Which window adapter a child window of a foreign dialog gets, by its class and style.
#include <string_view>

#include "platform/Types.h"

namespace skin {

enum class TacDialogChildKind {
  None,
  Icon,
  Static,
  TransPanel,
  DlgPanel,
  GroupBox,
  CheckBox,
  Button,
  ComboBox,
  ComboList,
  Sizer,
  TabControl,
  ListView,
  Spin,
  List,
  Link,
  ToolBar,
  Edit,
  TreeView,
};

struct TacDialogChildChoice {
  TacDialogChildKind Kind = TacDialogChildKind::None;
  const char* Section = "";
  bool operator==(const TacDialogChildChoice& Other) const;
};

// LowerClass is the child's class name in lower case. Buttons are told apart by their type
// (Style and $F), statics by theirs (Style and $1F): only a static that shows text gets the text adapter.
TacDialogChildChoice ClassifyDialogChild(std::string_view LowerClass, win::DWORD Style);

// A tab control of exactly this outer size keeps the whole dialog from being skinned.
inline constexpr int UnskinnableTabWidth = 470;
inline constexpr int UnskinnableTabHeight = 349;

}  // namespace skin
