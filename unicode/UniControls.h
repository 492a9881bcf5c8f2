#pragma once
// Wide captions and hints for the class library's controls, and the wide hint window.
#include "unicode/UniCustomHintWindow.h"
#include "unicode/WideControlHelper.h"
#include "unicode/WideControlText.h"
#include "unicode/WideHint.h"
