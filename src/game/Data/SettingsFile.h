#pragma once
// The saved settings file: one MS-NRBF object graph of SettingsDto, laid out exactly as the
// .NET binary object serialiser lays it out, so that files stay interchangeable with the
// tools that read and write that format (tools/settings-reference checks this by hand).
//
// The reader takes nothing on trust: every length and count is checked against the bytes
// that are there, nesting is bounded, and anything other than the expected graph (other
// classes, renamed or retyped members, undefined enum values, dangling ids, records the
// graph never holds, bytes after the end) is refused with a reason. Values the game cannot
// use (a half length outside 0 to 45 minutes, volumes outside 0 to 1, NaN) are refused too.

#include <optional>
#include <string>
#include <string_view>

#include "game/Data/SettingsDto.h"

// The name the application saves its settings under: <data dir>/Data/Settings.binary.
inline constexpr std::string_view SettingsSaveFileName = "Settings";

// The code library the file names as the home of the settings classes. The reader accepts
// any library name, so files written by other builds of the game read too.
inline constexpr std::string_view SettingsLibraryName =
    "Elevens, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The whole file content for `settings` (446 bytes whatever the values).
std::string WriteSettingsGraph(const SettingsDto& settings);

struct SettingsReadResult {
    std::optional<SettingsDto> settings;
    std::string reason;  // why there is no record; empty when there is one
};

SettingsReadResult ReadSettingsGraph(std::string_view bytes);

// The usable ranges, shared by the reader and the command line.
bool IsUsableHalfLength(float minutes);
bool IsUsableVolume(float volume);
