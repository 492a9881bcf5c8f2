/*
 * Keeps columns and items as objects and mirrors them into a list view window by messages. Setters
 * store the value first and send it only if there is a window; CreateWnd replays the stored state
 * into a new one. Selection runs the other way: SetSelected only asks the window, and the
 * notification it sends back reaches ItemChanged through WndProc, which updates the item's flag
 * and raises the events. The link between the two sides is the item's address, stored as the row's
 * lParam.
 */
#include "classlib/comctrls/ListView.h"

#include <algorithm>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "classlib/graphics/ImageList.h"
#include "platform/Api.h"
#include "platform/ScopeGuard.h"
#include "platform/commctrl/ListView.h"

namespace cl {
namespace {

[[noreturn]] void IndexError(int index) { throw EListError(Format(SListIndexError, {index})); }

// Finds an entry by address in a list of owning pointers. The search is linear, and an entry not
// in the list gives the list's size, not -1.
template <typename List, typename T>
int PositionIn(const List& list, const T* entry) {
  return static_cast<int>(std::find_if(list.begin(), list.end(), [entry](const auto& e) { return e.get() == entry; }) -
                          list.begin());
}

}  // namespace

// ---- TListColumn

void TListColumn::SetCaption(const String& caption) {
  m_caption = caption;
  // With false, ShowColumn updates the existing column instead of inserting another, and resends
  // its caption and width together.
  m_view.ShowColumn(Index(), false);
}

void TListColumn::SetWidth(int width) {
  m_width = width;
  m_view.ShowColumn(Index(), false);
}

void TListColumn::SetImageIndex(int index) {
  m_imageIndex = index;
  m_view.ShowColumn(Index(), false);
}

int TListColumn::Index() const { return PositionIn(m_view.m_columns, this); }

// ---- TListItem

TListItem::TListItem(TListItems& owner) : m_owner(owner), m_subItems(std::make_unique<TStringList>()) {
  // Edits made through SubItems() reach the window by this hook. The item owns the list, so the
  // captured pointer lasts as long as the list does.
  m_subItems->OnChange = [this](TObject*) { ShowSubItems(); };
}

TListItem::~TListItem() = default;

TCustomListView* TListItem::ListView() const { return m_owner.Owner(); }

int TListItem::Index() const { return PositionIn(m_owner.m_items, this); }

void TListItem::SetCaption(const String& caption) {
  m_caption = caption;
  if (!ListView()->HandleAllocated()) return;
  win::LVITEMA item;
  // Sub-item 0 is the caption. The message takes the row from its first parameter, so iItem stays
  // out of it.
  item.iSubItem = 0;
  item.pszText = m_caption.data();
  win::SendMessageA(ListView()->Handle(), win::LVM_SETITEMTEXTA, static_cast<win::WPARAM>(Index()),
                    reinterpret_cast<win::LPARAM>(&item));
}

void TListItem::ShowSubItems() {
  if (!ListView()->HandleAllocated()) return;
  const int count = m_subItems->Count();
  // Texts of sub-items that went are emptied in the window.
  for (int k = 0; k < std::max(count, m_shownSubItems); ++k) {
    String text = k < count ? m_subItems->Strings(k) : String();
    win::LVITEMA item;
    // Shifted by one because the window's sub-item 0 is the caption: SubItems index 0 belongs to
    // column 1.
    item.iSubItem = k + 1;
    item.pszText = text.data();
    win::SendMessageA(ListView()->Handle(), win::LVM_SETITEMTEXTA, static_cast<win::WPARAM>(Index()),
                      reinterpret_cast<win::LPARAM>(&item));
  }
  m_shownSubItems = count;
}

void TListItem::SetSelected(bool value) {
  win::LVITEMA item;
  item.state = value ? win::LVIS_SELECTED | win::LVIS_FOCUSED : 0;
  // The mask names the bits to change. Selecting also moves the focus to the item; deselecting
  // leaves the focus bit out, so the focus stays where it is.
  item.stateMask = win::LVIS_SELECTED | (value ? win::LVIS_FOCUSED : 0);
  // The window answers with a notification that updates the flag and raises the events.
  win::SendMessageA(ListView()->Handle(), win::LVM_SETITEMSTATE, static_cast<win::WPARAM>(Index()),
                    reinterpret_cast<win::LPARAM>(&item));
}

// Destroys this item, so neither the caller nor the item may use it afterwards.
void TListItem::Delete() { m_owner.Delete(Index()); }

// ---- TListItems

TListItems::TListItems(TCustomListView& owner) : m_owner(owner) {}

TListItems::~TListItems() = default;

TListItem* TListItems::Item(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return m_items[static_cast<std::size_t>(index)].get();
}

TListItem* TListItems::Add() {
  // The item must be in the list before ShowItem, which looks it up by index. Without a window it
  // just waits there for CreateWnd.
  m_items.push_back(std::make_unique<TListItem>(*this));
  if (m_owner.HandleAllocated()) ShowItem(Count() - 1);
  return m_items.back().get();
}

void TListItems::Delete(int index) {
  if (index < 0 || index >= Count()) IndexError(index);
  // The row goes before the object, because the row's lParam holds the item's address and a
  // notification sent during the removal may still carry it.
  if (m_owner.HandleAllocated())
    win::SendMessageA(m_owner.Handle(), win::LVM_DELETEITEM, static_cast<win::WPARAM>(index), 0);
  m_items.erase(m_items.begin() + index);
}

void TListItems::Clear() {
  // Same order as in Delete: rows first, then the items they point to.
  if (m_owner.HandleAllocated()) win::SendMessageA(m_owner.Handle(), win::LVM_DELETEALLITEMS, 0, 0);
  m_items.clear();
}

void TListItems::ShowItem(int index) {
  TListItem& entry = *m_items[static_cast<std::size_t>(index)];
  win::LVITEMA item;
  item.mask = win::LVIF_TEXT | win::LVIF_PARAM | win::LVIF_STATE;
  item.iItem = index;
  item.state = entry.m_selected ? win::LVIS_SELECTED : 0;
  item.stateMask = win::LVIS_SELECTED;
  item.pszText = entry.m_caption.data();
  // ItemChanged gets its item back from this address. It stays valid when m_items grows, since the
  // vector moves the owning pointers and not the items.
  item.lParam = reinterpret_cast<win::LPARAM>(&entry);
  // The message returns the new row's index, or -1 on failure.
  if (win::SendMessageA(m_owner.Handle(), win::LVM_INSERTITEMA, 0, reinterpret_cast<win::LPARAM>(&item)) < 0)
    throw EOutOfResources();
  // A new row has no sub-item texts yet, so the count from an earlier window must not make
  // ShowSubItems blank out old ones.
  entry.m_shownSubItems = 0;
  entry.ShowSubItems();
}

// ---- TCustomListView

TCustomListView::TCustomListView(TComponent* owner) : TWinControl(owner), m_items(std::make_unique<TListItems>(*this)) {
  SetBounds(0, 0, 250, 150);
  SetTabStop(true);
  SetColor(clWindow);
}

TCustomListView::~TCustomListView() {
  // The window goes while the items it names still exist.
  DestroyHandle();
}

void TCustomListView::SetViewStyle(TViewStyle style) {
  if (style == m_viewStyle) return;
  m_viewStyle = style;
  // The view style is a window style chosen in CreateParams, so the window is made anew and
  // CreateWnd fills it again.
  RecreateWnd();
}

TListColumn* TCustomListView::Columns(int index) const {
  if (index < 0 || index >= ColumnCount()) IndexError(index);
  return m_columns[static_cast<std::size_t>(index)].get();
}

TListColumn* TCustomListView::AddColumn() {
  m_columns.push_back(std::make_unique<TListColumn>(*this));
  // Does nothing without a window; CreateWnd inserts the column later.
  ShowColumn(ColumnCount() - 1, true);
  return m_columns.back().get();
}

TListItem* TCustomListView::Selected() const {
  for (const auto& item : m_items->m_items)
    if (item->m_selected) return item.get();
  return nullptr;
}

// Null clears the selection. That loop relies on each deselection coming back through ItemChanged
// and clearing m_selected before the call returns, so that Selected() moves on to the next item or
// to nullptr.
void TCustomListView::SetSelected(TListItem* item) {
  if (item) {
    item->SetSelected(true);
    return;
  }
  while (TListItem* selected = Selected()) selected->SetSelected(false);
}

void TCustomListView::SetRowSelect(bool value) {
  if (value == m_rowSelect) return;
  m_rowSelect = value;
  // An extended list view style can change on a live window, so no new window is needed. The first
  // parameter is a mask that keeps the other extended styles as they are.
  if (HandleAllocated())
    win::SendMessageA(Handle(), win::LVM_SETEXTENDEDLISTVIEWSTYLE, win::LVS_EX_FULLROWSELECT,
                      value ? win::LVS_EX_FULLROWSELECT : 0);
}

void TCustomListView::SetReadOnly(bool value) {
  if (value == m_readOnly) return;
  m_readOnly = value;
  RecreateWnd();
}

void TCustomListView::SetShowColumnHeaders(bool value) {
  if (value == m_showColumnHeaders) return;
  m_showColumnHeaders = value;
  RecreateWnd();
}

void TCustomListView::SetSmallImages(TCustomImageList* list) {
  if (list == m_smallImages) return;
  // The free notification moves with the pointer: the old list is released and the new one reports
  // its destruction to Notification, which clears m_smallImages.
  if (m_smallImages) m_smallImages->RemoveFreeNotification(this);
  m_smallImages = list;
  if (list) list->FreeNotification(this);
  if (HandleAllocated())
    win::SendMessageA(Handle(), win::LVM_SETIMAGELIST, win::LVSIL_SMALL,
                      reinterpret_cast<win::LPARAM>(list ? list->Handle() : nullptr));
}

void TCustomListView::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == m_smallImages) {
    m_smallImages = nullptr;
    // The window must let go of the image list too, unless the control is itself being destroyed.
    if (HandleAllocated() && !HasState(csDestroying))
      win::SendMessageA(Handle(), win::LVM_SETIMAGELIST, win::LVSIL_SMALL, 0);
  }
}

