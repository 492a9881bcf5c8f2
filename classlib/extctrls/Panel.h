#pragma once
// TPanel: a container that paints its face, an outer and an inner bevel and its caption centred.
#include "classlib/controls/CustomControl.h"

namespace cl {

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TCustomControl {
  CL_CLASS(TPanel, TCustomControl)
 public:
  explicit TPanel(TComponent* owner);

  TPanelBevel BevelInner() const { return m_bevelInner; }
  void SetBevelInner(TPanelBevel value);
  TPanelBevel BevelOuter() const { return m_bevelOuter; }
  void SetBevelOuter(TPanelBevel value);
  int BevelWidth() const { return m_bevelWidth; }
  void SetBevelWidth(int value);

  TRect ClientRect() override;

 protected:
  void Paint() override;

 private:
  // Draws one bevel inside r and shrinks r by it.
  void DrawBevel(TRect& r, TPanelBevel bevel);

  TPanelBevel m_bevelInner = bvNone;
  TPanelBevel m_bevelOuter = bvRaised;
  int m_bevelWidth = 1;
};

}  // namespace cl
