/*
 * Creates, looks up and drops the pair of skinned bars an adapter carries. AttachBars fills both
 * from the window's styles and scroll state whether or not the styles show them, because the
 * message handling needs the two together. They stay invisible until HandleNcCalcSize finds room
 * for them.
 */
#include "skin/adapters/ScrollBarHost.h"

#include "platform/window/Styles.h"
#include "platform/window/WindowLong.h"
#include "skin/adapters/ScrollTrackState.h"
#include "skin/paint/BackgroundQuery.h"
#include "skin/paint/ManagerLink.h"
#include "skin/paint/sCommonData.h"

namespace skin {

namespace {

std::unique_ptr<TacScrollBar> NewBar(TacScrollBarHost* Owner, win::HWND Wnd, int Kind, bool InStyle) {
  auto bar = std::make_unique<TacScrollBar>();
  bar->BarOwner = Owner;
  // The kind has to be set before ReadScrollInfo, which picks the window's horizontal or vertical
  // state by it.
  bar->BarKind = static_cast<std::uint16_t>(Kind);
  bar->ReadScrollInfo(Wnd);
  bar->BarFlags = InStyle ? BarInStyle : 0;
  bar->ArrowLength = -1;
  bar->BarWidth = -1;
  bar->MinThumbSize = DefaultMinThumbSize;
  return bar;
}

}  // namespace

TacScrollBarHost::~TacScrollBarHost() = default;

void TacScrollBarHost::AdjustBackgroundOffset(BackgroundQuery& Query) const {
  // A form's own bars lie in the form's window, which its provider's cache holds whole.
  const TsCommonData* data = BarSkinData();
  // Without skin data, or with another kind of owner, the query keeps the offsets it came with.
  if (data && dynamic_cast<TsProviderOwner*>(data->OwnerObject)) Query.OffsetX = Query.OffsetY = 0;
}

void TacScrollBarHost::AttachBars(win::HWND Wnd) {
  const auto style = static_cast<win::DWORD>(win::GetWindowLongA(Wnd, win::GWL_STYLE));
  const auto exStyle = static_cast<win::DWORD>(win::GetWindowLongA(Wnd, win::GWL_EXSTYLE));
  HorzBar = NewBar(this, Wnd, BarHorz, (style & win::WS_HSCROLL) != 0);
  VertBar = NewBar(this, Wnd, BarVert, (style & win::WS_VSCROLL) != 0);
  LeftScrollBar = (exStyle & win::WS_EX_LEFTSCROLLBAR) != 0;
  IgnoreStyleChange = false;
}

void TacScrollBarHost::DropBars() {
  // A press or hover of these bars must not outlive them: other windows read the record.
  if (HorzBar || VertBar) ReleaseTrackState(BarWindow());
  HorzBar.reset();
  VertBar.reset();
}

TacScrollBar* TacScrollBarHost::Bar(int Kind) const {
  if (Kind == BarHorz) return HorzBar.get();
  if (Kind == BarVert) return VertBar.get();
  return nullptr;
}

const TsLoadedSkin* TacScrollBarHost::BarSkin() const { return LoadedSkinOf(BarSkinManager()); }

}  // namespace skin
