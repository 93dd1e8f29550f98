#pragma once

#include <gtest/gtest.h>

#include <cstdio>

namespace testsupport {

// CTest counts a test (a suite's cases, one process) as skipped only when
// this marker shows, and the marker shows only when the program skipped
// every case it ran and failed nowhere:
// a suite whose set-up failed also reports its tests as skipped, and must
// count as a failure.
inline constexpr const char* kSkipMarker = "ERP-TEST-SKIPPED-CLEANLY";

class SkipMarker : public ::testing::EmptyTestEventListener {
public:
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override
    {
        if (unit.Passed() && unit.skipped_test_count() > 0 && unit.failed_test_count() == 0
            && unit.successful_test_count() == 0)
            std::printf("%s\n", kSkipMarker);
    }
};

inline void installSkipMarker()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipMarker);
}

}  // namespace testsupport
