#include "skin/forms/DialogChildren.h"

#include <algorithm>
#include <cctype>

#include "platform/ScopeGuard.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowLong.h"
#include "platform/window/WindowPos.h"
#include "skin/adapters/AdapterGeometry.h"
#include "skin/adapters/acBtnWnd.h"
#include "skin/adapters/acCheckBoxWnd.h"
#include "skin/adapters/acComboBoxWnd.h"
#include "skin/adapters/acComboListWnd.h"
#include "skin/adapters/acEditWnd.h"
#include "skin/adapters/acGroupBoxWnd.h"
#include "skin/adapters/acIconWnd.h"
#include "skin/adapters/acLinkWnd.h"
#include "skin/adapters/acListViewWnd.h"
#include "skin/adapters/acSizerWnd.h"
#include "skin/adapters/acSpinWnd.h"
#include "skin/adapters/acStaticWnd.h"
#include "skin/adapters/acTabControlWnd.h"
#include "skin/adapters/acTreeViewWnd.h"
#include "skin/data/SkinCommands.h"
#include "skin/forms/DialogChildKinds.h"
#include "skin/forms/acDialogWnd.h"
#include "skin/forms/acProvider.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/WindowClassName.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

using K = TacDialogChildKind;

TacAdapterPtr<TacMainWnd> MakeChildAdapter(K Kind, const TacCreateParams& Params) {
  switch (Kind) {
    case K::Icon: return CreateAdapter<TacIconWnd>(Params);
    case K::Static: return CreateAdapter<TacStaticWnd>(Params);
    case K::GroupBox: return CreateAdapter<TacGroupBoxWnd>(Params);
    case K::CheckBox: return CreateAdapter<TacCheckBoxWnd>(Params);
    case K::Button: return CreateAdapter<TacBtnWnd>(Params);
    case K::ComboBox: return CreateAdapter<TacComboBoxWnd>(Params);
    case K::ComboList:
    case K::List:
    case K::Edit: return CreateAdapter<TacEditWnd>(Params);
    case K::Sizer: return CreateAdapter<TacSizerWnd>(Params);
    case K::TabControl: return CreateAdapter<TacTabControlWnd>(Params);
    case K::ListView: return CreateAdapter<TacListViewWnd>(Params);
    case K::Spin: return CreateAdapter<TacSpinWnd>(Params);
    case K::Link: return CreateAdapter<TacLinkWnd>(Params);
    case K::TreeView: return CreateAdapter<TacTreeViewWnd>(Params);
    // The panel and tool-bar adapters are not part of this engine yet: those children keep their look.
    case K::TransPanel:
    case K::DlgPanel:
    case K::ToolBar:
    case K::None: break;
  }
  return nullptr;
}

std::string Lowered(std::string Name) {
  std::transform(Name.begin(), Name.end(), Name.begin(), [](unsigned char c) { return std::tolower(c); });
  return Name;
}

}  // namespace

bool InitDialogChildren(TacProvider& Provider, win::HWND Wnd) {
  for (win::HWND child = win::GetTopWindow(Wnd); child; child = win::GetWindow(child, win::GW_HWNDNEXT)) {
    if (!InitDialogChildren(Provider, child)) return false;
    const auto style = static_cast<win::DWORD>(win::GetWindowLongA(child, win::GWL_STYLE));
    if ((style & win::WS_CHILD) && !CreateChildAdapter(Provider, child)) return false;
  }
  return true;
}

bool CreateChildAdapter(TacProvider& Provider, win::HWND Child) {
  if (!Child || WindowAnswersOne(Child, CmdIsHandled)) return true;
  const win::TemporaryChange<bool> foreign(MakingForeignDialogChildren, true);
  const std::string className = Lowered(GetWindowClassName(Child));
  const auto style = static_cast<win::DWORD>(win::GetWindowLongA(Child, win::GWL_STYLE));
  const TacDialogChildChoice choice = ClassifyDialogChild(className, style);
  TacCreateParams params;
  params.Handle = Child;
  params.SkinManager = Provider.DialogWnd ? Provider.DialogWnd->SkinData->SkinManager() : nullptr;
  params.SkinSection = choice.Section;
  params.Repaint = true;
  if (TacAdapterPtr<TacMainWnd> adapter = MakeChildAdapter(choice.Kind, params)) {
    GetParentOffset(Child, adapter->ParentWnd, adapter->WndRect, adapter->ParentPos, adapter->WndSize,
                    adapter->ParentRect);
    Provider.ChildAdapters.push_back(std::move(adapter));
  }
  if (className != "systabcontrol32") return true;
  win::RECT r{};
  win::GetWindowRect(Child, &r);
  return !(r.right - r.left == UnskinnableTabWidth && r.bottom - r.top == UnskinnableTabHeight);
}

void SendToChildren(win::HWND Wnd, const cl::TMessage& Message) {
  for (win::HWND child = win::GetTopWindow(Wnd); child; child = win::GetWindow(child, win::GW_HWNDNEXT))
    win::SendMessageA(child, Message.Msg, Message.WParam, Message.LParam);
}

}  // namespace skin
