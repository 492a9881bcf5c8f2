#pragma once
// The program's own skin "Pulsar", loaded once for the tests that read its records.
#include <memory>

#include "skin/data/LoadedSkin.h"

namespace skin::test {

// Loaded on first use and kept for the whole test program.
const TsLoadedSkin& PulsarSkin();

}  // namespace skin::test
