/*
 * Translates X input into window-message values, keeping no state between calls. VirtualKeyOf
 * identifies a key from its keysym, by ranges first and then by table. CharacterOf lets
 * XLookupString apply the modifiers and then chooses between the keysym and the returned byte.
 * MouseKeysOf maps the bits of a state mask.
 */
#include "platform/display/x11/XKeyMap.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace win::x11 {
namespace {

struct KeyPair {
  KeySym keysym;
  UINT vk;
};

// Where both symbols of a key are listed they share a code, as semicolon and colon both give 0xBA,
// so Shift does not change the result for them.
constexpr KeyPair kKeys[] = {
    {XK_BackSpace, 0x08},   {XK_Tab, 0x09},        {XK_ISO_Left_Tab, 0x09}, {XK_Return, 0x0D},
    {XK_KP_Enter, 0x0D},    {XK_Shift_L, 0x10},    {XK_Shift_R, 0x10},      {XK_Control_L, 0x11},
    {XK_Control_R, 0x11},   {XK_Alt_L, 0x12},      {XK_Alt_R, 0x12},        {XK_Pause, 0x13},
    {XK_Caps_Lock, 0x14},   {XK_Escape, 0x1B},     {XK_space, 0x20},        {XK_Prior, 0x21},
    {XK_Next, 0x22},        {XK_End, 0x23},        {XK_Home, 0x24},         {XK_Left, 0x25},
    {XK_Up, 0x26},          {XK_Right, 0x27},      {XK_Down, 0x28},         {XK_Insert, 0x2D},
    {XK_Delete, 0x2E},      {XK_Super_L, 0x5B},    {XK_Super_R, 0x5C},      {XK_Menu, 0x5D},
    {XK_KP_0, 0x60},        {XK_KP_1, 0x61},       {XK_KP_2, 0x62},         {XK_KP_3, 0x63},
    {XK_KP_4, 0x64},        {XK_KP_5, 0x65},       {XK_KP_6, 0x66},         {XK_KP_7, 0x67},
    {XK_KP_8, 0x68},        {XK_KP_9, 0x69},       {XK_KP_Multiply, 0x6A},  {XK_KP_Add, 0x6B},
    {XK_KP_Subtract, 0x6D}, {XK_KP_Decimal, 0x6E}, {XK_KP_Divide, 0x6F},    {XK_Num_Lock, 0x90},
    {XK_Scroll_Lock, 0x91}, {XK_semicolon, 0xBA},  {XK_colon, 0xBA},        {XK_equal, 0xBB},
    {XK_plus, 0xBB},        {XK_comma, 0xBC},      {XK_less, 0xBC},         {XK_minus, 0xBD},
    {XK_underscore, 0xBD},  {XK_period, 0xBE},     {XK_greater, 0xBE},      {XK_slash, 0xBF},
    {XK_question, 0xBF},    {XK_grave, 0xC0},      {XK_asciitilde, 0xC0},   {XK_bracketleft, 0xDB},
    {XK_braceleft, 0xDB},   {XK_backslash, 0xDC},  {XK_bar, 0xDC},          {XK_bracketright, 0xDD},
    {XK_braceright, 0xDD},  {XK_apostrophe, 0xDE}, {XK_quotedbl, 0xDE},
};

}  // namespace

UINT VirtualKeyOf(KeySym keysym) {
  // Letters give the uppercase code in either case: XK_c lies two past XK_a, so it becomes 'A' + 2
  // = 'C'.
  if (keysym >= XK_a && keysym <= XK_z) return static_cast<UINT>('A' + (keysym - XK_a));
  if (keysym >= XK_A && keysym <= XK_Z) return static_cast<UINT>(keysym);
  if (keysym >= XK_0 && keysym <= XK_9) return static_cast<UINT>(keysym);
  // The function keysyms are consecutive, so F5 gives 0x70 + 4 = 0x74.
  if (keysym >= XK_F1 && keysym <= XK_F24) return static_cast<UINT>(0x70 + (keysym - XK_F1));
  for (const KeyPair& pair : kKeys) {
    if (pair.keysym == keysym) return pair.vk;
  }
  return 0;
}

// The keysym is tried before the bytes. A Unicode keysym such as 0x010020AC gives 0x20AC; code
// points from 0x10000 up do not fit one WCHAR and end at 0.
WCHAR CharacterOf(XKeyEvent& event) {
  char buffer[8] = {};
  KeySym keysym = NoSymbol;
  const int count = XLookupString(&event, buffer, sizeof buffer, &keysym, nullptr);
  // Unicode keysyms carry the code point; Latin-1 keysyms are the code point.
  if ((keysym & 0xFF000000) == 0x01000000 && (keysym & 0xFFFFFF) < 0x10000) return static_cast<WCHAR>(keysym & 0xFFFF);
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) {
    // Control with a letter types the control character, as XLookupString reports it.
    if (count == 1 && static_cast<unsigned char>(buffer[0]) < 0x20) return static_cast<WCHAR>(buffer[0]);
    return static_cast<WCHAR>(keysym);
  }
  // These keysyms lie outside the Latin-1 ranges above, so their control characters are named one
  // by one.
  switch (keysym) {
    case XK_BackSpace: return 0x08;
    case XK_Tab:
    case XK_ISO_Left_Tab: return 0x09;
    case XK_Return:
    case XK_KP_Enter: return 0x0D;
    case XK_Escape: return 0x1B;
    default: break;
  }
  // The keypad types its digits and operators; Delete and the other editing keys type nothing.
  if (keysym >= XK_KP_Multiply && keysym <= XK_KP_9 && count == 1) return static_cast<WCHAR>(buffer[0]);
  return 0;
}

// X numbers the middle button 2 and the right button 3, hence the crossed order. Left with Shift
// gives 0x0001 | 0x0004 = 0x0005. X reports the state from just before the event, so a press does
// not yet show its own button and a release still does.
WPARAM MouseKeysOf(unsigned state) {
  WPARAM keys = 0;
  if (state & Button1Mask) keys |= 0x0001;
  if (state & Button3Mask) keys |= 0x0002;
  if (state & ShiftMask) keys |= 0x0004;
  if (state & ControlMask) keys |= 0x0008;
  if (state & Button2Mask) keys |= 0x0010;
  return keys;
}

}  // namespace win::x11
