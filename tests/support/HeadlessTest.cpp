/*
 * Registers content and sets the language before a test body runs, and afterwards turns each
 * captured error line into a failure unless errors were expected.
 */
#include "support/HeadlessTest.h"

#include "engine/core/Application.h"

#include "game/scenes/GameContent.h"

namespace leverleap::testing {

HeadlessTest::HeadlessTest() {
    RegisterGameContent();
    engine::Application::SetSystemLanguage("English");
}

void HeadlessTest::TearDown() {
    if (m_errorsExpected) return;
    for (const engine::LogLine& line : log.lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "logged error: " << line.text;
}

}  // namespace leverleap::testing
