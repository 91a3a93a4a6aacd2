#pragma once
// Reading the text of an authored JSON file. A fault of the text itself, bad syntax or a
// number that no double holds (1e999), is a ContentError naming the file, the JSON pointer
// of the value being read when it happened and the problem, like every other fault of the
// content.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// `wording` starts the reason ("malformed JSON: ...").
nlohmann::json ParseContentJson(std::string_view text, const std::string& file,
                                const std::string& wording = "malformed JSON");

}  // namespace engine
