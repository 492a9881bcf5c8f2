/*
 * Keeps a control's skin data in step with the skin commands and window messages it receives.
 * HandleControlMessage is the entry for all messages and passes skin commands to
 * HandleSkinCommand, which can also be called directly. Most handlers do not paint: they set
 * BGChanged so that the cached picture is made anew, and where needed invalidate the window or
 * pass the news to child controls. A result of true means the message is answered, false that the
 * control's own procedure should still see it.
 */
#include "skin/paint/SkinCommandHandling.h"

#include <optional>

#include "classlib/Themes.h"
#include "classlib/controls/WinControl.h"
#include "classlib/forms/Application.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/stdctrls/Edit.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "skin/data/LoadedSkin.h"
#include "skin/data/SkinCommands.h"
#include "skin/paint/ControlBackground.h"
#include "skin/paint/ControlGlow.h"
#include "skin/paint/ControlKinds.h"
#include "skin/paint/GlowLink.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/SkinCommandSenders.h"
#include "skin/paint/SkinStateTests.h"
#include "skin/paint/WindowTheme.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

// Higher command codes are turned away before the switch and left to the control.
constexpr win::WORD LastControlCommand = 60;

// Skin changes carry the address of their manager in LParam, so a control ignores those of a
// manager it does not use.
bool IsOwnManager(const TsCommonData& SkinData, win::LPARAM LParam) {
  return LParam == reinterpret_cast<win::LPARAM>(SkinData.SkinManager());
}

cl::TWinControl* WindowedOwner(const TsCommonData& SkinData) {
  return dynamic_cast<cl::TWinControl*>(SkinData.OwnerControl);
}

// The handle is tested first, since asking for it could create the window just to redraw it.
void Redraw(cl::TWinControl* Control, win::UINT Flags) {
  if (Control && Control->HandleAllocated()) win::RedrawWindow(Control->Handle(), nullptr, nullptr, Flags);
}

void OnNewSkin(TsCommonData& SkinData) {
  SkinData.RefreshSkinIndexes();
  SkinData.UpdateBackgroundFlags(false);
}

void OnRemoveSkin(TsCommonData& SkinData) {
  if (ManagerIsGoing(SkinData.SkinManager())) SkinData.ForgetSkinManager();
  // With -1 in place of every index no section or texture is named any more.
  SkinData.BorderIndex = SkinData.SkinIndex = SkinData.TextureIndex = SkinData.HotTextureIndex = -1;
  // Stays in force until a refresh, a show or CmdSetUpdating switches it off again.
  SkinData.SetUpdating(true);
  // Gives up the cached pixels but keeps the bitmap object, which other handlers test for.
  if (SkinData.CacheBitmap) SkinData.CacheBitmap->SetSize(0, 0);
  if (auto* edit = dynamic_cast<cl::TCustomEdit*>(SkinData.OwnerControl)) {
    SkinData.ClearEditColors();
    Redraw(edit, win::RDW_INVALIDATE | win::RDW_FRAME);
  }
}

void OnRefresh(TsCommonData& SkinData) {
  // The cache is marked stale before any redraw is requested, so the next paint does not reuse the
  // old picture.
  SkinData.BGChanged = true;
  SkinData.SetUpdating(false);
  if (IsSkinned(&SkinData, false) && SkinData.OwnerControl) {
    if (auto* edit = dynamic_cast<cl::TCustomEdit*>(SkinData.OwnerControl)) {
      SkinData.ApplyEditColors();
      Redraw(edit, win::RDW_INVALIDATE | win::RDW_FRAME);
    }
    if (WindowedOwner(SkinData)) AddToAdapter(SkinData.OwnerControl);
  }
  SkinData.UpdateBackgroundFlags(false);
}

// Null when the section is missing: the question is left to the control's own procedure.
std::optional<bool> HasComplexBg(const TsCommonData& SkinData) {
  const TsGeneralData* section = SkinData.Section();
  if (!section) return std::nullopt;
  // Nothing of a fully transparent section shows, so the parent's answer is the one that counts.
  // Without a parent the section's own values decide below.
  if (section->Transparency == 100 && SkinData.OwnerControl && SkinData.OwnerControl->Parent())
    return AskParentComplexBg(&SkinData);
  return section->GradientPercent + section->ImagePercent > 0 || NeedsParentBg(&SkinData);
}

void RecheckParentBg(TsCommonData& SkinData, bool Redraw) {
  const bool needed = NeedsParentBg(&SkinData);
  // The mark is only ever raised here; a control that needs no parent background keeps an earlier
  // one.
  SkinData.BGChanged = SkinData.BGChanged || needed;
  cl::TWinControl* owner = WindowedOwner(SkinData);
  if (!owner) return;
  // The parameter hides the helper of the same name, hence the qualified call.
  if (Redraw)
    skin::Redraw(owner, win::RDW_INVALIDATE | win::RDW_NOINTERNALPAINT | win::RDW_NOERASE | win::RDW_ALLCHILDREN);
  // A control that does not show its parent looks the same to its children as before, so the news
  // stops here.
  if (!needed) return;
  for (int i = 0; i < owner->ControlCount(); ++i)
    if (cl::TControl* child = owner->Controls(i); !child->HasState(cl::csDestroying))
      SendSkinCommandToControl(child, CmdRecheckParentBg, 0);
}

