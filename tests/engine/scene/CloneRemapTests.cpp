/*
 * Checks that cloning an object tree redirects pointers into the tree to the matching parts of the
 * copy, and leaves pointers out of it alone. The fixture builds one row whose script holds raw and
 * weak references to its own parts plus one to a heading outside. The tests clone that row, or a
 * tab bar of toggles, with Instantiate and compare addresses rather than values, since a forgotten
 * remap would still give a valid-looking pointer into the template.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIWidgets.h"

using namespace engine;

namespace {

// A list row's script: it reaches its own parts, and one thing outside the row.
class RowRefs : public CloneableComponent<RowRefs> {
public:
    RowRefs() = default;
    // A memberwise copy takes over the template's addresses as they stand, so a fresh copy refers
    // to the template's parts until RemapReferences has run.
    RowRefs(const RowRefs&) = default;
    Button* button = nullptr;
    Text* name = nullptr;
    GameObject* checkMark = nullptr;
    Transform* rowRoot = nullptr;
    WeakRef<Text> weakName;
    Text* heading = nullptr;  // outside the template
    bool awokeWithRemappedRefs = false;

    // Each reference goes through the map, inside the template or not: a target that was cloned
    // comes back as its copy, another comes back unchanged. A pointer field added to this class
    // needs its own line here, or the copy would go on using the template's part.
    void RemapReferences(const CloneMap& map) override {
        button = map.Map(button);
        name = map.Map(name);
        checkMark = map.Map(checkMark);
        rowRoot = map.Map(rowRoot);
        weakName = map.Map(weakName);
        heading = map.Map(heading);
    }
    void Awake() override { awokeWithRemappedRefs = &button->gameObject().transform() != nullptr && IsMine(); }
    // True when the button sits directly under this very row, which fails for a copy still holding
    // the template's button. A null button gives false.
    bool IsMine() const { return button && button->transform().parent() == &transform(); }
};

class CloneRemap : public ::testing::Test {
protected:
    CloneRemap() {
        GameObject& title = scene.CreateGameObject("Heading");
        heading = &title.AddComponent<Text>();
        // The template: Row { RowRefs, Button { Button }, Name { Text }, CheckMark }.
        row = &scene.CreateGameObject("PlayerItem002");
        refs = &row->AddComponent<RowRefs>();
        GameObject& button = scene.CreateGameObject("Button", &row->transform());
        refs->button = &button.AddComponent<Button>();
        GameObject& name = scene.CreateGameObject("Name", &row->transform());
        refs->name = &name.AddComponent<Text>();
        refs->weakName = refs->name->WeakSelf(refs->name);
        refs->checkMark = &scene.CreateGameObject("CheckMark", &row->transform());
        // The row's own transform is a reference too, so the root of the cloned tree must be in
        // the map along with its children.
        refs->rowRoot = &row->transform();
        refs->heading = heading;
        list = &scene.CreateGameObject("List");
    }

    Engine engine;
    // Initialised from engine, so it has to stay declared after it.
    Scene& scene = engine.scenes().CreateScene("Menu");
    Text* heading = nullptr;
    GameObject* row = nullptr;
    RowRefs* refs = nullptr;
    GameObject* list = nullptr;
};

}  // namespace

TEST_F(CloneRemap, ReferencesIntoTheTemplatePointIntoTheCopy) {
    GameObject& copy = Instantiate(*row, &list->transform());
    RowRefs* c = copy.GetComponent<RowRefs>();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c, refs);
    // Find looks below the copy, so the expected address is found without using the references
    // under test.
    EXPECT_EQ(c->button, copy.transform().Find("Button")->gameObject().GetComponent<Button>());
    EXPECT_EQ(c->name, copy.transform().Find("Name")->gameObject().GetComponent<Text>());
    EXPECT_EQ(c->checkMark, &copy.transform().Find("CheckMark")->gameObject());
    EXPECT_EQ(c->rowRoot, &copy.transform());
    EXPECT_EQ(c->weakName.get(), c->name);
    // Outside the template: unchanged.
    EXPECT_EQ(c->heading, heading);
    // The original keeps its own.
    EXPECT_EQ(refs->button->transform().parent(), &row->transform());
    // Remapping happens before the copy wakes.
    EXPECT_TRUE(c->awokeWithRemappedRefs);

    // Working through the copy's references changes the copy only.
    int originalClicks = 0, copyClicks = 0;
    // Both handlers are added after the clone, one on each button, so a click that reached the
    // wrong button would show in the wrong counter.
    refs->button->onClick.Add([&] { ++originalClicks; });
    c->button->onClick.Add([&] { ++copyClicks; });
    c->checkMark->SetActive(false);
    c->name->SetText("Copy");
    EXPECT_TRUE(c->button->Click());
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(originalClicks, 0);
    EXPECT_TRUE(refs->checkMark->activeSelf());
    EXPECT_EQ(refs->name->text(), "");
}

// The second clone's template is itself a clone, so its references must already have been moved
// off the first row for this map to find them.
TEST_F(CloneRemap, ACopyOfACopyPointsIntoItself) {
    GameObject& first = Instantiate(*row, &list->transform());
    GameObject& second = Instantiate(first, &list->transform());
    RowRefs* c = second.GetComponent<RowRefs>();
    EXPECT_EQ(c->button->transform().parent(), &second.transform());
    EXPECT_EQ(c->weakName.get(), second.transform().Find("Name")->gameObject().GetComponent<Text>());
}

TEST_F(CloneRemap, AReferenceToADestroyedPartStaysEmpty) {
    // A weak reference whose target went before the clone does not come back to life.
    Destroy(*refs->name);
    GameObject& copy = Instantiate(*row, &list->transform());
    EXPECT_EQ(copy.GetComponent<RowRefs>()->weakName.get(), nullptr);
}

TEST_F(CloneRemap, TogglesJoinTheCopyOfTheirGroupOrKeepAnOutsideOne) {
    // A tab bar cloned whole: its toggles belong to the copied group.
    GameObject& tabs = scene.CreateGameObject("Tabs");
    ToggleGroup& group = tabs.AddComponent<ToggleGroup>();
    Toggle* tabA = &scene.CreateGameObject("A", &tabs.transform()).AddComponent<Toggle>();
    Toggle* tabB = &scene.CreateGameObject("B", &tabs.transform()).AddComponent<Toggle>();
    tabA->SetGroup(&group);
    tabB->SetGroup(&group);
    tabA->SetIsOn(true);
    GameObject& tabsCopy = Instantiate(tabs);
    ToggleGroup* groupCopy = tabsCopy.GetComponent<ToggleGroup>();
    Toggle* copyA = tabsCopy.transform().Find("A")->gameObject().GetComponent<Toggle>();
    Toggle* copyB = tabsCopy.transform().Find("B")->gameObject().GetComponent<Toggle>();
    EXPECT_EQ(copyA->group(), groupCopy);
    // Two means that both copied toggles joined the copied group; the matching check on the
    // original group shows that they did not join that one.
    EXPECT_EQ(groupCopy->toggles().size(), 2u);
    // Switching B on must switch A off through the shared group, which works only if the copies
    // are members of it and not just pointing at it.
    copyB->SetIsOn(true);
    EXPECT_FALSE(copyA->isOn());
    EXPECT_TRUE(tabA->isOn()) << "the original group is untouched";
    EXPECT_EQ(group.toggles().size(), 2u);

    // A formation item cloned into a list: it joins the list's group, outside the template.
    GameObject& item = scene.CreateGameObject("FormationItem001");
    Toggle& itemToggle = item.AddComponent<Toggle>();
    // The group is not part of the item's tree, so the map has no copy to offer and the cloned
    // toggle keeps the same group.
    itemToggle.SetGroup(&group);
    GameObject& itemCopy = Instantiate(item, &tabs.transform());
    EXPECT_EQ(itemCopy.GetComponent<Toggle>()->group(), &group);
}
