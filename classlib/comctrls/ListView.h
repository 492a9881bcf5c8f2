#pragma once
// TCustomListView (published as TListView) over the "SysListView32" window class: a view style, the report view's
// columns (caption, width, image) and the items (caption, sub-item texts, selection). Columns and items live in the
// control and the window shows them: every change goes to the window, and a new window receives them all again. A
// change of selection, by code or by the user, raises OnChange and OnSelectItem before the call returns.
#include <memory>
#include <vector>

#include "classlib/StringList.h"
#include "classlib/controls/WinControl.h"

namespace cl {

class TCustomImageList;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum TItemChange { ctText, ctImage, ctState };

class TListItem;
class TListItems;
class TCustomListView;

class TListColumn {
 public:
  explicit TListColumn(TCustomListView& view) : m_view(view) {}
  const String& Caption() const { return m_caption; }
  void SetCaption(const String& caption);
  int Width() const { return m_width; }
  void SetWidth(int width);
  // An image of the view's SmallImages shown in the column's header; -1 none.
  int ImageIndex() const { return m_imageIndex; }
  void SetImageIndex(int index);
  int Index() const;

 private:
  TCustomListView& m_view;
  String m_caption;
  int m_width = 50;
  int m_imageIndex = -1;
};

class TListItem : public TPersistent {
  CL_CLASS(TListItem, TPersistent)
 public:
  explicit TListItem(TListItems& owner);
  ~TListItem() override;

  TListItems* Owner() const { return &m_owner; }
  TCustomListView* ListView() const;
  int Index() const;
  const String& Caption() const { return m_caption; }
  void SetCaption(const String& caption);
  // The texts of the report view's further columns, in column order.
  TStrings* SubItems() const { return m_subItems.get(); }
  void* Data() const { return m_data; }
  void SetData(void* data) { m_data = data; }
  bool Selected() const { return m_selected; }
  void SetSelected(bool value);
  void Delete();

 private:
  friend class TListItems;
  friend class TCustomListView;
  void ShowSubItems();

  TListItems& m_owner;
  String m_caption;
  std::unique_ptr<TStringList> m_subItems;
  int m_shownSubItems = 0;
  void* m_data = nullptr;
  bool m_selected = false;
};

class TListItems : public TPersistent {
  CL_CLASS(TListItems, TPersistent)
 public:
  explicit TListItems(TCustomListView& owner);
  ~TListItems() override;

  TCustomListView* Owner() const { return &m_owner; }
  int Count() const { return static_cast<int>(m_items.size()); }
  // EListError outside 0..Count - 1.
  TListItem* Item(int index) const;
  TListItem* operator[](int index) const { return Item(index); }
  // A new last item.
  TListItem* Add();
  void Delete(int index);
  void Clear();

 private:
  friend class TListItem;
  friend class TCustomListView;
  // Puts an item (with its texts and selection) into the window.
  void ShowItem(int index);

  TCustomListView& m_owner;
  std::vector<std::unique_ptr<TListItem>> m_items;
};

using TLVChangeEvent = TEvent<void(TObject* Sender, TListItem* Item, TItemChange Change)>;
using TLVSelectItemEvent = TEvent<void(TObject* Sender, TListItem* Item, bool Selected)>;

class TCustomListView : public TWinControl {
  CL_CLASS(TCustomListView, TWinControl)
 public:
  explicit TCustomListView(TComponent* owner);
  ~TCustomListView() override;

  TViewStyle ViewStyle() const { return m_viewStyle; }
  void SetViewStyle(TViewStyle style);
  int ColumnCount() const { return static_cast<int>(m_columns.size()); }
  // EListError outside 0..ColumnCount - 1.
  TListColumn* Columns(int index) const;
  TListColumn* AddColumn();

  TListItems* Items() const { return m_items.get(); }
  // The first selected item, or nullptr.
  TListItem* Selected() const;
  void SetSelected(TListItem* item);

  // The selection covers every column of a report row, not only the caption.
  bool RowSelect() const { return m_rowSelect; }
  void SetRowSelect(bool value);
  // False lets the user edit the captions in place.
  bool ReadOnly() const { return m_readOnly; }
  void SetReadOnly(bool value);
  bool ShowColumnHeaders() const { return m_showColumnHeaders; }
  void SetShowColumnHeaders(bool value);
  TCustomImageList* SmallImages() const { return m_smallImages; }
  void SetSmallImages(TCustomImageList* list);

  void Notification(TComponent* component, TOperation operation) override;

  TLVChangeEvent OnChange;
  TLVSelectItemEvent OnSelectItem;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;

 private:
  friend class TListColumn;
  friend class TListItem;
  friend class TListItems;
  void ShowColumn(int index, bool insert);
  void ItemChanged(TMessage& message);

  TViewStyle m_viewStyle = vsIcon;
  std::vector<std::unique_ptr<TListColumn>> m_columns;
  std::unique_ptr<TListItems> m_items;
  TCustomImageList* m_smallImages = nullptr;
  bool m_rowSelect = false;
  bool m_readOnly = false;
  bool m_showColumnHeaders = true;
  // While the window is filled again, its notifications tell nothing new.
  bool m_refilling = false;
};

class TListView : public TCustomListView {
  CL_CLASS(TListView, TCustomListView)
 public:
  using TCustomListView::TCustomListView;
};

}  // namespace cl
