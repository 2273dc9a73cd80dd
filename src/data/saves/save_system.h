#pragma once

#include "engine/storage/files.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The save files: each is one JSON record, encrypted and written as Base64. A write replaces the file atomically.
/// If it fails, it is logged and returns false, and for the rest of the run loads get the text from memory.
namespace tt::SaveSystem {

inline constexpr std::string_view SAVE_FILE = "/save.json";
inline constexpr std::string_view SAVE_CAMPAIGN = "/campaign.json";
inline constexpr std::string_view SAVE_NEW_DAILY = "/newdaily.json";
/// The older daily file, which is only read and deleted.
inline constexpr std::string_view SAVE_DAILY = "/daily.json";
std::string SAVE_FOLDER();
/// Bytes. The game's own files stay below a tenth of this; a larger one is not a save and is set aside unread.
inline constexpr std::size_t kLargestFile = Files::kLargestKept;

/// Makes the folder.
void Initialize();

bool SaveByPath(std::string_view text, std::string_view name);
/// Whether some progress exists in memory only, because its last write failed. A file that the game may not open
/// is never written over, and counts apart.
bool HasUnwritten();
/// Nothing when the file is absent, damaged and therefore set aside, or one that the game may not open.
std::optional<std::string> LoadByPath(std::string_view name);
bool CheckByPath(std::string_view name);
void DeleteByPath(std::string_view name);
/// Nothing when it is absent, larger than kLargestFile or not a plain file.
std::optional<std::string> RawLoad(std::string_view name);
/// Moves a damaged file to a name of its own, where nothing will overwrite it.
void SetAside(std::string_view name);

inline bool Save(std::string_view text) { return SaveByPath(text, SAVE_FILE); }
inline bool SaveCampaign(std::string_view text) { return SaveByPath(text, SAVE_CAMPAIGN); }
inline bool SaveDaily(std::string_view text) { return SaveByPath(text, SAVE_NEW_DAILY); }
inline std::optional<std::string> Load() { return LoadByPath(SAVE_FILE); }
inline std::optional<std::string> LoadCampaign() { return LoadByPath(SAVE_CAMPAIGN); }
inline std::optional<std::string> LoadDaily() { return LoadByPath(SAVE_NEW_DAILY); }

std::string Encrypt(std::string_view text);
/// `text` came from the file `name`. Plain JSON is accepted too, and written back encrypted; other text gives nothing.
std::optional<std::string> Decrypt(std::string_view text, std::string_view name);

}  // namespace tt::SaveSystem
