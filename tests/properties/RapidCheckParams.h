// How the property tests run RapidCheck: the same generated sessions on every run, unless asked
// for others.
#pragma once

#include <cstdlib>
#include <iostream>
#include <string>

namespace png::test {

// The seed of a run whose RC_PARAMS names none: a run passes or fails the same way every time.
inline constexpr unsigned long long kPropertySeed = 20261214;

// Completes RC_PARAMS before RapidCheck reads it (at the process's first check): with
// max_success=`sessions` where it names no count, and seed=kPropertySeed where it names no seed
// and no replay. Prints the parameters, so that the run can be repeated or varied
// (RC_PARAMS="seed=N" for other sessions).
inline void SetRapidCheckParams(int sessions) {
    const char* given = std::getenv("RC_PARAMS");
    std::string params = given != nullptr ? given : "";
    const auto names = [&params](const std::string& key) {
        return params.find(key + '=') != std::string::npos;
    };
    const auto add = [&params](const std::string& setting) {
        params += (params.empty() ? "" : " ") + setting;
    };
    if (!names("max_success")) add("max_success=" + std::to_string(sessions));
    if (!names("seed") && !names("reproduce")) add("seed=" + std::to_string(kPropertySeed));
    setenv("RC_PARAMS", params.c_str(), /*overwrite=*/1);
    std::cout << "RC_PARAMS=\"" << params << "\" (RC_PARAMS=\"seed=N\" plays other sessions)\n";
}

}  // namespace png::test
