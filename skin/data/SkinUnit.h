#pragma once
// The skin engine's start and end. InitializeSkinEngine runs, after the forms unit and before any
// form exists, what the engine does at start-up: the skin command message, the bindings of
// UpdateLayeredWindow and SetWindowTheme, and the standard glyph list. FinalizeSkinEngine undoes
// them in reverse order; it also runs when the forms unit ends first (Halt).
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
