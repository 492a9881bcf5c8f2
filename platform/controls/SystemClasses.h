#pragma once
// The standard window classes every program finds without registering them. They are registered
// as global classes the first time any class is looked up, so a program's own class of the same
// name can never shadow them.
namespace win::controls {

void EnsureSystemClasses();

}  // namespace win::controls
