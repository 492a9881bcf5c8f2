#pragma once
// TControlItems: the items of a list box or a combo box. The list keeps the strings and their
// objects, so they outlive the window, and copies every change into the window while it exists.
#include <functional>

#include "classlib/StringList.h"
#include "platform/window/WindowTypes.h"

namespace cl {

// The window messages that change a list window's items.
struct TItemMessages {
  win::UINT insertString;
  win::UINT deleteString;
  win::UINT resetContent;
};

class TControlItems : public TStrings {
  CL_CLASS(TControlItems, TStrings)
 public:
  // window answers the list window, or nullptr while there is none.
  TControlItems(const TItemMessages& messages, std::function<win::HWND()> window);

  int Count() const override { return m_items.Count(); }
  String Strings(int index) const override { return m_items.Strings(index); }
  TObject* Objects(int index) const override { return m_items.Objects(index); }
  void SetString(int index, const String& s) override;
  void SetObject(int index, TObject* object) override { m_items.SetObject(index, object); }
  void Insert(int index, const String& s) override;
  void Delete(int index) override;
  void Clear() override;

  // Puts every item into a new window.
  void Fill(win::HWND window) const;

 private:
  const TItemMessages m_messages;
  std::function<win::HWND()> m_window;
  TStringList m_items;
};

}  // namespace cl
