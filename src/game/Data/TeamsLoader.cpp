/*
 * Builds the team collection from JSON text, descending from ParseTeamsCollection to ReadTeam and
 * from there to ReadKit and ReadPlayer. ReadTeam passes down a Place that already names the team,
 * so a message can point at one player of one team. Rules that span several entries, such as
 * unique ids or short names, are checked by the function that loops over them. Fallback looks copy
 * values set earlier in the same function, which makes the order of those setters matter. A
 * failure at any level ends the whole load.
 */
#include "game/Data/TeamsLoader.h"

#include <map>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/core/ContentJson.h"
#include "game/Data/LoaderSupport.h"

namespace {

using json = nlohmann::json;
using Reader = content::ObjectReader<json>;
using content::Place;
using content::Quoted;

PlayerDto ReadPlayer(const json& value, const Place& place) {
    Reader r(value, place);
    PlayerDto p;
    p.SetId(r.Int("Id", 0, 1'000'000));
    p.SetFirstname(r.String("Firstname"));
    p.SetLastname(r.String("Lastname"));
    p.SetKitName(r.String("KitName"));
    p.SetKitNumber(r.String("KitNumber"));
    p.SetPlayerPosition(r.Enum<PlayerPositionEnum>("PlayerPosition"));
    p.SetCanJoinCornerKick(r.Bool("CanJoinCornerKick"));

    Reader ratings(r.Required("Ratings"), r.PlaceOf("Ratings"), "rating");
    p.SetAccuracy(ratings.Float("Accuracy", 0, 1));
    p.SetDiveSpeed(ratings.Float("DiveSpeed", 0, 1));
    // A 0 gets past this range but is refused once the ratings are finished, for every footballer
    // and not just for goalkeepers.
    p.SetGoalKeeping(ratings.Float("GoalKeeping", 0, 1));
    p.SetJumpDistance(ratings.Float("JumpDistance", 0, 1));
    p.SetJumpHeight(ratings.Float("JumpHeight", 0, 1));
    p.SetPower(ratings.Float("Power", 0, 1));
    p.SetReach(ratings.Float("Reach", 0, 1));
    p.SetSpeed(ratings.Float("Speed", 0, 1));
    p.SetTackling(ratings.Float("Tackling", 0, 1));
    ratings.Finish();
    // A goalkeeper's reaction count-down divides by it.
    if (p.GoalKeeping() <= 0.0f) ratings.PlaceOf("GoalKeeping").Fail("rating 'GoalKeeping' must be above 0");
    r.Finish();
    return p;
}

KitDto ReadKit(const json& value, const Place& place) {
    Reader r(value, place);
    KitDto kit;
    kit.SetName(r.String("Name"));
    kit.SetColor(r.Color("Color"));
    kit.SetImgIcon(content::ReadImageLook(r.Required("ImgIcon"), r.PlaceOf("ImgIcon")));
    kit.SetInFieldPlayerKit(content::ReadKitLook(r.Required("InFieldPlayerKit"), r.PlaceOf("InFieldPlayerKit")));
    kit.SetGoalKeeperKit(content::ReadKitLook(r.Required("GoalKeeperKit"), r.PlaceOf("GoalKeeperKit")));
    // Left out, the preview wears the outfield look; null says the kit has none.
    if (const json* preview = r.Optional("PreviewCharacterKit")) {
        // Optional gives a null pointer for a missing member and a pointer to a JSON null for an
        // explicit one, which keeps the two cases apart. FlagSprite and the team's own
        // PreviewCharacterKit have no such case: a null there goes on to the look reader.
        if (preview->is_null())
            kit.SetPreviewCharacterKit(std::nullopt);
        else
            kit.SetPreviewCharacterKit(content::ReadKitLook(*preview, r.PlaceOf("PreviewCharacterKit")));
    } else {
        // Copies the outfield look, so SetInFieldPlayerKit has to come before this.
        kit.SetPreviewCharacterKit(kit.InFieldPlayerKit());
    }
    r.Finish();
    return kit;
}

std::shared_ptr<ScriptableTeam> ReadTeam(const json& value, const Place& at, std::size_t index) {
    // Messages name the team once its name is known.
    const std::string name = Reader(value, at.Entry("team " + std::to_string(index))).String("Name");
    const Place place = at.Entry("team " + Quoted(name));
    Reader t(value, place);
    auto team = std::make_shared<ScriptableTeam>();
    // Read a second time because the reader that fetched the name for the messages was a
    // temporary; this one has to know the member before its own Finish.
    team->SetName(t.String("Name"));

    team->SetShortName(t.String("ShortName"));
    team->SetIcon(content::ReadImageLook(t.Required("Icon"), t.PlaceOf("Icon")));
    team->SetFlag(content::ReadImageLook(t.Required("Flag"), t.PlaceOf("Flag")));
    if (const json* flagSprite = t.Optional("FlagSprite"))
        team->SetFlagSprite(content::ReadImageLook(*flagSprite, t.PlaceOf("FlagSprite")));
    else
        team->SetFlagSprite(team->Flag());
    team->SetPreviewCharacterSkin(t.Color("PreviewCharacterSkin"));
    team->SetPreviewCharacterHairMeshName(t.String("PreviewCharacterHairMeshName"));
    team->SetFormationType(t.Enum<FormationTypeEnum>("FormationType"));
    team->SetAttackType(t.Enum<AttackTypeEnum>("AttackType"));
    team->SetDefenceType(t.Enum<DefenceTypeEnum>("DefenceType"));

    // Kits: two at least, so that a side always has a change kit.
    const json& kits = t.Array("Kits");
    const Place kitsPlace = t.PlaceOf("Kits");
    if (kits.size() < 2) kitsPlace.Fail(std::to_string(kits.size()) + " kit(s), expected at least 2");
    std::vector<KitDto> kitList;
    for (std::size_t k = 0; k < kits.size(); ++k)
        kitList.push_back(ReadKit(kits[k], kitsPlace.At(k).Entry(place.entry + " kit " + std::to_string(k))));
    team->SetKits(std::move(kitList));
    // The fallback takes the look back out of the team, so SetKits must have run; front() has an
    // element because fewer than two kits were refused above.
    if (const json* preview = t.Optional("PreviewCharacterKit"))
        team->SetPreviewCharacterKit(content::ReadKitLook(*preview, t.PlaceOf("PreviewCharacterKit")));
    else
        team->SetPreviewCharacterKit(team->Kits().front().InFieldPlayerKit());

    // Squad: the starting eleven (goalkeeper first), then the substitutes.
    const json& players = t.Array("Players");
    const Place playersPlace = t.PlaceOf("Players");
    if (players.size() < 11) playersPlace.Fail(std::to_string(players.size()) + " footballer(s), expected at least 11");
    std::vector<PlayerDto> squad;
    // Both maps live for one team only: two teams may each have a player with id 1 and a shirt 9.
    // Shirt numbers compare as text, so "7" and "07" are different keys.
    std::map<std::int32_t, std::size_t> ids;
    std::map<std::string, std::size_t> numbers;
    for (std::size_t p = 0; p < players.size(); ++p) {
        const Place playerPlace = playersPlace.At(p).Entry(place.entry + " player " + std::to_string(p));
        PlayerDto player = ReadPlayer(players[p], playerPlace);
        // Only position 0 is tested; more goalkeepers may stand anywhere behind it.
        if (p == 0 && player.PlayerPosition() != PlayerPositionEnum::GK)
            playerPlace.Fail("the first footballer must be a goalkeeper (GK), found " +
                             Quoted(EnumToString(player.PlayerPosition())));
        if (auto [it, fresh] = ids.emplace(player.Id(), p); !fresh)
            playerPlace.Fail("id " + std::to_string(player.Id()) + " is already used by player " +
                             std::to_string(it->second));
        if (auto [it, fresh] = numbers.emplace(player.KitNumber(), p); !fresh)
            playerPlace.Fail("shirt number " + Quoted(player.KitNumber()) + " is already used by player " +
                             std::to_string(it->second));
        squad.push_back(std::move(player));
    }
    team->SetPlayers(std::move(squad));

    // The takers are positions in Players, not player ids. A squad of 16 allows 0 to 15, so a
    // substitute can be named too.
    const auto maxIndex = static_cast<std::int64_t>(players.size()) - 1;
    team->SetLeftSideCornerKickTaker(t.Int("LeftSideCornerKickTaker", 0, maxIndex));
    team->SetLeftSideThrowInTake(t.Int("LeftSideThrowInTake", 0, maxIndex));
    team->SetRightSideCornerKickTaker(t.Int("RightSideCornerKickTaker", 0, maxIndex));
    team->SetRightSideThrowInTake(t.Int("RightSideThrowInTake", 0, maxIndex));
    t.Finish();
    return team;
}

}  // namespace

