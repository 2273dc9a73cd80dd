#pragma once

#include <string_view>

namespace tt {

class Entity;

/// For a lookup by name that found nothing: logs "PATH: no KIND 'NAME' (ASKED)" the first time that an object of that
/// name asks for it in this run, so that a misspelt name fails the tests and journeys that reach it. Where a missing
/// entry is normal, the caller asks whether the name is there first and says why beside it.
void ReportMissingName(const Entity& asker, std::string_view kind, std::string_view name, std::string_view asked);

}  // namespace tt
