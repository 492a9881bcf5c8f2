#pragma once
// What the MDI client's adapter needs of the skin provider of its MDI form: the provider lives in a
// higher layer and implements this for the adapter it hangs on the form's client window.
#include "classlib/Types.h"

namespace cl {
class TCustomForm;
}

namespace skin {

class TsCommonData;

class TacMDIFrameLink {
 public:
  virtual ~TacMDIFrameLink() = default;
  // The form's skin state (section "FORM"); its cache bitmap is the whole form window.
  virtual TsCommonData* FrameSkinData() const = 0;
  // The form is being shown with the show animation: nothing is painted meanwhile.
  virtual bool FrameInAnimation() const = 0;
  // How far the form's own scroll bars have scrolled it (0, 0 without bars).
  virtual cl::TPoint FrameScrollPos() const = 0;
  // Paints the form's window image into the cache bitmap.
  virtual void PaintFrameImage() = 0;
  virtual cl::TColor FrameColor() const = 0;
  virtual int FrameBorderHeight() const = 0;
  // The cached image and the menu line are out of date (the client moved or was resized).
  virtual void FrameImageStale() = 0;
  // Children were cascaded or tiled: image stale, menu rows counted again, the frame repainted.
  virtual void ChildrenArranged() = 0;
  // The system menu's items follow the form's state.
  virtual void UpdateFrameSystemMenu() = 0;
  // The form's non-client area painted again now.
  virtual void RepaintFrame() = 0;
};

// The provider of the skinned MDI form and the MDI support's shared steps, as far as the client's
// adapter needs them; nil while no skinned MDI form exists.
class TacMDIMainLink {
 public:
  virtual ~TacMDIMainLink() = default;
  // The MDI form and its client repainted whole.
  virtual void RefreshMainForm() = 0;
  // The frame's menu changed: image, menu line and menu rows out of date.
  virtual void MainMenuChanged() = 0;
};
TacMDIMainLink* MDIMainLink();
void SetMDIMainLink(TacMDIMainLink* Link);

}  // namespace skin
