#pragma once
// The standard window classes ("Edit", "ListBox", "ComboBox", ...), registered once per process.
namespace win {

void RegisterSystemClasses();

}  // namespace win
