/*
 * Writes a campaign's completion percentage into a text and colours it by state. Show picks the
 * under-way or complete colour from the percentage, while Lock changes only the colours and leaves
 * the last text standing. Both index one colour list, whose order ProgressColor fixes.
 */
#include "menus/campaign/ui_campaign_progress.h"

#include <cctype>

#include "core/utils/color_utils.h"
#include "data/state/progress_utils.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(UI_CampaignProgress)

namespace {
enum ProgressColor { kUnderWay, kComplete, kLocked };
}  // namespace

void UI_CampaignProgress::OnEnable() {
    if (isIndividual) Show(currentType);
}

void UI_CampaignProgress::Show(CampaignType type) {
    const int percent = ProgressUtils::CalculateProgress(type);
    const Color tint = color.at(percent >= 100 ? kComplete : kUnderWay);
    if (isTintProgressOnly) {
        // The tag colours the figure alone; the text's own colour and the icon keep what they had.
        txtProgress->text =
            fmt::format("{} <color=#{}>{}%</color>", frontText, ColorUtils::GetStringFromColor(tint), percent);
        return;
    }
    txtProgress->text = HasFrontText() ? fmt::format("{} {}%", frontText, percent) : fmt::format("{}%", percent);
    Tint(tint);
}

void UI_CampaignProgress::Lock() { Tint(color.at(kLocked)); }

void UI_CampaignProgress::Tint(Color tint) {
    txtProgress->color = tint;
    if (icon) icon->color = tint;
}

bool UI_CampaignProgress::HasFrontText() const {
    // std::tolower is undefined for negative values, hence the unsigned parameter. "NULL" and
    // "Null" also count as no text.
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    return !frontText.empty() && !std::ranges::equal(frontText, std::string_view("null"), {}, lower);
}

void UI_CampaignProgress::Check(Problems& problems) const {
    problems.Require(color.size() == 3, "needs three colours: under way, complete and locked");
}

}  // namespace tt
