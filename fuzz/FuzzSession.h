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
    // What grows from input to input would look like a leak to the fuzzer.
    session->prompts.messages.clear();
    session->settings.writes.clear();
    session->settings.writes.shrink_to_fit();
    return *session;
}

}  // namespace zandrel::fuzz
