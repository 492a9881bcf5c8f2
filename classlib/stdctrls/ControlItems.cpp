/*
 * Keeps a list of strings and objects and mirrors its changes into a list window whenever the
 * callback yields a handle. Each change goes to the list first and to the window second, so the
 * two hold the same items in the same order. With no window the list alone changes, and Fill later
 * carries it into a new one.
 */
#include "classlib/stdctrls/ControlItems.h"

#include "classlib/Exceptions.h"
#include "platform/window/MessageQueue.h"

namespace cl {
namespace {

void InsertInto(win::HWND window, win::UINT message, int index, const String& s) {
  if (win::SendMessageA(window, message, static_cast<win::WPARAM>(index), reinterpret_cast<win::LPARAM>(s.c_str())) < 0)
    throw EOutOfResources();
}

}  // namespace

TControlItems::TControlItems(const TItemMessages& messages, std::function<win::HWND()> window)
    : m_messages(messages), m_window(std::move(window)) {}

void TControlItems::SetString(int index, const String& s) {
  // Read before Delete, which drops the object along with the string; InsertObject then puts it
  // back beside the new text.
  TObject* object = Objects(index);
  Delete(index);
  InsertObject(index, s, object);
}

void TControlItems::Insert(int index, const String& s) {
  m_items.Insert(index, s);  // checks the index
  if (const win::HWND window = m_window()) InsertInto(window, m_messages.insertString, index, s);
}

void TControlItems::Delete(int index) {
  m_items.Delete(index);
  if (const win::HWND window = m_window())
    win::SendMessageA(window, m_messages.deleteString, static_cast<win::WPARAM>(index), 0);
}

void TControlItems::Clear() {
  m_items.Clear();
  if (const win::HWND window = m_window()) win::SendMessageA(window, m_messages.resetContent, 0, 0);
}

void TControlItems::Fill(win::HWND window) const {
  // Emptied first, so filling a window that already has items doesn't double them.
  win::SendMessageA(window, m_messages.resetContent, 0, 0);
  for (int i = 0; i < m_items.Count(); ++i) InsertInto(window, m_messages.insertString, i, m_items[i]);
}

}  // namespace cl
