/*
 * Checks that formation templates built from four sets of markers can be found by type and copied
 * under a team's root, and that the copies leave them unchanged. The fixture adds templates to a
 * manager one at a time; the tests read them back directly, through the manager or through
 * instances, and mostly compare world positions with the layout that went in. The last test uses
 * the authored templates instead and holds them to the rules of the pitch. Up-field is +z and the
 * world origin is the centre spot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "game/Data/FormationLoader.h"
#include "game/Entities/Formation.h"
#include "game/Managers/FormationManager.h"

using engine::Vec3;

namespace {

// Each axis is checked on its own, so a failure shows which one is off. The tolerance leaves room
// for float rounding when markers are turned.
void ExpectNear(const Vec3& actual, const Vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A layout whose markers are all different and off every axis, so that any mix-up of
// sets, indices or signs shows.
FormationLayout Layout(FormationTypeEnum type, const std::string& name) {
    static const char* labels[] = {"GK", "LB", "LCB", "RCB", "RB", "LM", "LCM", "RCM", "RM", "LS", "RS"};
    FormationLayout l;
    l.FormationType = type;
    l.FormationName = name;
    for (int i = 0; i < 11; ++i) {
        // The offsets differ per set, so one index gives four distinct places: index 3 attacks at
        // (-11, 0, 8), defends at (-10, 0, -32), has its current home at (-9, 0.5, -12) and kicks
        // off at (-8, 0, -15), turned 30 degrees.
        const float f = static_cast<float>(i);
        l.Attacking.push_back({labels[i], {-20 + 3 * f, 0, 5 + f}, 0});
        l.Defending.push_back({labels[i], {-19 + 3 * f, 0, -35 + f}, 0});
        l.CurrentHome.push_back({labels[i], {-18 + 3 * f, 0.5f, -15 + f}, 0});
        l.KickOff.push_back({labels[i], {-17 + 3 * f, 0, -12 - f}, 10.0f * f});
    }
    return l;
}

// Lets tests loop over the sets by number. The order must match kSetNames and the array of layout
// lists in the rotation test, or markers would be compared with another set's positions. Numbers
// outside 0 to 2 give the kick-off root.
engine::Transform* Root(const Formation& f, int set) {
    switch (set) {
        case 0:
            return f.PositionsAttackingRoot();
        case 1:
            return f.PositionsDefendingRoot();
        case 2:
            return f.PositionsCurrentHomeRoot();
        default:
            return f.PositionsKickOffRoot();
    }
}
const char* const kSetNames[] = {"attacking", "defending", "current home", "kick-off"};

// Gives each test a fresh engine, scene and manager. The members must stay in this order, since
// C++ initialises them as declared and each one is made from those before it.
class Formations : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("GameOnScene");
    engine::GameObject& managerObject = scene.CreateGameObject("FormationManager");
    FormationManager& manager = managerObject.AddComponent<FormationManager>();

    Formation& Template(FormationTypeEnum type, const std::string& name) {
        Formation& f = BuildFormationTemplate(scene, &managerObject.transform(), Layout(type, name));
        // Works on a copy of the manager's list and sets it back with the new template at the end,
        // so templates keep the order they were added in. The first-of-its-type lookup relies on
        // that order.
        auto list = manager.Formations();
        list.push_back(&f);
        manager.SetFormations(list);
        return f;
    }
};

}  // namespace

TEST_F(Formations, GetFormationGivesTheFirstTemplateOfTheTypeOrNone) {
    EXPECT_EQ(manager.GetFormation(FormationTypeEnum::FourFourTwo), nullptr);
    Formation& first = Template(FormationTypeEnum::FourFourTwo, "first 4-4-2");
    Formation& other = Template(FormationTypeEnum::FourThreeThree, "4-3-3");
    Template(FormationTypeEnum::FourFourTwo, "second 4-4-2");
    // Two templates share this type, so the addresses are compared to tell which one came back.
    EXPECT_EQ(manager.GetFormation(FormationTypeEnum::FourFourTwo), &first);
    EXPECT_EQ(manager.GetFormation(FormationTypeEnum::FourThreeThree), &other);
    EXPECT_EQ(manager.GetFormation(FormationTypeEnum::FourTwoThreeOne), nullptr);
    EXPECT_EQ(manager.GetFormation(FormationTypeEnum::FourOneTwoOneTwo), nullptr);
    // Adding the component in the fixture is enough to make this manager the shared instance; no
    // test step registers it.
    EXPECT_EQ(FormationManager::Instance(), &manager);
}

TEST_F(Formations, GetPositionIsTheKickOffMarkersObjectName) {
    Formation& f = Template(FormationTypeEnum::FourFourTwo, "4-4-2");
    EXPECT_EQ(f.GetPosition(0), "GK");
    EXPECT_EQ(f.GetPosition(10), "RS");
    // Renaming the object after the build shows that the name is read from the marker when asked
    // for, not kept from the layout, where position 3 is "RCB".
    f.PositionsKickOffRoot()->GetChild(3)->gameObject().SetName("Libero / 3");
    EXPECT_EQ(f.GetPosition(3), "Libero / 3");
    // Valid positions run from 0 to 10; one step past either end throws.
    EXPECT_THROW(f.GetPosition(11), std::out_of_range);
    EXPECT_THROW(f.GetPosition(-1), std::out_of_range);
}

TEST_F(Formations, TemplatesStayInactiveWithElevenMarkersUnderEachRoot) {
    Formation& f = Template(FormationTypeEnum::FourFourTwo, "4-4-2");
    EXPECT_FALSE(f.gameObject().activeInHierarchy()) << "templates never tick";
    EXPECT_EQ(f.FormationName(), "4-4-2");
    for (int set = 0; set < 4; ++set) {
        // A fatal check, because the following lines dereference the root.
        ASSERT_NE(Root(f, set), nullptr) << kSetNames[set];
        EXPECT_EQ(Root(f, set)->parent(), &f.transform());
        EXPECT_EQ(Root(f, set)->childCount(), 11) << kSetNames[set];
    }
}

// For each rotation of the team's formations root about the vertical: the instance's markers
// are the template's layout turned by that rotation, about the world origin wherever the
// root stands.
TEST_F(Formations, AnInstanceTakesTheRotationOfItsRootAtTheWorldOrigin) {
    Formation& tmpl = Template(FormationTypeEnum::FourFourTwo, "4-4-2");
    // Layout depends only on its arguments, so this second call repeats the values the template
    // was built from and serves as an independent expectation.
    const FormationLayout layout = Layout(FormationTypeEnum::FourFourTwo, "4-4-2");
    const std::vector<FormationMarker>* sets[] = {&layout.Attacking, &layout.Defending, &layout.CurrentHome,
                                                  &layout.KickOff};
    struct Case {
        float yaw;
        Vec3 rootPosition;
    };
    // The third case also moves the root, so an instance that simply took over its parent's
    // position would fail. The quarter turn catches code that only flips signs.
    for (const Case c : {Case{0, {0, 0, 0}}, Case{180, {0, 0, 0}}, Case{180, {4, 0, -7}}, Case{90, {0, 0, 0}}}) {
        SCOPED_TRACE("root turned " + std::to_string(c.yaw) + " degrees");
        engine::GameObject& root = scene.CreateGameObject("RootFormations");
        root.transform().SetPosition(c.rootPosition);
        root.transform().SetEulerAngles({0, c.yaw, 0});

        Formation& instance = CreateFormationInstance(root.transform(), tmpl);
        EXPECT_NE(&instance, &tmpl);
        EXPECT_EQ(instance.transform().parent(), &root.transform());
        EXPECT_TRUE(instance.gameObject().activeInHierarchy());
        EXPECT_EQ(instance.FormationType(), FormationTypeEnum::FourFourTwo);
        ExpectNear(instance.transform().position(), Vec3::zero(), "instance position");

        const engine::Quat turn = engine::Quat::Euler(0, c.yaw, 0);
        for (int set = 0; set < 4; ++set) {
            engine::Transform* markers = Root(instance, set);
            ASSERT_NE(markers, nullptr) << kSetNames[set];
            // An instance still pointing at the template's roots would pass the count below, so
            // ancestry is checked first.
            EXPECT_TRUE(markers->IsChildOf(instance.transform()))
                << "the instance has its own " << kSetNames[set] << " markers";
            ASSERT_EQ(markers->childCount(), 11);
            for (int i = 0; i < 11; ++i) {
                const Vec3 local = (*sets[set])[static_cast<std::size_t>(i)].Position;
                // The expected place is the layout position turned about the origin, with no root
                // position added.
                ExpectNear(markers->GetChild(i)->position(), turn * local,
                           std::string(kSetNames[set]) + " marker " + std::to_string(i));
            }
        }
        // The yaw is an exact literal from the case list, so comparing floats with == is reliable.
        // Both half turns come through here, including the one with the moved root.
        if (c.yaw == 180.0f) {
            // A half turn mirrors every marker through the centre spot: (x, y, z) -> (-x, y, -z).
            const Vec3 local = layout.Defending[3].Position;
            // Marker 3 defends at (-10, 0, -32) in the layout and has to end at (10, 0, 32).
            // Negating by hand keeps this check independent of the quaternion used above.
            ExpectNear(instance.PositionsDefendingRoot()->GetChild(3)->position(), Vec3(-local.x, local.y, -local.z),
                       "mirrored defending marker 3");
            // Kick-off facings turn with it: yaw 0 faced up-field (+z) and now faces -z.
            ExpectNear(instance.PositionsKickOffRoot()->GetChild(0)->forward(), Vec3(0, 0, -1),
                       "goalkeeper's kick-off facing");
        }
        // The name comes from the kick-off marker's object, so this shows that names are carried
        // into the instance.
        EXPECT_EQ(instance.GetPosition(5), "LM");
    }
    // The template is left as it was.
    EXPECT_FALSE(tmpl.gameObject().activeSelf());
    // The manager's object is never moved, so the template marker's world position equals its
    // layout position.
    ExpectNear(tmpl.PositionsAttackingRoot()->GetChild(2)->position(), layout.Attacking[2].Position, "template marker");
}

TEST_F(Formations, AnInstanceByTypeComesFromTheManagersTemplate) {
    engine::GameObject& root = scene.CreateGameObject("RootFormations");
    EXPECT_EQ(CreateFormationInstance(root.transform(), FormationTypeEnum::FourThreeThree), nullptr);
    Template(FormationTypeEnum::FourThreeThree, "4-3-3");
    Formation* instance = CreateFormationInstance(root.transform(), FormationTypeEnum::FourThreeThree);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->FormationName(), "4-3-3");
    // A single child also proves that the earlier call, which returned null, left nothing under
    // the root.
    EXPECT_EQ(root.transform().childCount(), 1);
    // Moving a current-home marker of the instance (as the team does) leaves the template.
    instance->PositionsCurrentHomeRoot()->GetChild(4)->SetPosition({1, 0, 2});
    const Formation* tmpl = manager.GetFormation(FormationTypeEnum::FourThreeThree);
    // Marker 4 must still be at (-6, 0.5, -11), not at the instance's new (1, 0, 2). The layout's
    // name plays no part here, so it is left blank.
    ExpectNear(tmpl->PositionsCurrentHomeRoot()->GetChild(4)->position(),
               Layout(FormationTypeEnum::FourThreeThree, "").CurrentHome[4].Position, "template current home");
}

TEST_F(Formations, TheAuthoredTemplatesLineUpLikeFootball) {
    manager.LoadTemplates();
    // Four templates, with a successful lookup for each of four types below, means one template
    // per type.
    ASSERT_EQ(manager.Formations().size(), 4u);
    engine::GameObject& root = scene.CreateGameObject("RootFormations");
    for (FormationTypeEnum type : {FormationTypeEnum::FourFourTwo, FormationTypeEnum::FourTwoThreeOne,
                                   FormationTypeEnum::FourThreeThree, FormationTypeEnum::FourOneTwoOneTwo}) {
        SCOPED_TRACE(std::string(EnumToString(type)));
        Formation* tmpl = manager.GetFormation(type);
        ASSERT_NE(tmpl, nullptr);
        EXPECT_FALSE(tmpl->FormationName().empty());
        EXPECT_FALSE(tmpl->Icon().Label.empty());
        EXPECT_EQ(tmpl->GetPosition(0), "GK");
        // The root is neither moved nor turned, so world positions read as pitch positions.
        // Instances pile up under it from one type to the next without disturbing each other's
        // markers.
        Formation& f = CreateFormationInstance(root.transform(), *tmpl);
        const Vec3 takerSpot(0, 0, 1.3f);  // beside the centre spot, where the taker kicks off
        bool partner = false;
        for (int i = 0; i < 11; ++i) {
            SCOPED_TRACE("position " + f.GetPosition(i));
            const Vec3 kickOff = f.PositionsKickOffRoot()->GetChild(i)->position();
            const Vec3 attacking = f.PositionsAttackingRoot()->GetChild(i)->position();
            const Vec3 defending = f.PositionsDefendingRoot()->GetChild(i)->position();
            EXPECT_LT(kickOff.z, 0.0f) << "own half";
            // 9.15 m is the radius of the centre circle; standing exactly on the line is accepted.
            EXPECT_GE(std::hypot(kickOff.x, kickOff.z), 9.15f) << "outside the centre circle";
            EXPECT_GT(attacking.z, defending.z) << "attacking is further up-field";
            // Position 10 is left out because it stands for the taker. A team-mate at (0, 0, -12)
            // would count, being 13.3 m from the spot.
            if (i != 10 && Vec3::Distance(kickOff, takerSpot) <= 20.0f) partner = true;
            if (i > 0) {
                EXPECT_GE(defending.z, -40.0f) << "outfielders stay out of the six-yard box";
            }
        }
        EXPECT_TRUE(partner) << "the kick-off taker has somebody within 20 m to pass to";
        const Vec3 keeper = f.PositionsDefendingRoot()->GetChild(0)->position();
        // Together with the limit of -40 for outfielders, this keeps the goalkeeper more than 2 m
        // behind every team-mate when defending.
        EXPECT_LT(keeper.z, -42.0f) << "the goalkeeper defends on the goal line";
    }
}
