/*
 * Gives the windows inside a foreign dialog their skin adapters and takes them back.
 * InitDialogChildren walks the tree depth first and calls CreateChildAdapter, which classifies a
 * window by class and style, has MakeChildAdapter build the matching type and hands the result to
 * the provider's ChildAdapters list. That list owns the adapters; ForgetChildAdapters removes
 * those of a window that is going away, together with its descendants. The walk can be repeated
 * because windows already handled are skipped.
 */
#include "skin/forms/DialogChildren.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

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
#include "skin/adapters/acDlgPanelWnd.h"
#include "skin/adapters/acEditWnd.h"
#include "skin/adapters/acGroupBoxWnd.h"
#include "skin/adapters/acIconWnd.h"
#include "skin/adapters/acLinkWnd.h"
#include "skin/adapters/acListViewWnd.h"
#include "skin/adapters/acSizerWnd.h"
#include "skin/adapters/acSpinWnd.h"
#include "skin/adapters/acStaticWnd.h"
#include "skin/adapters/acTabControlWnd.h"
#include "skin/adapters/acToolBarWnd.h"
#include "skin/adapters/acTransPanelWnd.h"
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

// The buttons of a dialog's up-down keep this far from the box beside them.
constexpr int kDialogSpinInset = 2;

TacAdapterPtr<TacMainWnd> MakeChildAdapter(K Kind, const TacCreateParams& Params) {
  switch (Kind) {
    case K::Icon: return CreateAdapter<TacIconWnd>(Params);
    case K::Static: return CreateAdapter<TacStaticWnd>(Params);
    case K::TransPanel: return CreateAdapter<TacTransPanelWnd>(Params);
    case K::DlgPanel: return CreateAdapter<TacDlgPanelWnd>(Params);
    case K::GroupBox: return CreateAdapter<TacGroupBoxWnd>(Params);
    case K::CheckBox: return CreateAdapter<TacCheckBoxWnd>(Params);
    case K::Button: return CreateAdapter<TacBtnWnd>(Params);
    case K::ComboBox: return CreateAdapter<TacComboBoxWnd>(Params);
    // Both kinds of list share the edit adapter, although the classifier keeps them apart to give
    // them different skin sections.
    case K::ComboList:
    case K::List:
    case K::Edit: return CreateAdapter<TacEditWnd>(Params);
    case K::Sizer: return CreateAdapter<TacSizerWnd>(Params);
    case K::TabControl: return CreateAdapter<TacTabControlWnd>(Params);
    case K::ListView: return CreateAdapter<TacListViewWnd>(Params);
    case K::Spin: {
      TacAdapterPtr<TacSpinWnd> spin = CreateAdapter<TacSpinWnd>(Params);
      spin->LeftInset = kDialogSpinInset;
      return spin;
    }
    case K::Link: return CreateAdapter<TacLinkWnd>(Params);
    case K::ToolBar: return CreateAdapter<TacToolBarWnd>(Params);
    case K::TreeView: return CreateAdapter<TacTreeViewWnd>(Params);
    case K::None: break;
  }
  // Reached for None: the window gets no adapter, and the caller adds nothing to its list.
  return nullptr;
}

// Wnd and every window under it.
void CollectSubtree(win::HWND Wnd, std::vector<win::HWND>& Into) {
  Into.push_back(Wnd);
  for (win::HWND child = win::GetTopWindow(Wnd); child; child = win::GetWindow(child, win::GW_HWNDNEXT))
    CollectSubtree(child, Into);
}

std::string Lowered(std::string Name) {
  // The unsigned char parameter matters: tolower has no defined result for a negative char, which
  // a class name with non-ASCII letters could contain.
  std::transform(Name.begin(), Name.end(), Name.begin(), [](unsigned char c) { return std::tolower(c); });
  return Name;
}

}  // namespace

