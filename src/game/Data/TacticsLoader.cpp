/*
 * Reads both tactic lists of one JSON document through the shared template ReadList, which is
 * given the enum, the tactic class and the function for one entry. ReadAttack and ReadDefend check
 * the values of a single tactic; ReadList checks the list as a whole, first for repeated types
 * while reading, then for missing ones. The results keep the order of the file, so a position in
 * them says nothing about the type.
 */
#include "game/Data/TacticsLoader.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/ContentJson.h"
#include "game/Data/LoaderSupport.h"

namespace {

using json = nlohmann::json;
using Reader = content::ObjectReader<json>;
using content::Place;
using content::Quoted;

constexpr float kMaxRatio = 10.0f;
constexpr float kMaxDelay = 10.0f;

// Reads one list of tactics and checks that every type of E appears exactly once.
template <class E, class T, class ReadOne>
std::vector<T> ReadList(Reader& root, const std::string& key, const std::string& kind, ReadOne readOne) {
    const json& list = root.Array(key);
    const Place listPlace = root.PlaceOf(key);
    std::vector<T> result;
    std::map<E, std::size_t> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Place place = listPlace.At(i).Entry(kind + " " + std::to_string(i));
        T tactic = readOne(list[i], place);
        // if constexpr discards the getter that T does not have, so one template compiles for both
        // classes. A T other than AttackTactic is taken to have DefendType.
        const E type = [&] {
            if constexpr (std::is_same_v<T, AttackTactic>)
                return tactic.AttackType();
            else
                return tactic.DefendType();
        }();
        if (auto [it, fresh] = seen.emplace(type, i); !fresh)
            place.Fail("type " + Quoted(EnumToString(type)) + " is already used by " + kind + " " +
                       std::to_string(it->second));
        result.push_back(std::move(tactic));
    }
    // Needs enum values that run from 0 without gaps, as each number below EnumCount is cast to E.
    // An empty list gets past the loop above and fails here on value 0.
    for (std::size_t v = 0; v < EnumCount<E>(); ++v)
        if (!seen.count(static_cast<E>(v)))
            listPlace.Fail("no " + kind + " of type " + Quoted(EnumToString(static_cast<E>(v))));
    return result;
}

AttackTactic ReadAttack(const json& value, const Place& place) {
    Reader r(value, place);
    AttackTactic t;
    t.SetName(r.String("Name"));
    t.SetAttackType(r.Enum<AttackTypeEnum>("AttackType"));
    t.SetForwardRunProbability(r.Float("ForwardRunProbability", 0, 1));
    t.SetLongBallProbability(r.Float("LongBallProbability", 0, 1));
    // The bound of 0.01 stands for "above 0": a ratio of 0 is refused, while the probabilities
    // beside it may be 0.
    t.SetPushAheadRatio(r.Float("PushAheadRatio", 0.01f, kMaxRatio));
    t.SetPushForwardFrequency(r.Float("PushForwardFrequency", 0, 1));
    t.SetTransistIntoAttackSpeed(r.Float("TransistIntoAttackSpeed", 0, kMaxDelay));
    r.Finish();
    return t;
}

DefendTactic ReadDefend(const json& value, const Place& place) {
    Reader r(value, place);
    DefendTactic t;
    t.SetName(r.String("Name"));
    t.SetDefendType(r.Enum<DefenceTypeEnum>("DefendType"));
    t.SetPushBackRatio(r.Float("PushBackRatio", 0.01f, kMaxRatio));
    t.SetTightPressFrequency(r.Float("TightPressFrequency", 0, 1));
    t.SetTransistIntoDefendSpeed(r.Float("TransistIntoDefendSpeed", 0, kMaxDelay));
    r.Finish();
    return t;
}

}  // namespace

AuthoredTactics ParseTactics(const std::string& text, const std::string& fileName) {
    const json document = engine::ParseContentJson(text, fileName);
    Reader root(document, Place{fileName, "", ""});
    AuthoredTactics tactics;
    tactics.AttackTactics = ReadList<AttackTypeEnum, AttackTactic>(root, "AttackTactics", "attack tactic", ReadAttack);
    tactics.DefendTactics =
        ReadList<DefenceTypeEnum, DefendTactic>(root, "DefendTactics", "defence tactic", ReadDefend);
    root.Finish();
    return tactics;
}

AuthoredTactics LoadTactics(const std::string& path) { return ParseTactics(content::ReadTextFile(path), path); }