void TCustomListView::ShowColumn(int index, bool insert) {
  if (!HandleAllocated()) return;
  const TListColumn& column = *m_columns[static_cast<std::size_t>(index)];
  // A local copy, because pszText wants a writable buffer; it has to live until the message
  // returns.
  String caption = column.Caption();
  win::LVCOLUMNA info;
  info.mask = win::LVCF_TEXT | win::LVCF_WIDTH;
  info.cx = column.Width();
  info.pszText = caption.data();
  // Without the mask bit the window ignores iImage, so -1 is never passed on as an image number.
  if (column.ImageIndex() >= 0) {
    info.mask |= win::LVCF_IMAGE;
    info.iImage = column.ImageIndex();
  }
  win::SendMessageA(Handle(), insert ? win::LVM_INSERTCOLUMNA : win::LVM_SETCOLUMNA, static_cast<win::WPARAM>(index),
                    reinterpret_cast<win::LPARAM>(&info));
}

void TCustomListView::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  CreateSubClass(params, "SysListView32");
  // Indexed by TViewStyle, so the order must match the enum: vsReport is 3 and picks LVS_REPORT. A
  // new style needs an entry in both.
  static constexpr win::DWORD kStyles[] = {win::LVS_ICON, win::LVS_SMALLICON, win::LVS_LIST, win::LVS_REPORT};
  params.Style |= kStyles[m_viewStyle] | win::LVS_SINGLESEL;
  if (!m_readOnly) params.Style |= win::LVS_EDITLABELS;
  if (!m_showColumnHeaders) params.Style |= win::LVS_NOCOLUMNHEADER;
  params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

