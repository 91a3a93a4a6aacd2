/*
 * Turns the JSON text of the formations into layouts with four parallel marker lists each.
 * ParseFormationLayouts walks the list and lets ReadFormation build and check one formation at a
 * time, with ReadPoint reading each marker. Rules within a formation are enforced there;
 * uniqueness and completeness of the types need the whole list and are checked by the caller.
 */
#include "game/Data/FormationLoader.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/ContentJson.h"
#include "game/Data/LoaderSupport.h"

namespace {

using json = nlohmann::json;
using Reader = content::ObjectReader<json>;
using content::Number;
using content::Place;
using content::Quoted;

// The limits are inclusive, so a marker at x 30, z -45 passes. ReadPoint's message spells out 30
// and 45 as text and has to change along with these.
constexpr float kHalfWidth = 30.0f;
constexpr float kHalfLength = 45.0f;
constexpr int kPositions = 11;

// Only x and z are limited; the height y is taken as it is.
engine::Vec3 ReadPoint(Reader& r, const std::string& key) {
    const engine::Vec3 p = r.Vec3(key);
    if (std::fabs(p.x) > kHalfWidth || std::fabs(p.z) > kHalfLength)
        r.PlaceOf(key).Fail(key + " marker (" + Number(p.x) + ", " + Number(p.y) + ", " + Number(p.z) +
                            ") lies off the pitch (x within 30, z within 45)");
    return p;
}

FormationLayout ReadFormation(const json& value, const Place& at, std::size_t index) {
    // The type is read ahead through a temporary reader, so that every later message can name the
    // formation by type instead of index. The main reader then reads it again, so the key also
    // counts as read when its own Finish runs.
    const auto type =
        Reader(value, at.Entry("formation " + std::to_string(index))).Enum<FormationTypeEnum>("FormationType");
    const Place place = at.Entry("formation " + Quoted(EnumToString(type)));
    Reader r(value, place);
    FormationLayout layout;
    layout.FormationType = r.Enum<FormationTypeEnum>("FormationType");
    layout.FormationName = r.String("FormationName");
    layout.Icon = content::ReadImageLook(r.Required("Icon"), r.PlaceOf("Icon"));

    const json& positions = r.Array("Positions");
    const Place positionsPlace = r.PlaceOf("Positions");
    // Checked before the loop, so that the goalkeeper's index 0 and the taker's index 10 both
    // exist.
    if (positions.size() != kPositions)
        positionsPlace.Fail(std::to_string(positions.size()) + " position(s), expected " + std::to_string(kPositions));
    std::map<std::string, std::size_t> labels;
    // Set by any suitable marker in the loop and tested only after it, since one partner is
    // enough.
    bool kickOffPartner = false;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Place pp = positionsPlace.At(i).Entry(place.entry + " position " + std::to_string(i));
        Reader pr(positions[i], pp);
        const PlayerPositionEnum label = pr.Enum<PlayerPositionEnum>("Label");
        const std::string name(EnumToString(label));
        if (i == 0 && label != PlayerPositionEnum::GK)
            pp.Fail("the first position must be the goalkeeper's (GK), found " + Quoted(name));
        if (auto [it, fresh] = labels.emplace(name, i); !fresh)
            pp.Fail("label " + Quoted(name) + " is already used by position " + std::to_string(it->second));

        const engine::Vec3 attacking = ReadPoint(pr, "Attacking");
        const engine::Vec3 defending = ReadPoint(pr, "Defending");
        const engine::Vec3 currentHome = ReadPoint(pr, "CurrentHome");
        const engine::Vec3 kickOff = ReadPoint(pr, "KickOff");
        const float yaw = pr.Float("KickOffYaw", -360, 360, 0.0f);
        pr.Finish();

        // Both sides line up on these markers, so even the taker's must be legal for the
        // side that does not kick off.
        if (kickOff.z >= 0.0f)
            pr.PlaceOf("KickOff").Fail("kick-off marker must be in the own half (z below 0), z is " +
                                       Number(kickOff.z));
        // Distance over the ground from the centre spot at (0, 0), ignoring height. A marker at
        // (0, -9) is 9 m away and refused; one at (6, -8) is 10 m away and accepted.
        const float fromCentre = std::hypot(kickOff.x, kickOff.z);
        if (fromCentre < kCentreCircleRadius)
            pr.PlaceOf("KickOff").Fail("kick-off marker is " + Number(fromCentre) +
                                       " m from the centre spot, inside the centre circle (" +
                                       Number(kCentreCircleRadius) + " m)");
        // The taker cannot receive his own pass, so his marker does not count. For the others, (6,
        // -8) at 10 m counts, while (12, -16) at 20 m is legal but too far.
        if (static_cast<int>(i) != kKickOffTakerIndex && fromCentre <= kKickOffPartnerReach) kickOffPartner = true;

        // All four lists grow together, so an index means the same position in each. Only the
        // kick-off marker carries an authored yaw.
        layout.Attacking.push_back({name, attacking, 0.0f});
        layout.Defending.push_back({name, defending, 0.0f});
        layout.CurrentHome.push_back({name, currentHome, 0.0f});
        layout.KickOff.push_back({name, kickOff, yaw});
    }
    if (!kickOffPartner)
        positionsPlace.Fail("no kick-off marker other than the taker's (position " +
                            std::to_string(kKickOffTakerIndex) + ") within " + Number(kKickOffPartnerReach) +
                            " m of the centre spot: the kick-off pass would find nobody");
    r.Finish();
    return layout;
}

}  // namespace

std::vector<FormationLayout> ParseFormationLayouts(const std::string& text, const std::string& fileName) {
    const json document = engine::ParseContentJson(text, fileName);
    Reader root(document, Place{fileName, "", ""});
    const json& formations = root.Array("Formations");
    const Place listPlace = root.PlaceOf("Formations");
    root.Finish();

    std::vector<FormationLayout> layouts;
    std::map<FormationTypeEnum, std::size_t> seen;
    for (std::size_t i = 0; i < formations.size(); ++i) {
        FormationLayout layout = ReadFormation(formations[i], listPlace.At(i), i);
        // ReadFormation has finished its checks by now, so a repeated type with a bad marker is
        // reported for the marker first.
        if (auto [it, fresh] = seen.emplace(layout.FormationType, i); !fresh)
            listPlace.At(i)
                .Entry("formation " + std::to_string(i))
                .Fail("type " + Quoted(EnumToString(layout.FormationType)) + " is already used by formation " +
                      std::to_string(it->second));
        layouts.push_back(std::move(layout));
    }
    // Relies on the enum's values running from 0 without gaps. Together with the duplicate check
    // it leaves one layout per type, in file order.
    for (std::size_t v = 0; v < EnumCount<FormationTypeEnum>(); ++v)
        if (!seen.count(static_cast<FormationTypeEnum>(v)))
            listPlace.Fail("no formation of type " + Quoted(EnumToString(static_cast<FormationTypeEnum>(v))));
    return layouts;
}

// The path doubles as the file name shown in error messages.
std::vector<FormationLayout> LoadFormationLayouts(const std::string& path) {
    return ParseFormationLayouts(content::ReadTextFile(path), path);
}
