#pragma once
// The hint window with a wide caption: its window is Unicode and it draws the wide text, so a hint
// shows every character its control's wide hint holds.
#include "classlib/forms/HintWindow.h"

namespace uni {

class TUniCustomHintWindow : public cl::THintWindow {
  CL_CLASS(TUniCustomHintWindow, cl::THintWindow)
 public:
  explicit TUniCustomHintWindow(cl::TComponent* owner);

  const cl::WideString& Caption() const { return m_caption; }
  // Outside an activation the window takes the text's size.
  void SetCaption(const cl::WideString& caption);

  cl::TRect CalcHintRect(int maxWidth, const cl::String& hint, void* data = nullptr) override;
  void ActivateHintData(cl::TRect rect, const cl::String& hint, void* data) override;

 protected:
  void CreateWindowHandle(const cl::TCreateParams& params) override;
  void CreateWnd() override;
  void Paint() override;

 private:
  cl::WideString TextOf(const cl::String& hint, void* data) const;
  cl::WideString m_caption;
  bool m_activating = false;
};

}  // namespace uni
