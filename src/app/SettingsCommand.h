#pragma once
// elevens --settings [KEY=VALUE ...]: shows the saved settings, or changes and saves them
// the way leaving the settings screen does.

#include <ostream>
#include <string>
#include <vector>

// `args` are the words after --settings. Prints the file's path and, last, one JSON line
// with the record in force. Returns the process exit code: 0, 2 for a bad key or value
// (nothing is touched), 1 when the defaults cannot be read or the file cannot be saved.
int RunSettingsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
