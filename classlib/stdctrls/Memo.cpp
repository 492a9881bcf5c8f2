/*
 * Turns the edit control into a multi-line one and presents its text as a list of lines. The list
 * stores no lines: each access splits the memo's text into a temporary TStringList, and each
 * change to a line edits that copy and writes the whole text back. Word wrap is a window style, so
 * changing it makes a new window.
 */
#include "classlib/stdctrls/Memo.h"

#include "classlib/StringList.h"
#include "platform/controls/EditMessages.h"
#include "platform/window/Styles.h"

namespace cl {
namespace {

// Every operation goes through the whole text, which keeps the window the one holder of it.
class TMemoStrings : public TStrings {
  CL_CLASS(TMemoStrings, TStrings)
 public:
  explicit TMemoStrings(TMemo& memo) : m_memo(memo) {}

  int Count() const override {
    TStringList lines;
    Read(lines);
    return lines.Count();
  }
  String Strings(int index) const override {
    TStringList lines;
    // The split is repeated on every call, so a loop over all lines costs less when the lines are
    // first copied into a list.
    Read(lines);
    if (index < 0 || index >= lines.Count()) IndexError(index);
    return lines[index];
  }
  void SetString(int index, const String& s) override {
    TStringList lines;
    Read(lines);
    if (index < 0 || index >= lines.Count()) IndexError(index);
    lines.SetString(index, s);
    Write(lines);
  }
  void Insert(int index, const String& s) override {
    TStringList lines;
    Read(lines);
    // Unlike the other methods, this accepts an index equal to the count, which appends a line.
    if (index < 0 || index > lines.Count()) IndexError(index);
    lines.Insert(index, s);
    Write(lines);
  }
  void Delete(int index) override {
    TStringList lines;
    Read(lines);
    if (index < 0 || index >= lines.Count()) IndexError(index);
    lines.Delete(index);
    Write(lines);
  }
  void Clear() override { m_memo.SetText(""); }
  void SetText(const String& text) override { m_memo.SetText(text); }

 private:
  void Read(TStringList& lines) const { lines.SetText(m_memo.Text()); }
  void Write(const TStringList& lines) {
    String text = lines.Text();
    // No break after the last line: the window would show an empty line below it.
    if (text.size() >= 2) text.resize(text.size() - 2);
    m_memo.SetText(text);
  }

  TMemo& m_memo;
};

}  // namespace

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner), m_lines(std::make_unique<TMemoStrings>(*this)) {
  SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() = default;

void TMemo::SetWordWrap(bool value) {
  if (value == m_wordWrap) return;
  m_wordWrap = value;
  // An edit control reads ES_AUTOHSCROLL only when it is created, so a message couldn't switch
  // wrapping.
  if (HandleAllocated()) RecreateWnd();
}

void TMemo::CreateParams(TCreateParams& params) {
  TCustomEdit::CreateParams(params);
  params.Style |= win::ES_MULTILINE | win::WS_VSCROLL;
  // A multi-line edit wraps only without this style. The base class sets it, so it has to be
  // cleared after the base call.
  if (m_wordWrap) params.Style &= ~win::ES_AUTOHSCROLL;
}

}  // namespace cl
