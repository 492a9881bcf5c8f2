#pragma once
// The scroll-bar side of an adapter whose window has standard scroll bars: the two skinned bars, the
// room the window's own procedure keeps around its client area, and the flags the bars' painting and
// mouse handling share. The adapter that carries it answers what only the adapter knows.
#include <memory>

#include "classlib/controls/Messages.h"
#include "platform/Types.h"
#include "skin/adapters/ScrollBar.h"

namespace skin {

class TsCommonData;
class TsSkinManager;
struct BackgroundQuery;

// The width of the non-client area the window's own procedure reserves on each side.
struct BarBorders {
  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;
};

class TacScrollBarHost {
 public:
  TacScrollBarHost() = default;
  virtual ~TacScrollBarHost();
  TacScrollBarHost(const TacScrollBarHost&) = delete;
  TacScrollBarHost& operator=(const TacScrollBarHost&) = delete;

  virtual win::HWND BarWindow() const = 0;
  virtual TsCommonData* BarSkinData() const = 0;
  virtual TsSkinManager* BarSkinManager() const = 0;
  // Set while a scroll message of the bars is being sent: the bars are not refreshed meanwhile.
  virtual bool& InScrollMessageFlag() = 0;
  // Gives the message to what was there before the adapter; the answer lands in Message.Result.
  virtual void PassOn(cl::TMessage& Message) = 0;
  // A release over the bar keeps the mouse capture and goes no further (a combo box's drop-down list).
  virtual bool KeepsCaptureOnRelease() const { return false; }
  // Where the window lies in the bitmap of its own background answer.
  virtual void AdjustBackgroundOffset(BackgroundQuery& Query) const;

  // New bars for Wnd with its scroll state, styles and default metrics.
  void AttachBars(win::HWND Wnd);
  // The bars go; nothing of them is painted or hit any more.
  void DropBars();
  // SB_HORZ or SB_VERT; nil for any other value or after the bars went.
  TacScrollBar* Bar(int Kind) const;
  // The skin the bars are painted from, nil without one.
  const TsLoadedSkin* BarSkin() const;

  // The window procedure's share of the bars: the messages of a skinned adapter that are not skin
  // commands (see ScrollBarInput.cpp).
  void BarWndProc(cl::TMessage& Message);

  std::unique_ptr<TacScrollBar> HorzBar;
  std::unique_ptr<TacScrollBar> VertBar;
  bool ThumbTracking = false;
  bool LeftScrollBar = false;
  BarBorders Borders;
  bool IgnoreStyleChange = false;
};

}  // namespace skin
