#pragma once

#include "engine/animation/clip.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tt {

/// A state machine over clip names, shared by all the animators that run it. See docs/animation.md.
class AnimatorController final : public Asset {
public:
    static constexpr int kNone = -1;

    enum class Kind { Bool, Int, Float, Trigger };
    enum class Test { Equal, NotEqual, Less, AtMost, Greater, AtLeast };

    struct Parameter {
        std::string name;
        Kind kind = Kind::Float;
        float initial = 0;
    };

    struct Condition {
        int parameter = kNone;
        Test test = Test::NotEqual;
        float value = 0;
    };

    struct Transition {
        int to = kNone;
        std::vector<Condition> conditions;  ///< All must hold.
        std::optional<float> after;         ///< In lengths of the clip that is left.
        float fade = 0;                     ///< Seconds.
        int priority = 0;
    };

    struct State {
        std::string name;
        std::string clip;  ///< Empty for the rest pose.
        bool isOptional = false;
        float fade = 0;  ///< Seconds, for the transitions into it that name none.
        float speed = 1;
        int speedParameter = kNone;
        std::string overlay;  ///< A clip laid over the first, whose time is a parameter.
        int overlayParameter = kNone;
        std::vector<Transition> transitions;  ///< The first that applies is taken.
    };

    const std::vector<Parameter>& Parameters() const { return _parameterList; }
    const std::vector<State>& States() const { return _stateList; }
    int EntryState() const { return _entryState; }
    const ClipSource& Clips() const { return _clips; }

    /// kNone when there is none of that name.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

protected:
    void OnLoaded() override;

private:
    int RequireParameter(std::string_view name, const Node& where) const;
    int RequireState(std::string_view name, const Node& where) const;
    State ReadState(const Node& entry) const;
    std::vector<int> ReadSources(std::string_view text, const Node& where) const;
    std::vector<std::vector<Condition>> ReadAlternatives(const Node& text) const;
    Condition ReadCondition(std::span<const std::string_view> words, const Node& where) const;
    void ReadTransitions(const Node& entry);
    void AddTransition(const std::vector<int>& sources, const Transition& transition);

    ClipSource _clips;
    float _fade = 0.08f;  ///< Seconds, for the states that name none.
    Deferred _parameters;
    Deferred _states;
    Deferred _entry;
    Deferred _groups;
    Deferred _transitions;

    std::vector<Parameter> _parameterList;
    std::vector<State> _stateList;
    int _entryState = 0;

    TT_DESCRIBE(AnimatorController, Asset, _clips, _fade, _parameters, _states, _entry, _groups, _transitions)
};

}  // namespace tt