// Argument 1 makes the receiver redraw itself besides rechecking its background.
void RecheckChild(cl::TControl* Child) { Child->Perform(SM_ALPHACMD, SkinCommandWParam(CmdRecheckParentBg, 1), 0); }

bool OnUpdateUIState(TsCommonData& SkinData) {
  // For a skinned control the message ends here and its own procedure does not get it.
  if (IsSkinned(&SkinData, false)) return true;
  cl::TWinControl* owner = WindowedOwner(SkinData);
  // Null names remove any theme override, so an unskinned window returns to its default theme.
  if (owner && owner->HandleAllocated() && cl::ThemeServices().ThemesEnabled() && SetWindowThemeProc)
    SetWindowThemeProc(owner->Handle(), nullptr, nullptr);
  return false;
}

void OnFocusChange(TsCommonData& SkinData, bool Focused) {
  cl::TWinControl* owner = WindowedOwner(SkinData);
  // Controls outside the tab order keep their focus state and their cached picture.
  if (!owner || !owner->CanFocus() || !owner->TabStop()) return;
  SkinData.BGChanged = true;
  SkinData.Focused = Focused;
  // Losing the focus redraws an edit only while it is visible; gaining it always does.
  if (IsEditKind(SkinData.ControlKind) && (Focused || owner->Visible()))
    Redraw(owner, win::RDW_INVALIDATE | win::RDW_FRAME);
}

void OnMove(TsCommonData& SkinData) {
  // A control that shows nothing of its parent looks the same at any position, so its cache stays
  // valid.
  if (!NeedsParentBg(&SkinData)) return;
  SkinData.BGChanged = true;
  // The control sends the command to itself, which redraws it and passes the recheck on to its
  // children.
  if (SkinData.OwnerControl) RecheckChild(SkinData.OwnerControl);
  HideControlGlow(SkinData);
}

void OnSize(TsCommonData& SkinData) {
  if (!IsSkinned(&SkinData, false)) return;
  SkinData.BGChanged = true;
  cl::TWinControl* owner = WindowedOwner(SkinData);
  if (owner && SkinData.Section()->GradientPercent > 0) {
    // A gradient stretches with the parent: only children pinned to the top left keep their place on it.
    for (int i = 0; i < owner->ControlCount(); ++i) {
      cl::TControl* child = owner->Controls(i);
      if (!child->HasState(cl::csDestroying) && !(child->Anchors() & (cl::akRight | cl::akBottom))) RecheckChild(child);
    }
  }
  HideControlGlow(SkinData);
}

void OnEnabledOrFontChange(TsCommonData& SkinData) {
  // Hover and focus are dropped on either message; the glow goes only if the control is now
  // disabled.
  SkinData.MouseOver = false;
  SkinData.Focused = false;
  if (SkinData.OwnerControl && !SkinData.OwnerControl->Enabled()) HideControlGlow(SkinData);
}

void OnVisibleChange(TsCommonData& SkinData, bool Shown) {
  if (!SkinData.CacheBitmap) return;
  if (Shown) {
    SkinData.SetUpdating(false);
    // Hiding has emptied the cache, so the picture has to be built again on the next paint.
    SkinData.BGChanged = true;
  } else {
    SkinData.CacheBitmap->SetSize(0, 0);
  }
}

void OnMouseEnter(TsCommonData& SkinData) {
  cl::TControl* owner = SkinData.OwnerControl;
  if (!owner || owner->HasState(cl::csDesigning)) return;
  // Set before the window test, so controls without a window of their own also get their hover
  // state.
  if (!IsNoHotKind(SkinData.ControlKind)) SkinData.MouseOver = true;
  auto* windowed = WindowedOwner(SkinData);
  if (!windowed || !DefaultSkinManager()) return;
  SetManagerHotWindow(DefaultSkinManager(), windowed->Handle());
  if (!IsNoGlowKind(SkinData.ControlKind)) UpdateGlow(SkinData, false, nullptr);
  if (IsEditKind(SkinData.ControlKind)) {
    // Edits are redrawn at once, frame included, instead of waiting for the next paint message.
    SkinData.BGChanged = true;
    Redraw(windowed, win::RDW_INVALIDATE | win::RDW_UPDATENOW | win::RDW_FRAME);
  }
}

void OnMouseLeave(TsCommonData& SkinData) {
  cl::TControl* owner = SkinData.OwnerControl;
  if (!owner || owner->HasState(cl::csDesigning)) return;
  if (!IsNoHotKind(SkinData.ControlKind)) SkinData.MouseOver = false;
  if (!IsNoGlowKind(SkinData.ControlKind)) {
    // Every glow of the process goes; the handles kept by other controls become stale.
    ClearAllGlows();
    // The control's own glow was among those just cleared, so its handle must not be used again.
    SkinData.Glow = {};
  }
  if (owner->Visible() && IsEditKind(SkinData.ControlKind)) {
    SkinData.BGChanged = true;
    Redraw(WindowedOwner(SkinData), win::RDW_INVALIDATE | win::RDW_UPDATENOW | win::RDW_FRAME);
  }
}

}  // namespace

