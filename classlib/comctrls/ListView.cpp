#include "classlib/comctrls/ListView.h"

#include <algorithm>

#include "classlib/Consts.h"
#include "classlib/Exceptions.h"
#include "classlib/Format.h"
#include "platform/Api.h"
#include "platform/commctrl/ListView.h"

namespace cl {

void TListColumn::SetCaption(const String& caption) {
  m_caption = caption;
  m_view.ShowColumn(Index(), false);
}

void TListColumn::SetWidth(int width) {
  m_width = width;
  m_view.ShowColumn(Index(), false);
}

int TListColumn::Index() const {
  const auto& columns = m_view.m_columns;
  return static_cast<int>(
      std::find_if(columns.begin(), columns.end(), [this](const auto& c) { return c.get() == this; }) - columns.begin());
}

TListView::TListView(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 250, 150);
  SetTabStop(true);
  SetColor(clWindow);
}

TListView::~TListView() = default;

void TListView::SetViewStyle(TViewStyle style) {
  if (style == m_viewStyle) return;
  m_viewStyle = style;
  RecreateWnd();
}

TListColumn* TListView::Columns(int index) const {
  if (index < 0 || index >= ColumnCount()) throw EListError(Format(SListIndexError, {index}));
  return m_columns[static_cast<std::size_t>(index)].get();
}

TListColumn* TListView::AddColumn() {
  m_columns.push_back(std::make_unique<TListColumn>(*this));
  ShowColumn(ColumnCount() - 1, true);
  return m_columns.back().get();
}

void TListView::ShowColumn(int index, bool insert) {
  if (!HandleAllocated()) return;
  const TListColumn& column = *m_columns[static_cast<std::size_t>(index)];
  String caption = column.Caption();
  win::LVCOLUMNA info;
  info.mask = win::LVCF_TEXT | win::LVCF_WIDTH;
  info.cx = column.Width();
  info.pszText = caption.data();
  win::SendMessageA(Handle(), insert ? win::LVM_INSERTCOLUMNA : win::LVM_SETCOLUMNA, static_cast<win::WPARAM>(index),
                    reinterpret_cast<win::LPARAM>(&info));
}

void TListView::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  CreateSubClass(params, "SysListView32");
  static constexpr win::DWORD kStyles[] = {win::LVS_ICON, win::LVS_SMALLICON, win::LVS_LIST, win::LVS_REPORT};
  params.Style |= kStyles[m_viewStyle];
  params.ExStyle |= win::WS_EX_CLIENTEDGE;
}

void TListView::CreateWnd() {
  TWinControl::CreateWnd();
  for (int i = 0; i < ColumnCount(); ++i) ShowColumn(i, true);
}

}  // namespace cl
