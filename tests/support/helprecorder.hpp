#pragma once

// A help launcher that records how the help viewer would have been started, for the
// planner's tests and the site planner's alike.

#include "services/htmlhelp.hpp"

#include <QString>

#include <vector>

namespace zorvane::testing {

struct HelpCall {
    QString path;
    int command;
    QString language;
};

class HelpRecorder : public HelpLauncher {
public:
    void open(const QString& path, int command, const QString& language) override {
        calls.push_back({path, command, language});
    }
    std::vector<HelpCall> calls;
};

} // namespace zorvane::testing
