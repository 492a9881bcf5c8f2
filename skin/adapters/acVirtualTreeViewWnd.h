#pragma once
// TacVirtualTreeViewWnd: virtual trees of a library the skin does not link, reached through their
// published properties and events by name. The adapter gives the tree the skin's colours and paints
// its header through the tree's header draw events, unless the tree already has a draw handler.
#include <optional>

#include "skin/adapters/VirtualTreeHeader.h"
#include "skin/adapters/acEditWnd.h"

namespace skin {

class TacVirtualTreeViewWnd : public TacEditWnd {
  CL_CLASS(TacVirtualTreeViewWnd, TacEditWnd)
 public:
  void Destroy() override;
  void SaveStandardColors() override;
  void RestoreStandardColors() override;
  void ApplySkinColors() override;
  void AdapterWndProc(cl::TMessage& Message) override;

  // The handlers the adapter installs in the tree.
  void AdvancedHeaderDraw(cl::TObject* Sender, TVTHeaderPaintInfo& PaintInfo, unsigned Elements);
  void HeaderDrawQueryElements(cl::TObject* Sender, TVTHeaderPaintInfo& PaintInfo, unsigned& Elements);

  std::optional<cl::TColor> SavedCompressedTextColor, SavedFileTextColor, SavedFolderTextColor;
  bool SavedOwnerDraw = false;

 private:
  cl::TObject* Tree() const;
  void ClearHeaderHandlers(cl::TObject* Tree);
  void OnNcPaint(cl::TMessage& Message);
  void OnPrint(cl::TMessage& Message);
  // The frame from the cache and the skinned bars onto DC; the bars' answer is the message's.
  void PaintFrame(cl::TMessage& Message, win::HDC DC);

  bool m_headerHandlersInstalled = false;
};

}  // namespace skin