TeamsCollection ParseTeamsCollection(const std::string& text, const std::string& fileName) {
    const json document = engine::ParseContentJson(text, fileName);
    Reader root(document, Place{fileName, "", ""});
    const json& teams = root.Array("Teams");
    const Place teamsPlace = root.PlaceOf("Teams");
    if (teams.empty()) teamsPlace.Fail("no teams");
    // Teams is the one member of the root, so this can run before the loop; a stray member at the
    // top is then reported ahead of faults inside a team.
    root.Finish();

    TeamsCollection collection;
    // Maps a short name to the full name of the team that took it first, for the message. Keys
    // compare exactly, as in GetTeam: "HRV" and "hrv" can stand side by side.
    std::map<std::string, std::string> shortNames;
    for (std::size_t i = 0; i < teams.size(); ++i) {
        auto team = ReadTeam(teams[i], teamsPlace.At(i), i);
        // The shell finds teams by short name, so two teams must not share one.
        if (auto [it, fresh] = shortNames.emplace(team->ShortName(), team->Name()); !fresh)
            teamsPlace.At(i)
                .Entry("team " + Quoted(team->Name()))
                .Fail("short name " + Quoted(team->ShortName()) + " is already used by team " + Quoted(it->second));
        collection.Teams().push_back(std::move(team));
    }
    return collection;
}

TeamsCollection LoadTeamsCollection(const std::string& path) {
    return ParseTeamsCollection(content::ReadTextFile(path), path);
}
