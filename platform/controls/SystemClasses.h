#pragma once
// The standard window classes of the platform, registered together once.
namespace win {

// Registers every standard class that is not registered yet; later calls do nothing.
void RegisterSystemClasses();

}  // namespace win
