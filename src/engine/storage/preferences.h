#pragma once

#include <string>
#include <string_view>

/// Small settings by key, kept in the data folder. A damaged store is set aside, and means defaults.
/// Changes are written at the end of the frame, or at once by Save. A write that fails is tried again now and then,
/// and on quitting, until one succeeds.
namespace tt::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int otherwise = 0);
float GetFloat(std::string_view key, float otherwise = 0);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);
void DeleteAll();
void Save();
/// Whether some change exists in memory only, because its last write failed.
bool IsUnwritten();

}  // namespace tt::Preferences
