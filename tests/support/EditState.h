#pragma once
// The older name of Unchanged (support/Unchanged.h), for tests that still use it.
#include "support/Unchanged.h"

namespace zv::test {

class EditState : public ::Unchanged {
public:
    using ::Unchanged::Unchanged;
    void ExpectSame(const TMain& m) const { EXPECT_TRUE(Same(m)); }
};

} // namespace zv::test