bool HandleSkinCommand(cl::TMessage& Message, TsCommonData* SkinData) {
  // Tested here as well because this function may be called without going through
  // HandleControlMessage.
  if (!SkinData || !IsSkinCommand(Message.Msg)) return false;
  const win::WORD code = SkinCommandCode(Message.WParam);
  // Switching commands treat any argument other than 1 as off.
  const bool argOne = SkinCommandArg(Message.WParam) == 1;
  if (code > LastControlCommand) return false;
  TsCommonData& data = *SkinData;
  switch (code) {
    case CmdSetNewSkin:
      // Returns false even after acting, so the control's own procedure can react to the skin
      // change too.
      if (IsOwnManager(data, Message.LParam)) OnNewSkin(data);
      return false;
    case CmdRemoveSkin:
      if (IsOwnManager(data, Message.LParam)) OnRemoveSkin(data);
      return false;
    case CmdRefresh:
      if (IsOwnManager(data, Message.LParam)) OnRefresh(data);
      return false;
    case CmdIsHandled: Message.Result = 1; return true;
    case CmdSetUpdating: data.SetUpdating(argOne); return false;
    case CmdSetUseParentBg: data.UseParentBg = argOne; return false;
    // A stale background counts as updating, even when the updating flag itself is off.
    case CmdGetUpdating: Message.Result = data.BGChanged || data.UpdatingFlag() ? 1 : 0; return true;
    case CmdGetChildPaintPending: Message.Result = data.ChildPaintPending ? 1 : 0; return true;
    case CmdParentBgChanged:
      // An opaque section hides its parent, so its cache survives a change there.
      if (SectionIsTransparent(&data) && argOne) data.BGChanged = true;
      return false;
    case CmdSetBGChanged: data.BGChanged = true; return false;
    case CmdHasComplexBg: {
      const std::optional<bool> complex = HasComplexBg(data);
      if (!complex) return false;
      // The answer goes into both fields, so a sender can read either one.
      Message.Result = Message.LParam = *complex ? 1 : 0;
      return true;
    }
    case CmdRecheckParentBg: RecheckParentBg(data, argOne); return false;
    case CmdGetBgColor:
      if (!data.OwnerControl) return false;
      // System colours are turned into plain RGB values before they are packed into the answer.
      Message.Result = ColorAnswer(cl::ColorToRGB(GetControlBgColor(data, false, nullptr)));
      return true;
    case CmdSetChildPaintPending: data.ChildPaintPending = true; return false;
    // Shifted by one so that 0 means no section: index -1 answers 0 and index 0 answers 1.
    case CmdGetSkinIndex: Message.Result = data.SkinIndex + 1; return true;
    case CmdGetBackground:
      // LParam is the address of the sender's query record; a command without one is passed over.
      if (Message.LParam)
        AnswerBackgroundQuery(data, *reinterpret_cast<BackgroundQuery*>(Message.LParam), false, nullptr);
      return false;
    case CmdGetBgFlags:
      // LParam 1 asks for the flags to be worked out anew and leaves Result alone; any other value
      // reads the stored flags.
      if (Message.LParam == 1)
        data.UpdateBackgroundFlags(true);
      else
        Message.Result = data.BgFlags;
      return true;
    case CmdGetApplication: Message.Result = reinterpret_cast<win::LRESULT>(cl::Application); return false;
    default: return false;
  }
}

bool HandleControlMessage(cl::TMessage& Message, TsCommonData* SkinData) {
  if (!SkinData) return false;
  if (IsSkinCommand(Message.Msg)) return HandleSkinCommand(Message, SkinData);
  TsCommonData& data = *SkinData;
  switch (Message.Msg) {
    // The one window message here that can end with true; the others update the skin data and then
    // go on to the control.
    case win::WM_UPDATEUISTATE: return OnUpdateUIState(data);
    case win::WM_SETFOCUS: OnFocusChange(data, true); break;
    case win::WM_KILLFOCUS: OnFocusChange(data, false); break;
    case win::WM_MOVE: OnMove(data); break;
    case win::WM_SIZE: OnSize(data); break;
    case win::WM_FONTCHANGE:
    case cl::CM_ENABLEDCHANGED: OnEnabledOrFontChange(data); break;
    case win::WM_PARENTNOTIFY:
      // The low word names the event, and only the creation of a child window matters here.
      if (WindowedOwner(data) && win::LOWORD(Message.WParam) == win::WM_CREATE) AddToAdapter(data.OwnerControl);
      break;
    case cl::CM_VISIBLECHANGED: OnVisibleChange(data, Message.WParam != 0); break;
    case cl::CM_MOUSEENTER: OnMouseEnter(data); break;
    case cl::CM_MOUSELEAVE: OnMouseLeave(data); break;
    default: break;
  }
  return false;
}

}  // namespace skin
