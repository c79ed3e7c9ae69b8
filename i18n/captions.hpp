#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zorvane {

constexpr std::size_t kLanguageCount = 6;
constexpr std::size_t kCaptionRows = 25;

// The caption languages, in the order of the Language menu and of the table's columns.
enum Language : std::size_t { English, Francais, Espanol, Italiano, Deutsch, Portuguese };

// The language keys, as stored in the settings and compared with the current language.
constexpr std::array<std::string_view, kLanguageCount> kLanguageKeys{
    "English", "Francais", "Espanol", "Italiano", "Deutsch", "Portuguese"};

struct CaptionRow {
    std::string_view control;                          // the control's name
    std::array<std::string_view, kLanguageCount> text; // UTF-8, in the order of kLanguageKeys
};

// The captions that change with the language, in the order they are written.
extern const std::array<CaptionRow, kCaptionRows> kCaptionTable;

} // namespace zorvane
