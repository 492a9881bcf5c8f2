#pragma once
// The skin engine's start and end. InitializeSkinEngine runs, after the forms unit and before any
// form exists, what the engine does at start-up: the skin command message, the bindings of
// UpdateLayeredWindow and SetWindowTheme, the standard glyph list and the program file's icons.
// FinalizeSkinEngine undoes them, and forgets the skinned forms; it also runs when the forms unit
// ends first (Halt).
namespace skin {

void InitializeSkinEngine();
void FinalizeSkinEngine();

// Runs InitializeSkinEngine and FinalizeSkinEngine around a scope (a program's main, a test).
class TSkinEngineUnit {
 public:
  TSkinEngineUnit() { InitializeSkinEngine(); }
  ~TSkinEngineUnit() { FinalizeSkinEngine(); }
  TSkinEngineUnit(const TSkinEngineUnit&) = delete;
  TSkinEngineUnit& operator=(const TSkinEngineUnit&) = delete;
};

}  // namespace skin
