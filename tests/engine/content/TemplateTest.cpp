/*
 * Turns JSON templates into scene objects and checks the values, children and references that come
 * out. A test puts base templates into the content store, spawns a further JSON text on top of
 * them and reads the resulting component. Critter supplies one field of each kind under test:
 * number, enumeration, reference to another object and list of templates. The last test feeds
 * faulty texts and compares the start of the error message.
 */
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneGraph.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

enum class Mood { Calm, Angry };

// The argument serves to pick the overload by its type. The names stand in the order of the
// enumerators, and the error for an unknown mood lists them in that order.
EnumNames NamesOf(Mood) {
    return {"Calm", "Angry"};
}

struct Critter : Component {
    void Describe(Fields& fields) override {
        fields("legs", legs);
        fields("speed", speed);
        fields("mood", mood);
        fields("prey", prey);
        fields("young", young);
    }

    int legs = 4;
    float speed = 1;
    Mood mood = Mood::Calm;
    // Written in JSON as a path below the object that owns the component, such as "Back/Rider".
    Handle<Critter> prey;
    std::vector<Ref<Template>> young;
};
ENGINE_COMPONENT(Critter);

using TemplateTest = WorldTest;

TEST_F(TemplateTest, ABaseIsChangedFieldByFieldAndChildByChild) {
    content.Put("templates/Mite.json", R"({"Critter": {"legs": 8}})");
    content.Put("templates/Beast.json", R"({
        "tag": "Monster", "Critter": {"legs": 6, "speed": 2, "prey": "Back/Rider"},
        "/Back": {"/Rider": {"base": "mite"}}, "/Tail": {}})");
    // Fields merge singly: legs stays 6 from Beast while speed goes from 2 to 3. Rider takes legs
    // 8 from its own base and Angry from here. Null removes Tail, and "#2" keeps the second Horn's
    // key distinct without becoming part of its name.
    SceneObject& beast = Spawn(R"({
        "base": "Beast", "Critter": {"speed": 3, "young": ["Mite"]},  // a comment
        "/Back/Rider": {"Critter": {"mood": "Angry"}}, "/Tail": null, "/Horn": {}, "/Horn#2": {}})");

    const auto& critter = beast.Require<Critter>();
    EXPECT_TRUE(beast.HasTag("Monster"));
    EXPECT_EQ(critter.legs, 6);
    EXPECT_EQ(critter.speed, 3);
    EXPECT_EQ(critter.young.at(0)->Name(), "Mite");
    EXPECT_EQ(critter.prey->legs, 8);
    EXPECT_EQ(critter.prey->mood, Mood::Angry);
    std::vector<std::string> names;
    for (const SceneObject* child : beast.Children()) names.push_back(child->Name());
    EXPECT_THAT(names, testing::ElementsAre("Back", "Horn", "Horn"));
}

TEST_F(TemplateTest, ACopyRefersToItsOwnChildren) {
    SceneObject& root = Spawn(R"({"/A": {"Critter": {"prey": "B"}, "/B": {"Critter": {}}}})");
    root.Child("A").SetLocalPosition({1, 2, 3});
    SceneObject& copy = Instantiate(root.Child("A"), &root);
    EXPECT_EQ(copy.Position(), Vec3(1, 2, 3));
    // The handle must lead to the B below the copy. One copied as it stands would still point at
    // the B of the original.
    EXPECT_EQ(copy.Require<Critter>().prey.Get(), &copy.Child<Critter>("B"));
}

TEST_F(TemplateTest, AFaultNamesItsFileAndPlaceAndLeavesNothingBehind) {
    // Spawn() files its text as templates/Spawned.json, so a base called "Spawned" refers to
    // itself. 3000000000 is a whole number but exceeds the 32-bit maximum of 2147483647.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"/A": {"Crittre": {}}})", "/A.Crittre: unknown component"},
        {R"({"/A": {"/B": {"Critter": {"leg": 1}}}})", "/A/B.Critter.leg: unknown field"},
        {R"({"Critter": {"legs": 3000000000}})", "Critter.legs: expected a whole 32-bit number"},
        {R"({"Critter": {"mood": "Sad"}})", "Critter.mood: expected one of Calm, Angry"},
        {R"({"Critter": {"prey": "Gone"}})", "Critter.prey: there is no object at \"Gone\""},
        {R"({"Critter": {"young": ["Egg"]}})", "Critter.young[0]: there is no template named \"Egg\""},
        {R"({"position": [1, 2]})", "position: expected 3 numbers"},
        {R"({"/A/B": {}})", "/A/B: there is no child /A"},
        {R"({"base": "Spawned"})", "base: the bases go round in a circle"},
        {"{\n\"tag\" 1}", "parse error at line 2"},
        {std::string(100000, '['), "the values are nested too deeply"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Spawn(json); }, testing::ThrowsMessage<ContentError>(
                                              testing::StartsWith("templates/Spawned.json: " + message)));
        EXPECT_TRUE(SceneGraph::Current().Roots().empty());
    }
}

}  // namespace
