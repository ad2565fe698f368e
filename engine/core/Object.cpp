/*
 * Numbers objects from 1 upward and clears the shared flag that Refs test.
 */
#include "engine/core/Object.h"

namespace engine {

static int s_nextInstanceId = 1;

Object::Object() : m_alive(std::make_shared<bool>(true)), m_id(s_nextInstanceId++) {}

// Runs after derived destructors, so Refs still read non-null during those.
Object::~Object() {
    *m_alive = false;
}

}  // namespace engine
