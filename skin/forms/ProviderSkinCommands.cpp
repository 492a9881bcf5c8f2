// The form skin provider's answers to the skin commands, in three stages: what holds always, what
// an unskinned (or going) form answers, and what a skinned one answers.
#include "classlib/forms/Application.h"
#include "classlib/forms/Form.h"
#include "classlib/forms/Screen.h"
#include "classlib/graphics/Bitmap.h"
#include "platform/Api.h"
#include "skin/data/SkinCommands.h"
#include "skin/data/sSkinManager.h"
#include "skin/forms/SystemMenu.h"
#include "skin/forms/sMDIForm.h"
#include "skin/forms/sSkinMenus.h"
#include "skin/forms/sSkinProvider.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/ChildBroadcasts.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinCommandHandling.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/SkinnedForms.h"

namespace skin {

namespace {

// A zero LParam never matches, so a provider without a manager does not take a command that names
// none. A true answer therefore also proves that SkinManager() is not null, and callers use the
// pointer without a further test.
bool IsManager(const TsCommonData& SkinData, win::LPARAM LParam) {
  return LParam != 0 && LParam == reinterpret_cast<win::LPARAM>(SkinData.SkinManager());
}

}  // namespace

// LParam carries the address of the asker's BackgroundQuery, and the answer is written into that
// object. The caller must have ruled out zero, as HandleCommonSkinCommand does.
void TsSkinProvider::AnswerBackground(cl::TMessage& Message) {
  auto& query = *reinterpret_cast<BackgroundQuery*>(Message.LParam);
  // A stale caption bar is painted before the query is answered, so the asker does not get the old
  // picture; during an update this waits.
  if (m_skinData->BGChanged && !m_skinData->Updating() && NeedsSkinPaint(m_skinData.get())) PaintCaptionBar();
  // For a drawing query the offsets are input and are shifted by the client offset: an OffsetX of
  // 10 with a client offset of 8 becomes 18. For a bitmap query they are output and are
  // overwritten below.
  if (query.DrawFlag) {
    query.OffsetX += ClientOffsetX();
    query.OffsetY += ClientOffsetY();
  }
  AnswerBackgroundQuery(*m_skinData, query, m_formActive, m_form ? m_form->Handle() : nullptr);
  if (query.Kind == BackgroundBitmap && !query.DrawFlag) {
    // With no bitmap filled in so far, the bar is painted and the form's own cache is lent out.
    // The cache stays owned by m_skinData, and RemoveSkin frees it, so the pointer must not be
    // kept.
    if (!query.Bitmap) {
      PaintCaptionBar();
      query.Bitmap = m_skinData->CacheBitmap.get();
    }
    query.OffsetX = ClientOffsetX();
    query.OffsetY = ClientOffsetY();
  }
}

// True ends the message in FormWindowProc; false passes it on to the unskinned or skinned stage.
bool TsSkinProvider::HandleCommonSkinCommand(cl::TMessage& Message) {
  switch (SkinCommandCode(Message.WParam)) {
    case CmdGetBackground:
      if (Message.LParam == 0) return false;
      AnswerBackground(Message);
      return true;
    case CmdSetNewSkin:
      // The answer stays false after ApplyFormSkin, because the later stage still has to read the
      // new skin. FormWindowProc tests IsSkinned only after this call, so the stage is chosen by
      // the state the form has by then.
      if (!FormGoing() && IsManager(*m_skinData, Message.LParam) && !m_systemMenu) ApplyFormSkin();
      return false;
    case CmdRemoveSkin: RemoveSkin(Message); return true;
    case CmdIsHandled: Message.Result = 1; return true;
    case CmdGetBgFlags: Message.Result = m_skinData->BgFlags; return true;
    case CmdGetApplication: Message.Result = reinterpret_cast<win::LRESULT>(cl::Application); return true;
    case CmdGetClientOffset:
      // X goes in the low word and Y in the high word: offsets 8 and 30 give 0x001E0008.
      Message.Result = win::MAKELONG(static_cast<win::WORD>(ClientOffsetX()), static_cast<win::WORD>(ClientOffsetY()));
      return true;
  }
  return false;
}

void TsSkinProvider::RemoveSkin(cl::TMessage& Message) {
  // The command of another manager leaves this form as it is but still travels down to the
  // children.
  if (!IsManager(*m_skinData, Message.LParam)) {
    if (m_form) ForwardToChildren(m_form, Message);
    return;
  }
  TsSkinManager* manager = m_skinData->SkinManager();
  RemoveControlAdapter();
  HandleSkinCommand(Message, m_skinData.get());
  m_menuLineCount = -1;
  if (!m_form) return;
  ForwardToChildren(m_form, Message);
  if (manager) SkinableMenusOf(*manager).SetSkinBorderWidth(-1);
  // A form on its way out has told its children by now; its menus, window region, colour and cache
  // are left alone.
  if (FormGoing()) return;
  if (manager) {
    UpdateMenus(false);
    SetSysMenuStyle(false);
    if (m_form->FormStyle() == cl::fsMDIForm) SetupMDIForm(false);
    // A null region gives the window back its full rectangle in place of the skin's shape.
    if (IsBorderedForm() && !m_inMenuLoop && m_form->HandleAllocated())
      win::SetWindowRgn(m_form->Handle(), nullptr, win::TRUE);
    RefreshMenuBar();
    if (m_form->ClientHandle())
      win::RedrawWindow(m_form->ClientHandle(), nullptr, nullptr,
                        win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_FRAME | win::RDW_ALLCHILDREN);
  }
  if (m_useGlobalColor && !m_skinData->CustomColor()) m_form->SetColor(cl::clBtnFace);
  m_skinData->CacheBitmap.reset();
}

// The part of a skin switch shared by the skinned and unskinned stages. The indexes are refreshed
// first, so the button masks are looked up with those of the new skin.
void TsSkinProvider::ReadNewSkin(TsSkinManager& Manager) {
  SkinableMenusOf(Manager).SetSkinBorderWidth(-1);
  m_skinData->RefreshSkinIndexes();
  LookupButtonMasks();
}

void TsSkinProvider::ApplyGlobalColor(TsSkinManager* Manager) {
  if (m_useGlobalColor && !m_skinData->CustomColor()) m_form->SetColor(GlobalColorOf(Manager));
}

// Reached while the form is not yet skinned. The IsManager test also guards the dereference of
// manager below.
void TsSkinProvider::ApplyNewSkinUnskinned(cl::TMessage& Message) {
  if (FormGoing() || !IsManager(*m_skinData, Message.LParam)) return;
  TsSkinManager* manager = m_skinData->SkinManager();
  ReadNewSkin(*manager);
  SetSysMenuStyle(true);
  // The MDI form's caption is drawn active while its active child is the screen's active form.
  if (cl::TCustomForm* child = m_form->FormStyle() == cl::fsMDIForm ? m_form->ActiveMDIChild() : nullptr;
      child && cl::Screen && cl::Screen->ActiveForm() == child)
    m_formActive = true;
  // The manager's own switch reaches only the menus of the application's components.
  if (!manager->HasState(cl::csLoading)) UpdateMenus(true);
  m_skinData->BGChanged = true;
  m_menuLineCount = -1;
  if (m_form->FormStyle() == cl::fsMDIForm && !m_mdiForm) SetupMDIForm(true);
  ApplyGlobalColor(manager);
  AdaptChildControls();
}

// Only two skin commands are answered here; the others go on to the saved procedure like ordinary
// messages.
void TsSkinProvider::HandleUnskinnedMessage(cl::TMessage& Message) {
  if (IsSkinCommand(Message.Msg)) {
    switch (SkinCommandCode(Message.WParam)) {
      case CmdSetNewSkin: return ApplyNewSkinUnskinned(Message);
      case CmdGetProvider: Message.Result = reinterpret_cast<win::LRESULT>(static_cast<cl::TObject*>(this)); return;
    }
  }
  // Asked before the saved procedure runs, since WM_NCDESTROY is the last message a window gets
  // and the form may no longer be able to tell afterwards.
  const bool childGoing = Message.Msg == win::WM_NCDESTROY && IsMDIChild();
  CallSaved(Message);
  if (childGoing) AfterMDIChildDestroyed();
}

void TsSkinProvider::ApplyNewSkinSkinned(cl::TMessage& Message) {
  if (!IsManager(*m_skinData, Message.LParam)) return;
  TsSkinManager* manager = m_skinData->SkinManager();
  ReadNewSkin(*manager);
  SetSysMenuStyle(m_drawNonClientArea);
  SkinableMenusOf(*manager).UpdateMenuSkinning(manager->SkinApplied());
  m_skinData->BGChanged = true;
  m_menuLineCount = -1;
  // Sent, not posted, so the frame is painted before the next step; BGChanged has to be set by
  // then for the new skin to show.
  if (m_form->HandleAllocated()) win::SendMessageA(m_form->Handle(), win::WM_NCPAINT, 0, 0);
  if (m_form->FormStyle() == cl::fsMDIForm && !m_mdiForm) SetupMDIForm(true);
}

void TsSkinProvider::RefreshSkin(cl::TMessage& Message) {
  if (!IsManager(*m_skinData, Message.LParam)) return;
  TsSkinManager* manager = m_skinData->SkinManager();
  AdaptChildControls();
  SetupFormScrollBars();
  m_menuLineCount = -1;
  m_titleCache.reset();
  if (!manager->HasState(cl::csLoading)) {
    RefreshMenuBar();
    UpdateMenus(IsSkinned(m_skinData.get(), false));
  }
  // Noted for a hidden form too, while the repainting below is for a visible one only.
  if (IsBorderedForm()) m_rgnChanged = true;
  if (m_form->Visible()) {
    m_skinData->BGChanged = true;
    if (!SkinChangeAnimating() && m_form->HandleAllocated()) RedrawAfterRefresh();
    ApplyGlobalColor(manager);
    if (m_form->FormStyle() == cl::fsMDIForm && !m_mdiForm) SetupMDIForm(true);
    if (m_mdiForm) m_mdiForm->AttachClient();
    // The updating state ends only after the redraw and the MDI setup, and a hidden form keeps the
    // state it had.
    m_skinData->SetUpdating(false);
  }
  // The adapter's items get the refresh last, once the form's own state is renewed, whether or not
  // the form is visible.
  SendToAdapterItems(Message);
}

void TsSkinProvider::RedrawAfterRefresh() {
  // A maximized child covers the MDI form's client window: the frame and the child are enough.
  if (m_form->FormStyle() == cl::fsMDIForm && ActiveChildMaximized()) {
    win::SendMessageA(m_form->Handle(), win::WM_NCPAINT, 0, 0);
    win::InvalidateRect(m_form->ActiveMDIChild()->Handle(), nullptr, win::TRUE);
    return;
  }
  // RDW_NOCHILDREN keeps the child windows out of this redraw. The MDI client window is such a
  // child, hence its own call below.
  constexpr win::UINT flags =
      win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW | win::RDW_FRAME | win::RDW_NOCHILDREN;
  win::RedrawWindow(m_form->Handle(), nullptr, nullptr, flags);
  if (m_form->ClientHandle()) win::RedrawWindow(m_form->ClientHandle(), nullptr, nullptr, flags);
}

void TsSkinProvider::AddControlOfCommand(const cl::TMessage& Message) {
  if (!m_form || m_form->HasState(cl::csLoading)) return;
  // Without a control the adapter is given null, the same call OnNotify makes after a page change.
  if (!Message.LParam) return AddAdapterControls(nullptr);
  // Only a windowed control holds controls to hook.
  if (auto* control = dynamic_cast<cl::TWinControl*>(reinterpret_cast<cl::TControl*>(Message.LParam)))
    AddAdapterControls(control);
}

// A command with no case here ends without an answer and does not reach the saved procedure.
void TsSkinProvider::HandleSkinnedCommand(cl::TMessage& Message) {
  const bool argOne = SkinCommandArg(Message.WParam) == 1;
  switch (SkinCommandCode(Message.WParam)) {
    case CmdSetNewSkin: return ApplyNewSkinSkinned(Message);
    case CmdRefresh: return RefreshSkin(Message);
    case CmdAddControl: return AddControlOfCommand(Message);
    case CmdGetProvider: Message.Result = reinterpret_cast<win::LRESULT>(static_cast<cl::TObject*>(this)); return;
    case CmdSetUpdating:
      m_skinData->SetUpdating(argOne);
      // Marking the background as changed makes the cache be painted anew once the update is over.
      if (m_skinData->Updating()) m_skinData->BGChanged = true;
      return;
    case CmdSetUseParentBg:
      HandleControlMessage(Message, m_skinData.get());
      if (m_skinData->UseParentBg) PaintCaptionBar();
      return;
    case CmdGetUpdating:
      // The answer is 0 throughout a skin change animation, even with a stale cache. Otherwise a
      // form that needs skin painting answers 1 while it is updating or its cache is out of date.
      Message.Result =
          !SkinChangeAnimating() && NeedsSkinPaint(m_skinData.get()) && (m_skinData->Updating() || CacheOutOfDate())
              ? 1
              : 0;
      return;
    case CmdHasComplexBg: {
      const TsGeneralData* section = m_skinData->Section();
      // A gradient of 0 and an image of 30 percent give 1; both at 0, or no section at all, give
      // 0. The answer is copied to LParam as well.
      Message.Result = section && section->GradientPercent + section->ImagePercent > 0 ? 1 : 0;
      Message.LParam = Message.Result;
      return;
    }
    case CmdGetBgColor: Message.Result = ColorAnswer(GetFormColor()); return;
    case CmdBeforeScroll:
      // Drawing stays off until CmdAfterScroll turns it on again, so the two commands must come as
      // a pair.
      if (NeedsParentBg(m_skinData.get())) m_form->Perform(win::WM_SETREDRAW, 0, 0);
      return;
    case CmdAfterScroll:
      if (!NeedsParentBg(m_skinData.get())) return;
      m_form->Perform(win::WM_SETREDRAW, 1, 0);
      // WM_SETREDRAW only allows drawing again and repaints nothing itself, so the whole form is
      // redrawn here.
      win::RedrawWindow(
          m_form->Handle(), nullptr, nullptr,
          win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_UPDATENOW | win::RDW_FRAME | win::RDW_ALLCHILDREN);
      // True only for the MDI form itself, whose client window gets a redraw of its own.
      if (MDISkinProvider() == this && m_form->ClientHandle())
        win::RedrawWindow(m_form->ClientHandle(), nullptr, nullptr,
                          win::RDW_INVALIDATE | win::RDW_UPDATENOW | win::RDW_FRAME | win::RDW_ALLCHILDREN);
      return;
  }
}

}  // namespace skin
