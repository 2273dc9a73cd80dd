#pragma once

#include <functional>
#include <vector>

#include "core/game_types.h"
#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class Button;
class Image;
class Text;

/// A daily mission's reward: its icon, and the DNA collected or the word for the token.
class Btn_IrregularUpdater : public Component {
public:
    /// `action`, if there is one, joins the button's click.
    void UpdateButton(bool isCollectedToday, Sprite icon, int currentCollected, int maxCollected, DailyRewardType type,
                      std::function<void()> action = {});
    void UpdateTextColor(ActiveMissionType type);
    void UpdateVisual(Sprite icon);
    /// An icon shows the count before the latest gain, until its clip calls this.
    void AddActualProgress();

    bool UsedClaimedIndicator() const { return _usedClaimedIndicator; }
    void SetUsedClaimedIndicator(bool used) { _usedClaimedIndicator = used; }
    Color TxtColor() const { return _txtColor; }
    void SetTxtColor(Color color);

    void Check(Problems& problems) const override;

private:
    void UpdateTexts();
    void ShowClaimed();
    void ShowToken(bool isAnnouncement);
    void ShowDna(bool isAnnouncement);

    bool _useNotif = true;
    bool _usedForIcon = false;  ///< It announces a reward after a match.
    bool _usedClaimedIndicator = false;
    bool _usedOnCharacterSelection = false;
    Ref<Button> _btn;
    Ref<Image> _icon, _outline, _animation, _imgDna;
    Ref<Object> _imgClaimed, _objTxtProgress;
    Ref<Text> _txtCurrentCollected, _txtSpace, _txtMaxCollected, _txtToken;
    std::vector<Color> _tintColor;  ///< By DailyRewardType; the first is also that of the DNA count.
    Color _claimedColor, _txtColor;
    Ref<Object> _trfNotif;
    Ref<Object> _notifPrefab;
    Ref<Object> _notif;

    bool _isCollectedToday = false;
    int _currentCollected = 0;
    int _maxCollected = 0;
    DailyRewardType rewardType = DailyRewardType::Dna;

    TT_DESCRIBE(Btn_IrregularUpdater, Component, _useNotif, _usedForIcon, _usedClaimedIndicator,
                _usedOnCharacterSelection, _btn, _icon, _outline, _animation, _imgDna, _imgClaimed, _objTxtProgress,
                _txtCurrentCollected, _txtSpace, _txtMaxCollected, _txtToken, _tintColor, _claimedColor, _txtColor,
                _trfNotif, _notifPrefab, AddActualProgress)
};

}  // namespace tt
