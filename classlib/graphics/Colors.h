/*
 * Defines the colours as compile-time integers of two kinds that share one type. Literal colours
 * leave the top byte clear, while system colours fill it, which makes the signed value negative.
 * ColorToRGB tells them apart by the sign alone and takes the low byte as the index for
 * GetSysColor. As the lookup happens at each call, a stored system colour follows a change of the
 * user's scheme.
 */
#pragma once
// Colours of the class library. A TColor is $00BBGGRR; a negative one names a system colour
// ($FF000000 or the COLOR_* index) and is looked up only when it is drawn.
#include "classlib/Types.h"
#include "platform/gdi/GdiTypes.h"

namespace cl {

// Combined as unsigned and then cast to get the negative value. COLOR_WINDOW is 5, so clWindow is
// 0xFF000005, and ColorToRGB masks it back to 5. The index must fit in one byte to survive that
// mask.
constexpr TColor SystemColor(int index) { return static_cast<TColor>(0xFF000000u | static_cast<unsigned>(index)); }

// COLOR_SCROLLBAR is also 0, so this equals clScrollBar and the two cannot be told apart.
inline constexpr TColor clSystemColor = SystemColor(0);
inline constexpr TColor clScrollBar = SystemColor(win::COLOR_SCROLLBAR);
// This is the desktop's colour; the background of a window is clWindow.
inline constexpr TColor clBackground = SystemColor(win::COLOR_BACKGROUND);
inline constexpr TColor clActiveCaption = SystemColor(win::COLOR_ACTIVECAPTION);
inline constexpr TColor clInactiveCaption = SystemColor(win::COLOR_INACTIVECAPTION);
inline constexpr TColor clMenu = SystemColor(win::COLOR_MENU);
inline constexpr TColor clWindow = SystemColor(win::COLOR_WINDOW);
inline constexpr TColor clWindowFrame = SystemColor(win::COLOR_WINDOWFRAME);
inline constexpr TColor clMenuText = SystemColor(win::COLOR_MENUTEXT);
inline constexpr TColor clWindowText = SystemColor(win::COLOR_WINDOWTEXT);
inline constexpr TColor clCaptionText = SystemColor(win::COLOR_CAPTIONTEXT);
inline constexpr TColor clActiveBorder = SystemColor(win::COLOR_ACTIVEBORDER);
inline constexpr TColor clInactiveBorder = SystemColor(win::COLOR_INACTIVEBORDER);
inline constexpr TColor clAppWorkSpace = SystemColor(win::COLOR_APPWORKSPACE);
inline constexpr TColor clHighlight = SystemColor(win::COLOR_HIGHLIGHT);
inline constexpr TColor clHighlightText = SystemColor(win::COLOR_HIGHLIGHTTEXT);
inline constexpr TColor clBtnFace = SystemColor(win::COLOR_BTNFACE);
inline constexpr TColor clBtnShadow = SystemColor(win::COLOR_BTNSHADOW);
inline constexpr TColor clGrayText = SystemColor(win::COLOR_GRAYTEXT);
inline constexpr TColor clBtnText = SystemColor(win::COLOR_BTNTEXT);
inline constexpr TColor clInactiveCaptionText = SystemColor(win::COLOR_INACTIVECAPTIONTEXT);
inline constexpr TColor clBtnHighlight = SystemColor(win::COLOR_BTNHIGHLIGHT);
inline constexpr TColor cl3DDkShadow = SystemColor(win::COLOR_3DDKSHADOW);
inline constexpr TColor cl3DLight = SystemColor(win::COLOR_3DLIGHT);
inline constexpr TColor clInfoText = SystemColor(win::COLOR_INFOTEXT);
inline constexpr TColor clInfoBk = SystemColor(win::COLOR_INFOBK);
inline constexpr TColor clHotLight = SystemColor(win::COLOR_HOTLIGHT);
inline constexpr TColor clGradientActiveCaption = SystemColor(win::COLOR_GRADIENTACTIVECAPTION);
inline constexpr TColor clGradientInactiveCaption = SystemColor(win::COLOR_GRADIENTINACTIVECAPTION);
inline constexpr TColor clMenuHighlight = SystemColor(win::COLOR_MENUHILIGHT);
inline constexpr TColor clMenuBar = SystemColor(win::COLOR_MENUBAR);

inline constexpr TColor clBlack = 0x000000;
// Red is the lowest byte, the reverse of web notation: 0x000080 is red 128 without green or blue.
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
// Equal to clSilver, as clDkGray is to clGray, so a switch cannot list both names.
inline constexpr TColor clLtGray = 0xC0C0C0;
inline constexpr TColor clDkGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;

// Both markers lie above 0xFFFFFF, so no literal colour equals them, and are positive, so
// ColorToRGB does not look them up. Code that gives them a meaning must compare before converting.
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The RGB value a colour is drawn with: a system colour is looked up, any other value is returned
// as it is (clNone and clDefault included).
Integer ColorToRGB(TColor color);

}  // namespace cl
