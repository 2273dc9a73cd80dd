/*
 * Turns the text of a controller into lists in which parameters and states refer to each other by
 * index, so that animators need no name lookups while they run. OnLoaded reads parameters, states,
 * the entry state and transitions in that order, as each step resolves names against the lists
 * filled before it. A transition rule is split at every `or` into separate transitions, which are
 * stored with each state they start from. Names that cannot be resolved fail at the node that
 * holds them, with the valid names in the message.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/words.h"
#include "engine/core.h"

#include <algorithm>

namespace tt {
namespace {

using Kind = AnimatorController::Kind;
using Test = AnimatorController::Test;

// Having a `name` like parameters and states do, the entries of these tables can be searched by
// the same IndexOf and RequireIndex.
template <class T>
struct Named {
    std::string_view name;
    T value;
};

constexpr std::array<Named<Kind>, 4> kKinds{
    {{"bool", Kind::Bool}, {"int", Kind::Int}, {"float", Kind::Float}, {"trigger", Kind::Trigger}}};
constexpr std::array<Named<Test>, 6> kTests{{{"==", Test::Equal},
                                             {"!=", Test::NotEqual},
                                             {"<", Test::Less},
                                             {"<=", Test::AtMost},
                                             {">", Test::Greater},
                                             {">=", Test::AtLeast}}};

// The first match wins, so of two items with the same name the later one cannot be reached by it.
template <class List>
int IndexOf(const List& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [name](const auto& item) { return item.name == name; });
    return found == list.end() ? AnimatorController::kNone : static_cast<int>(found - list.begin());
}

// Relies on Fail not returning, as no index is returned after it. The valid names are gathered
// only once the search has failed.
template <class List>
int RequireIndex(const List& list, std::string_view name, std::string_view kind, const Node& where) {
    const int index = IndexOf(list, name);
    if (index != AnimatorController::kNone) return index;
    std::vector<std::string> valid;
    valid.reserve(list.size());
    for (const auto& item : list) valid.emplace_back(item.name);
    where.Fail(UnknownName(kind, name, valid));
}

/// "float", "float 1", "bool true".
AnimatorController::Parameter ReadParameter(const Node& entry) {
    const std::vector<std::string_view> words = Pieces(entry.AsText());
    if (words.empty() || words.size() > 2) entry.Fail("expected a type, then the initial value if it is not 0");
    const Kind kind = kKinds[RequireIndex(kKinds, words[0], "parameter type", entry)].value;
    if (words.size() == 1) return {entry.key, kind};
    const Node initial = ScalarAt(entry, words[1]);
    // A bool is read as a bool and then stored as 0 or 1, so that conditions can compare all kinds
    // as floats.
    return {entry.key, kind, kind == Kind::Bool ? static_cast<float>(initial.AsBool()) : initial.AsFloat()};
}

}  // namespace

TT_REGISTER(AnimatorController)

int AnimatorController::FindParameter(std::string_view name) const { return IndexOf(_parameterList, name); }

int AnimatorController::FindState(std::string_view name) const { return IndexOf(_stateList, name); }

int AnimatorController::RequireParameter(std::string_view name, const Node& where) const {
    return RequireIndex(_parameterList, name, "parameter", where);
}

int AnimatorController::RequireState(std::string_view name, const Node& where) const {
    return RequireIndex(_stateList, name, "state", where);
}

// The order matters: states look up parameters for their speed and overlay, and the entry state
// and the transitions need the complete list of states. The indices stay valid because nothing is
// added to, removed from or moved within either list later.
void AnimatorController::OnLoaded() {
    for (const Node& entry : _parameters.node.AsMap()) _parameterList.push_back(ReadParameter(entry));
    for (const Node& entry : _states.node.AsMap()) _stateList.push_back(ReadState(entry));
    if (!_entry.node.IsNull()) _entryState = RequireState(_entry.node.AsText(), _entry.node);
    for (const Node& entry : _transitions.node.AsMap()) ReadTransitions(entry);

    for (const Node& entry : _states.node.AsMap()) {
        // `next` has to wait until all states are read, since it may name one further down. It
        // becomes a transition without conditions, due when the clip has played once. Being added
        // last, it yields to written transitions of the same priority that fall due at the same
        // moment.
        if (const Node* next = entry.IsMap() ? entry.Find("next") : nullptr) {
            const int to = RequireState(next->AsText(), *next);
            AddTransition({FindState(entry.key)}, {.to = to, .after = 1, .fade = _stateList[to].fade});
        }
    }
    for (State& state : _stateList) {
        // Highest priority first, and in the order of reading among equals: 0, 5, 0 becomes 5, 0,
        // 0 with the two zeros in their old order. Animator::NextTransition settles ties by this
        // order.
        std::ranges::stable_sort(state.transitions, std::greater(), &Transition::priority);
    }
    _parameters = _states = _entry = _groups = _transitions = {};
}

AnimatorController::State AnimatorController::ReadState(const Node& entry) const {
    // A plain value is the clip's name. A map that gives no `clip` plays the clip named like the
    // state. Whether the clip exists is not tested here, because each animator may bring its own;
    // Animator::Check does that.
    State state{.name = entry.key, .clip = entry.IsScalar() ? entry.text : entry.key, .fade = _fade};
    if (entry.IsList()) entry.Fail("expected a clip's name or a map");
    if (entry.IsMap()) {
        entry.AllowOnly({"clip", "optional", "fade", "speed", "overlay", "next"});
        if (const Node* clip = entry.Find("clip")) state.clip = clip->AsText();
        if (const Node* optional = entry.Find("optional")) state.isOptional = optional->AsBool();
        if (const Node* fade = entry.Find("fade")) state.fade = fade->AsFloat();
        if (const Node* speed = entry.Find("speed")) {
            for (const std::string_view factor : Pieces(speed->AsText(), '*')) {
                // A factor that starts with a letter is a parameter, anything else a number.
                // "0.5*4*pace" gives a speed of 2 and `pace` as the parameter that Animator::Rate
                // multiplies in on every pass.
                if (std::isalpha(static_cast<unsigned char>(factor.front()))) {
                    state.speedParameter = RequireParameter(factor, *speed);
                } else {
                    state.speed *= ScalarAt(*speed, factor).AsFloat();
                }
            }
        }
        if (const Node* overlay = entry.Find("overlay")) {
            const std::vector<std::string_view> words = Pieces(overlay->AsText());
            // Exactly three words, so a parameter whose name is two words cannot drive an overlay.
            if (words.size() != 3 || words[1] != "by") overlay->Fail("expected CLIP by PARAMETER");
            state.overlay = words[0];
            state.overlayParameter = RequireParameter(words[2], *overlay);
        }
    }
    // Done last, so it also covers a state that is itself called "none" and names no clip. An
    // empty name is the rest pose, and Animator::Enter does not report it as missing.
    if (state.clip == "none") state.clip.clear();
    return state;
}

/// "idle move", "any but dead skills".
std::vector<int> AnimatorController::ReadSources(std::string_view text, const Node& where) const {
    std::vector<int> sources;
    bool isExcluding = false;
    // Removing the state before adding it keeps each source single, so "idle any" does not give
    // idle the same transition twice. After `but` only the removal is left.
    const auto apply = [&](int state) {
        std::erase(sources, state);
        if (!isExcluding) sources.push_back(state);
    };
    // Words apply from left to right, and `but` holds for all that follow it. With the states
    // idle, run and dead, "any but dead" collects 0, 1, 2 and then drops 2. The two keywords go
    // before a group, and a group before a state of the same name.
    for (const std::string_view word : Pieces(text)) {
        if (word == "but") {
            isExcluding = true;
        } else if (word == "any") {
            for (int state = 0; state < std::ssize(_stateList); ++state) apply(state);
        } else if (const Node* group = _groups.node.Find(word)) {
            for (const Node& member : group->AsList()) apply(RequireState(member.AsText(), member));
        } else {
            apply(RequireState(word, where));
        }
    }
    if (sources.empty()) where.Fail("the transition starts from no state");
    return sources;
}

/// "Attack and not OnGround or xSpeed > 0.5": `and` binds the tighter. A name alone may be two words.
std::vector<std::vector<AnimatorController::Condition>> AnimatorController::ReadAlternatives(const Node& text) const {
    // The outer list is joined by `or`, the inner ones by `and`. The example above yields two
    // alternatives: Attack not 0 with OnGround equal to 0, and xSpeed above 0.5.
    std::vector<std::vector<Condition>> alternatives(1);
    std::vector<std::string_view> term;
    for (const std::string_view word : Pieces(text.AsText())) {
        if (word != "and" && word != "or") {
            term.push_back(word);
            continue;
        }
        alternatives.back().push_back(ReadCondition(std::exchange(term, {}), text));
        if (word == "or") alternatives.emplace_back();
    }
    // The last term has no joining word behind it. After a trailing `and` or `or` the term is
    // empty, which ReadCondition rejects.
    alternatives.back().push_back(ReadCondition(term, text));
    return alternatives;
}

AnimatorController::Condition AnimatorController::ReadCondition(std::span<const std::string_view> words,
                                                                const Node& where) const {
    if (words.size() == 1) return {RequireParameter(words[0], where), Test::NotEqual, 0};
    // Tested before the two-word names, so "not" as a first word is always the negation.
    if (words.size() == 2 && words[0] == "not") return {RequireParameter(words[1], where), Test::Equal, 0};
    if (words.size() == 2)
        return {RequireParameter(fmt::format("{} {}", words[0], words[1]), where), Test::NotEqual, 0};
    if (words.size() != 3) where.Fail("expected NAME, not NAME or NAME > NUMBER, joined by 'and' and 'or'");
    return {RequireParameter(words[0], where), kTests[RequireIndex(kTests, words[1], "comparison", where)].value,
            ScalarAt(where, words[2]).AsFloat()};
}

void AnimatorController::ReadTransitions(const Node& entry) {
    constexpr std::string_view kArrow = "->";
    const std::string_view key = entry.key;
    const std::size_t arrow = key.find(kArrow);
    if (arrow == std::string_view::npos) entry.Fail("expected FROM -> TO");
    const std::vector<int> sources = ReadSources(key.substr(0, arrow), entry);
    const int to = RequireState(Trimmed(key.substr(arrow + kArrow.size())), entry);

    for (const Node& rule : OneOrMany(entry)) {
        // The target state's own fade is the default, which is why states must be read before
        // transitions.
        Transition transition{.to = to, .fade = _stateList[to].fade};
        const Node* conditions = &rule;
        if (rule.IsMap()) {
            rule.AllowOnly({"if", "after", "fade", "priority"});
            conditions = rule.Find("if");
            if (const Node* after = rule.Find("after")) transition.after = after->AsFloat();
            if (const Node* fade = rule.Find("fade")) transition.fade = fade->AsFloat();
            if (const Node* priority = rule.Find("priority")) transition.priority = priority->AsInt();
            if (!conditions && !transition.after) rule.Fail("a transition needs 'if' or 'after'");
        }
        // A rule with only `after` still needs one pass, so it gets a single alternative without
        // conditions, which always hold. Otherwise the rule gives one transition for each
        // alternative, all with the same target, delay, fade and priority.
        for (auto& all : conditions ? ReadAlternatives(*conditions) : std::vector<std::vector<Condition>>(1)) {
            transition.conditions = std::move(all);
            AddTransition(sources, transition);
        }
    }
}

void AnimatorController::AddTransition(const std::vector<int>& sources, const Transition& transition) {
    // A condition that simply stays true would restart its own state in every frame.
    const bool mayRestart = transition.after || std::ranges::any_of(transition.conditions, [this](const Condition& it) {
                                return _parameterList[it.parameter].kind == Kind::Trigger;
                            });
    for (const int source : sources) {
        // The target is left out of its own sources without an error, so "any -> run" with a plain
        // condition works from every state but run. A trigger may restart its state because taking
        // the transition clears it.
        if (source != transition.to || mayRestart) _stateList[source].transitions.push_back(transition);
    }
}

}  // namespace tt
