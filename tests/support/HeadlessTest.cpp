#include "support/HeadlessTest.h"

namespace leverleap::testing {

void HeadlessTest::TearDown() {
    if (m_errorsExpected) return;
    for (const engine::LogLine& line : log.lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "logged error: " << line.text;
}

}  // namespace leverleap::testing
