// The messenger's registry values and the command that makes the running messenger apply them.
#include "app/AppServices.h"
#include "app/rssTree.h"
#include "app/rssTreeAddresses.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/Registry.h"
#include "classlib/SysUtils.h"
#include "classlib/forms/Application.h"
#include "classlib/stdctrls/ComboBox.h"
#include "classlib/stdctrls/Label.h"
#include "platform/Api.h"
#include "platform/dialogs/MessageBox.h"

namespace app {

using namespace cl;

namespace {

// Goes in the wParam of WM_COMMAND with a zero lParam, the form a menu choice takes.
constexpr win::WPARAM kApplyCustomStatus = 388;

// A user id names a registry key component: a backslash would reach another key.
bool UsableUserId(const String& id) { return !id.empty() && id.find('\\') == String::npos; }

}  // namespace

// Leaves Value as it was when the key or the value is missing, so what the caller puts there
// beforehand is the default.
void TRSSTreeForm::ReadReg(const String& Key, const String& ValueName, String& Value) {
  TRegistry registry;
  if (registry.OpenKeyReadOnly(Key) && registry.ValueExists(ValueName)) Value = registry.ReadString(ValueName);
  registry.CloseKey();
}

// Creates the key when needed. Kind picks the stored type: 0 text, 1 integer, 2 binary; with
// another number nothing is written.
void TRSSTreeForm::WritetoReg(const String& Key, const String& ValueName, const String& Value, int Kind) {
  TRegistry registry;
  if (!registry.OpenKey(Key, true)) throw ERegistryException(Format(SRegSetDataFailed, {ValueName}));
  switch (Kind) {
    case 0: registry.WriteString(ValueName, Value); break;
    case 1: registry.WriteInteger(ValueName, StrToInt(Value)); break;
    // The extra byte is the terminating zero: "abc" is stored as four bytes and an empty text as
    // one.
    case 2: registry.WriteBinaryData(ValueName, Value.c_str(), static_cast<int>(Value.size() + 1)); break;
    default: break;
  }
  registry.CloseKey();
}

// Writes the values before sending the command, since the messenger is told to apply what is
// already there. Flag 1 stores "0" under 1_DND, another flag "1".
void TRSSTreeForm::ChangeStatus(const String& Msg, unsigned char Flag) {
  String userId;
  ReadReg(kPagerKey, "Yahoo! user id", userId);
  // Without a usable id there is no profile to write to.
  if (UsableUserId(userId)) {
    const String key = String(kPagerKey) + "\\profiles\\" + userId + "\\Custom Msgs";
    const String busy = Flag == 1 ? "0" : "1";
    // Index 1 of the version box is entry "8", index 0 is "9"; the name of the text value depends
    // on it.
    WritetoReg(key, ComboBox3->ItemIndex() == 1 ? "1" : "1_W", Msg, 0);
    WritetoReg(key, "1_DND", busy, 1);
    WritetoReg(key, "1_bin", Msg, 2);
  }
  const win::HWND messenger = win::FindWindowA("YahooBuddyMain", nullptr);
  if (messenger) {
    win::SendMessageA(messenger, win::WM_COMMAND, kApplyCustomStatus, 0);
    SetCaption("Vesperine - " + userId);
  } else {
    SetCaption("Vesperine - Yahoo not opened!");
  }
}

// Opens read-only, so looking for the id does not create the key.
void TRSSTreeForm::Button5Click(TObject*) {
  TRegistry registry;
  if (!registry.OpenKeyReadOnly(String("\\") + kPagerKey) || !registry.ValueExists("Yahoo! User ID"))
    Button4Click(this);
  registry.CloseKey();
}

// Asks until the id is usable. Cancel returns the empty default, so it ends the program just as an
// empty answer does.
void TRSSTreeForm::Button4Click(TObject*) {
  for (;;) {
    const String answer = AppServices().InputBox("Please enter your Yahoo ID", "", "");
    if (answer.empty()) {
      Application->Terminate();
      return;
    }
    if (UsableUserId(answer)) {
      TRegistry registry;
      if (!registry.OpenKey(String("\\") + kPagerKey, true))
        throw ERegistryException(Format(SRegSetDataFailed, {String("Yahoo! User ID")}));
      registry.WriteString("Yahoo! User ID", answer);
      registry.CloseKey();
      return;
    }
    Application->MessageBox("A Yahoo ID cannot contain \"\\\".", Application->Title(), win::MB_OK);
  }
}

// Without a recognised page the version box keeps its current entry.
void TRSSTreeForm::DetectMessengerVersion() {
  String page;
  ReadReg("\\Software\\Yahoo", "ClientUpdatePage", page);
  Label7->SetCaption(page);
  if (Label7->Caption() == kMessenger8UpdatePage) ComboBox3->SetItemIndex(1);
}

}  // namespace app