void TCustomListView::CreateWnd() {
  TWinControl::CreateWnd();
  const win::HWND view = Handle();
  // Replays what was set while there was no window, or what the previous window showed: row
  // selection, images, columns, then items.
  if (m_rowSelect)
    win::SendMessageA(view, win::LVM_SETEXTENDEDLISTVIEWSTYLE, win::LVS_EX_FULLROWSELECT, win::LVS_EX_FULLROWSELECT);
  if (m_smallImages)
    win::SendMessageA(view, win::LVM_SETIMAGELIST, win::LVSIL_SMALL,
                      reinterpret_cast<win::LPARAM>(m_smallImages->Handle()));
  for (int i = 0; i < ColumnCount(); ++i) ShowColumn(i, true);
  // The items come back quietly: nothing about them changed.
  const win::TemporaryChange refilling(m_refilling, true);
  for (int i = 0; i < m_items->Count(); ++i) m_items->ShowItem(i);
}

void TCustomListView::ItemChanged(TMessage& message) {
  const auto& nm = *reinterpret_cast<const win::NMLISTVIEW*>(message.LParam);
  auto* item = reinterpret_cast<TListItem*>(nm.lParam);
  // lParam is null when the notification names no single item. While CreateWnd refills the list,
  // restoring a selected row is not a change to report.
  if (!item || m_refilling || HasState(csDestroying)) return;
  if (nm.uChanged & win::LVIF_STATE) {
    const bool selected = (nm.uNewState & win::LVIS_SELECTED) != 0;
    // Compared before the flag is overwritten, and the flag is stored before the events, so
    // handlers see the new Selected(). If an already selected item only gains the focus, OnChange
    // is raised but OnSelectItem is not.
    const bool changed = selected != item->m_selected;
    item->m_selected = selected;
    CallEvent(OnChange, this, item, ctState);
    if (changed) CallEvent(OnSelectItem, this, item, selected);
  }
  if (nm.uChanged & win::LVIF_TEXT) CallEvent(OnChange, this, item, ctText);
  if (nm.uChanged & win::LVIF_IMAGE) CallEvent(OnChange, this, item, ctImage);
}

void TCustomListView::WndProc(TMessage& message) {
  // Notifications end here, whether handled or not; they do not go on to the base class.
  if (message.Msg == CN_NOTIFY) {
    const auto* header = reinterpret_cast<const win::NMHDR*>(message.LParam);
    if (header && header->code == win::LVN_ITEMCHANGED) ItemChanged(message);
    return;
  }
  TWinControl::WndProc(message);
}

}  // namespace cl
