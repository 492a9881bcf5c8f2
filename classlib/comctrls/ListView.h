#pragma once
// TListView over the "SysListView32" window class: a view style and the report view's columns
// (caption and width), which survive the window. Items are not kept by the control.
#include <memory>
#include <vector>

#include "classlib/controls/WinControl.h"

namespace cl {

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

class TListView;

class TListColumn {
 public:
  explicit TListColumn(TListView& view) : m_view(view) {}
  const String& Caption() const { return m_caption; }
  void SetCaption(const String& caption);
  int Width() const { return m_width; }
  void SetWidth(int width);
  int Index() const;

 private:
  TListView& m_view;
  String m_caption;
  int m_width = 50;
};

class TListView : public TWinControl {
  CL_CLASS(TListView, TWinControl)
 public:
  explicit TListView(TComponent* owner);
  ~TListView() override;

  TViewStyle ViewStyle() const { return m_viewStyle; }
  void SetViewStyle(TViewStyle style);
  int ColumnCount() const { return static_cast<int>(m_columns.size()); }
  // EListError outside 0..ColumnCount - 1.
  TListColumn* Columns(int index) const;
  TListColumn* AddColumn();

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  friend class TListColumn;
  void ShowColumn(int index, bool insert);

  TViewStyle m_viewStyle = vsIcon;
  std::vector<std::unique_ptr<TListColumn>> m_columns;
};

}  // namespace cl
