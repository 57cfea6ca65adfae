#pragma once
#include "doubles/TestSession.h"

namespace zandrel::fuzz {

// One session over the in-memory doubles, reused by every input of a run.
inline test::TestSession& SharedSession() {
    static test::TestSession* session = [] {
        auto* s = new test::TestSession;
        s->settings.values["Validate"] = "False";
        return s;
    }();
    session->prompts.messages.clear();
    return *session;
}

}  // namespace zandrel::fuzz
