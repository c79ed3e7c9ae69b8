#pragma once

#include <array>
#include <cstddef>
#include <optional>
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

// The names a screen reader speaks for the controls that have no caption of their own
// (or only a sign), in the same columns; English is also their layout text.
constexpr std::size_t kSpokenNameRows = 8;
extern const std::array<CaptionRow, kSpokenNameRows> kSpokenNames;

// The planner's own messages, in the same columns. "%1" stands for what the message
// quotes. English serves a stored language that is none of the six.
enum class Message : std::size_t { UnreadableUnits, UnreadableStore, ChoiceNotSaved };
std::string_view messageText(Message message, std::string_view languageKey);

// The column of a language key, if it is one of the six (exactly, case and blanks
// included).
std::optional<Language> languageOf(std::string_view key);

} // namespace zorvane
