#pragma once
#include <string>
#include <vector>

#include "platform/DosMachine.h"

namespace zandrel::test {

// Records every DOS run; answers with nextTaskId (0 makes the start fail
// with `failure`) and then with `state` (and `why`) when asked.
class FakeDosMachine : public DosMachine {
  public:
    StartResult Run(const DosRunRequest& request) override {
        runs.push_back(request);
        if (nextTaskId == 0) return {0, failure};
        return {nextTaskId, ""};
    }
    DosState State(std::int64_t, std::string& whyOut) override {
        whyOut = why;
        return state;
    }
    std::string WindowTitle() const override { return "DOSBox"; }

    std::vector<DosRunRequest> runs;
    std::int64_t nextTaskId = 77;
    std::string failure = "DOSBox is not installed.";
    DosState state = DosState::Ended;
    std::string why;
};

}  // namespace zandrel::test