bool InitDialogChildren(TacProvider& Provider, win::HWND Wnd) {
  for (win::HWND child = win::GetTopWindow(Wnd); child; child = win::GetWindow(child, win::GW_HWNDNEXT)) {
    // A refusal from any depth is passed straight up, so siblings not yet visited stay without
    // adapters.
    if (!InitDialogChildren(Provider, child)) return false;
    const auto style = static_cast<win::DWORD>(win::GetWindowLongA(child, win::GWL_STYLE));
    // A window without WS_CHILD gets no adapter itself, though the call above has already gone
    // through its children.
    if ((style & win::WS_CHILD) && !CreateChildAdapter(Provider, child)) return false;
  }
  return true;
}

bool CreateChildAdapter(TacProvider& Provider, win::HWND Child) {
  // A null handle or a window that already answers CmdIsHandled counts as success. This keeps a
  // second walk from adding another adapter, and it also skips the size test at the end.
  if (!Child || WindowAnswersOne(Child, CmdIsHandled)) return true;
  // Holds for the rest of this function, and the previous value comes back on every return path.
  const win::TemporaryChange<bool> foreign(MakingForeignDialogChildren, true);
  const std::string className = Lowered(GetWindowClassName(Child));
  const auto style = static_cast<win::DWORD>(win::GetWindowLongA(Child, win::GWL_STYLE));
  const TacDialogChildChoice choice = ClassifyDialogChild(className, style);
  TacCreateParams params;
  params.Handle = Child;
  // Without a dialog adapter on the provider the child is created with a null manager.
  params.SkinManager = Provider.DialogWnd ? Provider.DialogWnd->SkinData->SkinManager() : nullptr;
  params.SkinSection = choice.Section;
  params.Repaint = true;
  if (TacAdapterPtr<TacMainWnd> adapter = MakeChildAdapter(choice.Kind, params)) {
    // A dialog panel measures itself whenever it paints.
    if (choice.Kind != K::DlgPanel)
      GetParentOffset(Child, adapter->ParentWnd, adapter->WndRect, adapter->ParentPos, adapter->WndSize,
                      adapter->ParentRect);
    // Ownership passes to the provider here, before the size test, so an answer of false can still
    // leave a new adapter in the list.
    Provider.ChildAdapters.push_back(std::move(adapter));
  }
  // The size rule looks at the class and not at the chosen kind, so an owner-drawn tab control,
  // which gets no adapter, can still refuse the dialog. Both measures must match: 470 x 349
  // answers false, 470 x 350 true.
  if (className != "systabcontrol32") return true;
  win::RECT r{};
  win::GetWindowRect(Child, &r);
  return !(r.right - r.left == UnskinnableTabWidth && r.bottom - r.top == UnskinnableTabHeight);
}

void ForgetChildAdapters(TacProvider& Provider, win::HWND Gone) {
  if (Provider.ChildAdapters.empty()) return;
  std::vector<win::HWND> going;
  // Gathered while the windows still exist, because the tree under Gone can no longer be walked
  // once it is destroyed.
  CollectSubtree(Gone, going);
  auto& adapters = Provider.ChildAdapters;
  // The predicate is true for adapters that stay; these keep their order at the front while the
  // others collect at the tail. With adapters for A, B and C, where C lies under B, forgetting B
  // leaves A and puts firstGoing right after it.
  const auto firstGoing = std::stable_partition(adapters.begin(), adapters.end(), [&](const auto& adapter) {
    return std::find(going.begin(), going.end(), adapter->Handle) == going.end();
  });
  // Freed once out of the list: letting go of a window may make calls that look at it.
  const std::vector<TacAdapterPtr<TacMainWnd>> freed(std::make_move_iterator(firstGoing),
                                                     std::make_move_iterator(adapters.end()));
  // Only emptied pointers are erased here; the adapters die with the local vector when the
  // function returns.
  adapters.erase(firstGoing, adapters.end());
}

// Each send waits until the child has dealt with the message. The results are dropped, and Message
// itself is not changed.
void SendToChildren(win::HWND Wnd, const cl::TMessage& Message) {
  for (win::HWND child = win::GetTopWindow(Wnd); child; child = win::GetWindow(child, win::GW_HWNDNEXT))
    win::SendMessageA(child, Message.Msg, Message.WParam, Message.LParam);
}

}  // namespace skin
