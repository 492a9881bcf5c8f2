#pragma once
// The start and end of the forms unit: InitializeForms makes Screen, the popup list and
// Application; FinalizeForms frees them, the application first (which frees its forms). A process that ends
// through Halt or exit without FinalizeForms still frees them on the way out.
namespace cl {

void InitializeForms();
void FinalizeForms();

// A unit started after this one ends before it, even when Halt ends this one directly: FinalizeForms
// first runs these, the last added first, and forgets them. Adding one twice keeps one.
void AddUnitFinalization(void (*finalize)());

// Runs InitializeForms and FinalizeForms around a scope (a program's main, a test).
class TFormsUnit {
 public:
  TFormsUnit() { InitializeForms(); }
  ~TFormsUnit() { FinalizeForms(); }
  TFormsUnit(const TFormsUnit&) = delete;
  TFormsUnit& operator=(const TFormsUnit&) = delete;
};

}  // namespace cl
