// Commands that spoil what the game reads. They act on the next launch.

#include <regex>

#include "data/saves/save_system.h"
#include "engine/content/audit.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "journey/command.h"
#include "journey/forbid.h"

namespace tt::journey {
namespace {

constexpr auto kSetUp = Command::Kind::SetUp;
constexpr std::array kSaveFiles{SaveSystem::SAVE_FILE, SaveSystem::SAVE_CAMPAIGN, SaveSystem::SAVE_NEW_DAILY};

int Below(Rng& dice, size_t count) { return dice.Range(0, static_cast<int>(count)); }

/// Cuts, doubles or overwrites a few characters, or drops the end.
std::string Garbled(std::string text, Rng& dice) {
    constexpr std::string_view kSigns = "{}[]:,#$./&*->\"' \n\t\xff";
    const size_t at = Below(dice, text.size()), length = dice.Range(1, 12);
    switch (dice.Range(0, 4)) {
        case 0: return text.erase(at, length);
        case 1: return text.insert(at, text.substr(at, length));
        case 2: return text.replace(at, 1, 1, kSigns[Below(dice, kSigns.size())]);
        default: return text.erase(at);
    }
}

void ListValues(Json& json, std::vector<Json*>& values) {
    values.push_back(&json);
    if (auto* items = std::get_if<Json::Array>(&json.value)) {
        for (Json& item : *items) ListValues(item, values);
    } else if (auto* entries = std::get_if<Json::Map>(&json.value)) {
        for (Json::Entry& entry : *entries) ListValues(entry.value, values);
    }
}

/// Gives a value another of the same type, so that the record is still read and only its meaning is wrong.
void Falsify(Json& json, Run& run) {
    constexpr std::array kExtremes{-1, 99, 1'000'000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    constexpr std::array kReals{0.0f, -1.0f, 1e-30f, 3e38f, -3e38f};
    Rng& dice = run.Dice();
    if (auto* flag = std::get_if<bool>(&json.value)) {
        *flag = !*flag;
    } else if (auto* whole = std::get_if<int>(&json.value)) {
        *whole = dice.Value() < 0.6f ? dice.Range(0, 17) : run.Pick(kExtremes);
    } else if (auto* real = std::get_if<float>(&json.value)) {
        *real = run.Pick(kReals);
    } else if (auto* items = std::get_if<Json::Array>(&json.value); items && !items->empty()) {
        const Json filler = run.Pick(*items);
        items->resize(Below(dice, 2 * items->size() + 1), filler);
    } else if (auto* entries = std::get_if<Json::Map>(&json.value); entries && !entries->empty()) {
        entries->erase(entries->begin() + Below(dice, entries->size()));
    }
}

std::string Spoiled(const std::string& text, Run& run) {
    constexpr float kGarbledShare = 0.1f;
    std::optional<Json> json = Json::Parse(text);
    if (!json || run.Dice().Value() < kGarbledShare) return Garbled(text, run.Dice());
    for (int edits = run.Dice().Range(1, 12); edits > 0; --edits) {
        std::vector<Json*> values;
        ListValues(*json, values);
        Falsify(*run.Pick(values), run);
    }
    return json->Print();
}

void DamageSaves(Run& run, const Arguments&) {
    run.Quit();
    for (const std::string_view name : kSaveFiles) {
        if (const auto text = SaveSystem::LoadByPath(name)) SaveSystem::SaveByPath(Spoiled(*text, run), name);
    }
    const std::string preferences = run.DataDir() + "/preferences.json";
    if (const auto text = Files::Read(preferences)) Files::Write(preferences, Spoiled(*text, run));
}

/// Where a save file or the preferences lie, which must be there.
std::string SavePath(const Run& run, const std::string& name) {
    const std::string path = name == "preferences.json" ? fmt::format("{}/{}", run.DataDir(), name)
                                                        : fmt::format("{}/{}", SaveSystem::SAVE_FOLDER(), name);
    if (!Files::Exists(path)) throw Failure("there is no " + path);
    return path;
}

/// Puts the text, as it stands, in place of a save file or the preferences: `replace-save campaign.json {}`.
void ReplaceSave(Run& run, const Arguments& arguments) {
    run.Quit();
    Files::Write(SavePath(run, arguments.Word(0)), arguments.Word(1));
}

/// The game may no longer open a save file or the preferences, or may again: `forbid-save campaign.json on`.
void ForbidSave(Run& run, const Arguments& arguments) {
    run.Quit();
    Forbid(SavePath(run, arguments.Word(0)), arguments.Switch(1));
}

/// A write goes to a draft first, which cannot be made where a folder stands: this stops even the superuser.
void BlockSaves(Run& run, const Arguments& arguments) {
    std::vector<std::string> drafts{run.DataDir() + "/preferences.json.tmp"};
    for (const std::string_view name : kSaveFiles)
        drafts.push_back(fmt::format("{}{}.tmp", SaveSystem::SAVE_FOLDER(), name));
    for (const std::string& draft : drafts) {
        arguments.Switch(0) ? Files::CreateFolder(draft + "/obstacle") : std::filesystem::remove_all(draft);
    }
}

/// A slip that an author might make: a wrong number, a word from elsewhere in the file, a lost line, or a typing error.
std::string WithSlip(std::string yaml, Run& run) {
    constexpr std::array kNumbers{"0", "-1", "0.000001", "99999", "1e38", ".nan", "[]"};
    static const std::array<std::regex, 3> kPieces{std::regex(R"(-?\d*\.?\d+)"), std::regex(R"([A-Za-z$][\w/-]*)"),
                                                   std::regex(".+\n")};
    const int kind = run.Dice().Range(0, 4);
    if (kind == std::ssize(kPieces)) return Garbled(yaml, run.Dice());

    const std::vector<std::smatch> pieces(std::sregex_iterator(yaml.begin(), yaml.end(), kPieces.at(kind)), {});
    if (pieces.empty()) return yaml;
    const std::smatch piece = run.Pick(pieces);
    const std::string other = kind == 0 ? run.Pick(kNumbers) : kind == 1 ? run.Pick(pieces).str() : "";
    return yaml.replace(piece.position(), piece.length(), other);
}

void DamageContent(Run& run, const Arguments& arguments) {
    run.Quit();
    const std::string& folder = arguments.Word(0);
    const std::vector<std::string> paths = Content::List(folder);
    if (paths.empty()) throw Failure("there is no content in " + folder);
    const std::string path = run.Pick(paths);
    std::string yaml = Files::Read(fmt::format("{}/{}.yaml", World::Settings().contentDir, path)).value();
    for (int slips = run.Dice().Range(1, 4); slips > 0; --slips) yaml = WithSlip(yaml, run);

    Files::CreateFolder(run.OutDir());
    Files::Write(run.OutDir() / "damaged.yaml", yaml);
    fmt::print("damaged {}.yaml\n", path);
    std::fflush(stdout);
    World::Settings().contentOverrides[path] = yaml;
    fmt::print("the check finds {} mistakes\n", AuditContent(folder).mistakes.size());
    std::fflush(stdout);
}

const Command kDamageSaves("damage-saves", DamageSaves, kSetUp);
const Command kReplaceSave("replace-save FILE TEXT", ReplaceSave, kSetUp);
const Command kForbidSave("forbid-save FILE on|off", ForbidSave, kSetUp);
const Command kBlockSaves("block-saves on|off", BlockSaves, kSetUp);
const Command kDamageContent("damage-content FOLDER", DamageContent, kSetUp);

}  // namespace
}  // namespace tt::journey
