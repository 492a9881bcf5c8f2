#pragma once
// The standard window classes, registered once per process: the first time any class is looked
// up, so that a program's own class of the same name can never shadow them.
namespace win {

void RegisterSystemClasses();

}  // namespace win
