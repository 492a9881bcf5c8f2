#pragma once
// The standard window classes of the platform, registered together once: at the first class lookup,
// so that a program's own class of the same name can never shadow them.
namespace win {

// Registers every standard class that is not registered yet; later calls do nothing.
void RegisterSystemClasses();

}  // namespace win
