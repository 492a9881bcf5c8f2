#pragma once
// Two extension points that this program leaves empty: the hook the skin manager calls around its
// construction, loading and skin broadcasts, and the question the recursive broadcast asks before it
// descends into a windowed child.

namespace cl {
class TControl;
}

namespace skin {

inline void SkinManagerHook(bool) {}
// No child is ever skipped.
inline bool SkipChildBroadcast(const cl::TControl*) { return false; }

}  // namespace skin
