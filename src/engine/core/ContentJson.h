#pragma once
// Reading the text of an authored JSON file. A fault of the text itself, bad syntax or a
// number that no double holds (1e999), is a ContentError naming the file, the JSON pointer
// of the value being read when it happened and the problem, like every other fault of the
// content.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The pointer of a member or an element under `pointer` ("/objects" + "a/b" is
// "/objects/a~1b"), as faults of the content name their place.
std::string JsonPointerChild(const std::string& pointer, std::string_view token);
std::string JsonPointerChild(const std::string& pointer, std::size_t index);

// `wording` starts the reason ("malformed JSON: ...").
nlohmann::json ParseContentJson(std::string_view text, const std::string& file,
                                const std::string& wording = "malformed JSON");

}  // namespace engine
