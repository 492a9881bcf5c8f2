#pragma once
// TMemo: a multi-line edit. Lines is a string list over the window's text: reading splits the text
// at its line breaks, changing a line rewrites the text.
#include <memory>

#include "classlib/Strings.h"
#include "classlib/stdctrls/Edit.h"

namespace cl {

class TMemo : public TCustomEdit {
  CL_CLASS(TMemo, TCustomEdit)
 public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;

  TStrings* Lines() const { return m_lines.get(); }
  void SetLines(const TStrings* lines) { m_lines->Assign(lines); }
  bool WordWrap() const { return m_wordWrap; }
  void SetWordWrap(bool value);

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  std::unique_ptr<TStrings> m_lines;
  bool m_wordWrap = true;
};

}  // namespace cl
