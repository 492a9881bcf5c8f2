#pragma once
// The Unicode layer's start and end. InitializeUnicode runs, after the forms unit, what the layer
// does before the main window exists: the dialog registrations, WideApplication with its hooks,
// and WidePopupList. FinalizeUnicode undoes them in reverse order.
namespace uni {

void InitializeUnicode();
void FinalizeUnicode();

// Runs InitializeUnicode and FinalizeUnicode around a scope (a program's main, a test).
class TUnicodeUnit {
 public:
  TUnicodeUnit() { InitializeUnicode(); }
  ~TUnicodeUnit() { FinalizeUnicode(); }
  TUnicodeUnit(const TUnicodeUnit&) = delete;
  TUnicodeUnit& operator=(const TUnicodeUnit&) = delete;
};

}  // namespace uni
